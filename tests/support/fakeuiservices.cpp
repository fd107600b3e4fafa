// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeuiservices.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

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
    // What the user would see: entries hidden for this popup and separators are left out.
    for (const QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            captions.append(action->text());
    }
    popups.append({ captions, globalPos });
    if (!closePopup)
        return;
    // Queued before the menu's own loop starts, so it runs while the menu is open.
    QTimer::singleShot(0, menu, [this, menu] { closePopup(menu); });
    menu->exec(globalPos);
}

std::optional<QString> FakeUiServices::getOpenFileName(QWidget *, const OpenFileRequest &request)
{
    if (beforeAnswer)
        beforeAnswer();
    openRequests.append(request);
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}
