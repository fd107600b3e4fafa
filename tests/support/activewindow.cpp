// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

// Shows and activates the form, then runs the event loop until an object named speakAction exists
// in it; a timeout only warns, so construction still completes.
ActiveWindow::ActiveWindow(const std::optional<QByteArray> &dictionary, quint32 seed)
    : StartedWindow(dictionary, seed)
{
    form().show();
    form().activateWindow();
    // The speech controls follow the window's first paint.
    if (!QTest::qWaitFor(
            [this] { return form().findChild<QObject *>(QStringLiteral("speakAction")); }))
        qWarning("The speech controls did not follow the window's first paint.");
}

QString ActiveWindow::focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // Tested before the object name, so a focused tab bar reads as "tabs" whatever it is called.
    if (qobject_cast<const QTabBar *>(focus))
        return QStringLiteral("tabs");
    return focus->objectName();
}
