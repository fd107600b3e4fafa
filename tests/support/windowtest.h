// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QWidget>
#include <memory>

// What a test class of the started window keeps: the window it starts in init(), and its
// controls by objectName. Inherited beside QObject.
template<typename Window> class WindowTest
{
protected:
    template<typename T = QWidget> T *control(QAnyStringView name) const
    {
        return m_window->template control<T>(name);
    }

    std::unique_ptr<Window> m_window;
};
