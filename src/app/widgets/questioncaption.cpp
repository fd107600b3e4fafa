// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/questioncaption.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

// Watches a label and its direct child widgets, and refits the label's text whenever one of them
// is shown, moved or resized, a child is hidden or the panel's font changes. The whole question is
// held here, because the label itself may hold a shortened copy; new questions therefore have to
// come through setText(). The label's text and tooltip are taken over at construction, so both
// must be set before. As a child of the panel, the object is destroyed with it.
QuestionCaption::QuestionCaption(QLabel *panel, QList<const QWidget *> designed)
    : QObject(panel)
    , m_panel(panel)
    , m_designed(std::move(designed))
    , m_designedToolTip(panel->toolTip())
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
            // No fitting yet: the new child's own show, move and resize events bring it about.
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
    // Centred across the panel as designed, or from this indent on, between the buttons.
    int indent = -1;
    const int width = m_panel->width();
    if (m_panel->isVisible()) {
        // The room the buttons leave on either side of the panel.
        int left = 0;
        int right = 0;
        for (const QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The designed buttons take no room from the question, nor do hidden ones.
            if (!child->isVisibleTo(m_panel) || m_designed.contains(child))
                continue;
            const QRect place = child->geometry();
            // A button belongs to the side its centre lies on, and the one reaching furthest
            // inwards sets that side's limit.
            if (place.center().x() < width / 2)
                left = std::max(left, place.right() + 1);
            else
                right = std::max(right, width - place.left());
        }
        const QFontMetrics metrics(m_panel->font());
        const int frame = m_panel->frameWidth();
        // Centred text needs the wider side free twice. In a panel 400 wide with 100 taken left,
        // 40 right and a frame of 1, up to 198 pixels stay centred; beyond that, the room between
        // the buttons is 260.
        if (metrics.horizontalAdvance(m_text) > width - 2 * std::max(left, right) - 2 * frame) {
            const int room = std::max(0, width - left - right);
            const QString cut = metrics.elidedText(m_text, Qt::ElideRight, room);
            // Where the room holds not even a letter, the question stands as designed.
            if (cut.size() > 1 || cut == m_text) {
                shown = cut;
                // The indent counts from inside the frame. In that panel a text 200 wide starts at
                // 100 - 1 + 30 = 129.
                indent = std::max(0, left - frame + (room - metrics.horizontalAdvance(cut)) / 2);
            }
        }
    }
    const Qt::Alignment alignment = indent < 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    // Properties are set only where they differ, so a refit with the same result leaves the label
    // alone.
    if (m_panel->alignment() != alignment)
        m_panel->setAlignment(alignment);
    if (m_panel->indent() != indent)
        m_panel->setIndent(indent);
    if (m_panel->text() != shown)
        m_panel->setText(shown);
    const bool cut = shown != m_text;
    const QString toolTip = !cut      ? m_designedToolTip
        : m_designedToolTip.isEmpty() ? m_text
                                      : m_text + u'\n' + m_designedToolTip;
    if (m_panel->toolTip() != toolTip)
        m_panel->setToolTip(toolTip);
}
