// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/uiservices.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <optional>

// Records every box, popup and dialog the window asks for and answers the file dialog from a
// script, so that no test blocks on a modal window. Two hooks script more: one runs after the
// user has confirmed a name but before the window reads it, the other makes popups really open
// until it closes them, as a user would.
class FakeUiServices final : public UiServices
{
public:
    struct Popup
    {
        QStringList captions; // of the entries shown
        QPoint globalPos;
    };

    QStringList errors;
    QStringList messages;
    QList<Popup> popups;
    QList<OpenFileRequest> openRequests;
    QList<std::optional<QString>> fileAnswers; // taken in order; cancel once none are left

    QList<SaveFileRequest> saveRequests;
    QList<std::optional<SaveFileChoice>> saveAnswers; // taken in order; cancel once none are left
    QList<UnsavedAnswer> unsavedAnswers; // taken in order; Cancel once none are left
    int unsavedQuestions = 0;
    QStringList unsavedTexts; // what each question said was not saved
    QList<ChangedFileAnswer> changedFileAnswers; // taken in order; Cancel once none are left
    QStringList changedFiles; // the paths asked about
    QStringList questions;
    bool yesAnswer = false;
    // Runs while a modal dialog is open, then the dialog is closed as Esc closes it; empty:
    // closed at once.
    std::function<void(QDialog *)> duringDialog;

    std::function<void()> beforeAnswer; // runs inside the dialog, just before it answers
    std::function<void(QMenu *)> closePopup; // closes an open popup; empty: never opened

    void showError(QWidget *parent, const QString &text) override;
    void showMessage(const QString &text) override;
    void popupMenu(QMenu *menu, const QPoint &globalPos) override;
    std::optional<QString> getOpenFileName(QWidget *parent,
                                           const OpenFileRequest &request) override;
    std::optional<SaveFileChoice> getSaveFileName(QWidget *parent,
                                                  const SaveFileRequest &request) override;
    UnsavedAnswer askUnsavedChanges(QWidget *parent, const QString &unsaved) override;
    ChangedFileAnswer askChangedFile(QWidget *parent, const QString &path) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    void runDialog(QDialog *dialog) override;
};
