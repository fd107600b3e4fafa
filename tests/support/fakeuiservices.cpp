// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeuiservices.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QWidget>

// Stands in for the user: requests for boxes, popups and file names are stored in public lists,
// and answers come from values set beforehand. Scripted answers are taken from the front of their
// list and an empty list means cancel, so they have to be queued before the request is triggered.
void FakeUiServices::showError(QWidget *, const QString &text)
{
    errors.append(text);
}

void FakeUiServices::showMessage(const QString &text)
{
    messages.append(text);
}

void FakeUiServices::popupMenu(QMenu *menu, const QPoint &globalPos)
{
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        // Hidden actions are skipped, so the captions are those a user would see.
        if (action->isVisible())
            captions.append(action->text());
    }
    popups.append({ captions, globalPos });
    if (!closePopup)
        return;
    // Queued before the menu's own loop starts, so it runs while the menu is open.
    QTimer::singleShot(0, menu, [this, menu] { closePopup(menu); });
    // exec() returns only once the menu has closed, so a closePopup that leaves it open would hang
    // the test here.
    menu->exec(globalPos);
}

std::optional<QString> FakeUiServices::getOpenFileName(QWidget *, const OpenFileRequest &request)
{
    // The hook runs before the answer is taken, so it can still change fileAnswers.
    if (beforeAnswer)
        beforeAnswer();
    openRequests.append(request);
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<SaveFileChoice> FakeUiServices::getSaveFileName(QWidget *,
                                                              const SaveFileRequest &request)
{
    saveRequests.append(request);
    return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
}

UnsavedAnswer FakeUiServices::askUnsavedChanges(QWidget *, const QString &unsaved)
{
    ++unsavedQuestions;
    unsavedTexts.append(unsaved);
    return unsavedAnswers.isEmpty() ? UnsavedAnswer::Cancel : unsavedAnswers.takeFirst();
}

ChangedFileAnswer FakeUiServices::askChangedFile(QWidget *, const QString &path)
{
    changedFiles.append(path);
    return changedFileAnswers.isEmpty() ? ChangedFileAnswer::Cancel
                                        : changedFileAnswers.takeFirst();
}

bool FakeUiServices::askYesNo(QWidget *, const QString &text)
{
    questions.append(text);
    return yesAnswer;
}

void FakeUiServices::runDialog(QDialog *dialog)
{
    // show() returns at once where exec() would block, so the hook runs right after it in the same
    // call.
    dialog->show();
    dialog->activateWindow();
    if (duringDialog)
        duringDialog(dialog);
    dialog->reject();
    // As when a modal dialog ends, the window under it is active again.
    if (QWidget *parent = dialog->parentWidget())
        parent->activateWindow();
}
