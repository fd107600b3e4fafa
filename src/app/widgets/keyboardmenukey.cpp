// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/keyboardmenukey.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QShortcut>

KeyboardMenuKey::KeyboardMenuKey(QWidget *target, Handler handler)
    : QObject(target)
    , m_target(target)
    , m_handler(std::move(handler))
{
    target->installEventFilter(this);
    // Qt turns only the menu key into a context-menu event; Shift+F10 is the other usual key.
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), target, this, &KeyboardMenuKey::request,
                  Qt::WidgetShortcut);
}

QPoint KeyboardMenuKey::anchor(const QWidget *target)
{
    if (const auto *view = qobject_cast<const QAbstractItemView *>(target)) {
        const QRect row = view->visualRect(view->currentIndex());
        if (row.isValid() && view->viewport()->rect().intersects(row))
            return view->viewport()->mapToGlobal(row.bottomLeft());
    }
    return target->mapToGlobal(QPoint(target->width() / 2, target->height()));
}

bool KeyboardMenuKey::eventFilter(QObject *watched, QEvent *event)
{
    // Right-clicks keep their own path, which opens the menu at the pointer.
    if (watched == m_target && event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        request();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardMenuKey::request()
{
    m_handler(anchor(m_target));
}
