// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QApplication>
#include <QTabBar>

ActiveWindow::ActiveWindow(const std::optional<QByteArray> &dictionary, quint32 seed)
    : StartedWindow(dictionary, seed)
{
    form().show();
    form().activateWindow();
}

QString ActiveWindow::focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (qobject_cast<const QTabBar *>(focus))
        return QStringLiteral("tabs");
    return focus->objectName();
}
