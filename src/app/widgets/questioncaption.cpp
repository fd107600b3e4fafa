// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/questioncaption.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

QuestionCaption::QuestionCaption(QLabel *panel, QList<const QWidget *> designed)
    : QObject(panel)
    , m_panel(panel)
    , m_designed(std::move(designed))
    , m_text(panel->text())
{
    panel->installEventFilter(this);
    for (QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

void QuestionCaption::setText(const QString &text)
{
    m_text = text;
    fit();
}

bool QuestionCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show || event->type() == QEvent::Resize
                   || event->type() == QEvent::FontChange) {
            fit();
        }
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide
               || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void QuestionCaption::fit()
{
    QString shown = m_text;
    const int width = m_panel->width();
    if (m_panel->isVisible()) {
        // The room the buttons leave, the same on both sides, so that the question stays centred.
        int side = 0;
        for (const QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(m_panel) || m_designed.contains(child))
                continue;
            const QRect place = child->geometry();
            side = std::max(
                side, place.center().x() < width / 2 ? place.right() + 1 : width - place.left());
        }
        const int room = std::max(0, width - 2 * side);
        const QFontMetrics metrics(m_panel->font());
        // Where the room holds not even a letter, the question stands as designed.
        if (side > 0 && metrics.horizontalAdvance(m_text) > room) {
            const QString cut = metrics.elidedText(m_text, Qt::ElideRight, room);
            if (cut.size() > 1)
                shown = cut;
        }
    }
    if (m_panel->text() != shown)
        m_panel->setText(shown);
}
