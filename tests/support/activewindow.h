// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "fakeuiservices.h"
#include "tform1.h"
#include "workingfolder.h"

#include <QByteArray>
#include <memory>

// The window shown and active on a dictionary of its own, with every box and popup recorded:
// where the tests of the keyboard and of screen readers start.
class ActiveWindow
{
public:
    // Wait for the window with QTest::qWaitForWindowActive before driving it.
    ActiveWindow(const QByteArray &dictionary, quint32 seed);

    TForm1 &form() const { return *m_form; }
    FakeUiServices &ui() const { return *m_ui; }
    const WorkingFolder &folder() const { return m_folder; }

    template<typename T = QWidget> T *control(QAnyStringView name) const
    {
        return ::control<T>(*m_form, name);
    }
    // Shows a page: 0 Options, 1 Write Test, 2 Multiple Choice Test, 3 Help.
    void showPage(int index) const;
    // Begins the test of a page (1: write, 2: multiple choice) and stays on that page.
    void begin(int page) const;
    // The name of the widget with the keyboard focus: "tabs" for the page tabs, "(none)".
    static QString focusName();

private:
    WorkingFolder m_folder;
    std::unique_ptr<FakeUiServices> m_ui;
    std::unique_ptr<TForm1> m_form;
};
