// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startedwindow.h"

// The started window shown and active: where the tests of the keyboard and of screen readers
// start.
class ActiveWindow : public StartedWindow
{
public:
    // Wait for the window with QTest::qWaitForWindowActive before driving it.
    ActiveWindow(const std::optional<QByteArray> &dictionary, quint32 seed);

    // The name of the widget with the keyboard focus: "tabs" for the page tabs, "(none)".
    static QString focusName();
};
