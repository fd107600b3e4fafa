// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "workingfolder.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// The window started in a working folder of its own, with every box and popup recorded, and not
// yet shown, so that it still has its designed geometry: where the window tests start.
class StartedWindow
{
public:
    // The folder's default dictionary holds the bytes (none: no Res folder at all), its icon
    // the icon's bytes (none: no icon).
    StartedWindow(const std::optional<QByteArray> &dictionary, quint32 seed,
                  const std::optional<QByteArray> &icon = std::nullopt);

    TForm1 &form() const { return *m_form; }
    // Records what the window asked for after start-up.
    FakeUiServices &ui() const { return *m_ui; }
    const WorkingFolder &folder() const { return m_folder; }
    // The user's data folder for this window alone, where its review log goes.
    QString dataFolder() const { return m_data.path(); }
    // The error boxes start-up showed, such as the one naming the missing icon.
    const QStringList &startupErrors() const { return m_startupErrors; }

    template<typename T = QWidget> T *control(QAnyStringView name) const
    {
        return ::control<T>(*m_form, name);
    }
    // Shows a page: 0 Options, 1 Write Test, 2 Multiple Choice Test, 3 Help.
    void showPage(int index) const;
    // Begins the test of a page (1: write, 2: multiple choice) and stays on that page.
    void begin(int page) const;

private:
    WorkingFolder m_folder;
    QTemporaryDir m_data;
    std::unique_ptr<FakeUiServices> m_ui;
    std::unique_ptr<TForm1> m_form;
    QStringList m_startupErrors;
};
