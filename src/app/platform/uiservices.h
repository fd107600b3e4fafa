// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/sourceformat.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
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

// What the save dialog shows when it opens.
struct SaveFileRequest
{
    QString directory; // where browsing starts
    QString selectedFile; // the name offered, or empty
    DictionaryKind kind = DictionaryKind::LinePairs; // the kind offered first
    QString reason; // why Save came here instead of writing in place, shown above; or empty
};

// The name confirmed in the save dialog and the kind of file its filter or suffix chose.
struct SaveFileChoice
{
    QString path;
    DictionaryKind kind = DictionaryKind::LinePairs;
};

// The answers to the question about edits not yet saved.
enum class UnsavedAnswer { Save, Discard, Cancel };

// The answers to the question about a file another program wrote since it was read or saved.
enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };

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
    // The confirmed name, or nothing when the user cancels; the dialog itself asks before an
    // existing file is replaced.
    virtual std::optional<SaveFileChoice> getSaveFileName(QWidget *parent,
                                                          const SaveFileRequest &request)
        = 0;
    // Save, Discard or Cancel for edits not yet saved; unsaved says what they are.
    virtual UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &unsaved) = 0;
    // Overwrite, Save As or Cancel for a save over a file another program changed meanwhile.
    virtual ChangedFileAnswer askChangedFile(QWidget *parent, const QString &path) = 0;
    // A yes-or-no question captioned with the application title; true for yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // Runs a modal dialog until it closes.
    virtual void runDialog(QDialog *dialog) = 0;
};
