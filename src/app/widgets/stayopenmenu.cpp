// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/stayopenmenu.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Triggers a checkable, enabled active entry directly and ends the event there, so that QMenu does
// not get to close the menu. Both event handlers try this first and hand whatever it declines to
// QMenu.
bool StayOpenMenu::toggleActive()
{
    QAction *action = activeAction();
    if (!action || !action->isCheckable() || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void StayOpenMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // toggleActive() stands last because it acts: the button and position must have been checked
    // by then.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && actionAt(event->position().toPoint()) == activeAction() && toggleActive())
        return;
    QMenu::mouseReleaseEvent(event);
}

void StayOpenMenu::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && toggleActive())
        return;
    QMenu::keyPressEvent(event);
}
