// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QMenu;
class QWidget;

// The name the program runs under and the caption of every box it shows.
inline QString applicationTitle()
{
    return QStringLiteral("eGlosso");
}

// What the open-file dialog shows when it opens.
struct OpenFileRequest
{
    QString directory; // where browsing starts
    QString selectedFile; // the path confirmed last, or empty
    QStringList nameFilters; // the first one is selected
    QString defaultSuffix;
};

// Everything that waits for the user: modal boxes, popup menus and the file dialog. The window
// reaches them only through here, so that tests can record instead of block.
class UiServices
{
public:
    virtual ~UiServices() = default;

    // A modal error box captioned with the application title.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // A modal message box without an icon, centred on the screen.
    virtual void showMessage(const QString &text) = 0;
    // Pops the menu up at a screen position and returns once it has closed.
    virtual void popupMenu(QMenu *menu, const QPoint &globalPos) = 0;
    // The confirmed path, or nothing when the user cancels.
    virtual std::optional<QString> getOpenFileName(QWidget *parent, const OpenFileRequest &request)
        = 0;
};
