// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/uiservices.h"

#include <QString>
#include <QStringList>

// The boxes and dialogs of a bench run, answered as no user is there to: Load's dialog
// confirms the path given, Save As is cancelled, edits not saved are discarded, a file changed
// meanwhile is not written, a question gets no, and a dialog closes at once. Boxes are
// recorded; a bench overrides what it measures or must not meet.
class ScriptedUiServices : public UiServices
{
public:
    explicit ScriptedUiServices(QString path)
        : m_path(std::move(path))
    { }

    QStringList boxes; // every error or message box the window asked for

    void showError(QWidget *, const QString &text) override { boxes.append(text); }
    void showMessage(const QString &text) override { boxes.append(text); }
    void popupMenu(QMenu *, const QPoint &) override { }
    std::optional<QString> getOpenFileName(QWidget *, const OpenFileRequest &) override
    {
        return m_path;
    }
    std::optional<SaveFileChoice> getSaveFileName(QWidget *, const SaveFileRequest &) override
    {
        return std::nullopt;
    }
    UnsavedAnswer askUnsavedChanges(QWidget *, const QString &) override
    {
        return UnsavedAnswer::Discard;
    }
    // No other program writes the benchmark's files.
    ChangedFileAnswer askChangedFile(QWidget *, const QString &) override
    {
        return ChangedFileAnswer::Cancel;
    }
    bool askYesNo(QWidget *, const QString &) override { return false; }
    void runDialog(QDialog *) override { }

protected:
    QString m_path;
};
