// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/characterbar.h"

#include <QGroupBox>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace {

constexpr int buttonGap = 1;
constexpr int captionGap = 8; // between the frame's caption and the bar, and at its right end

} // namespace

CharacterBar::CharacterBar(QGroupBox *frame)
    : QWidget(frame)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("characterBar"));
    setAccessibleName(tr("Letters to type"));
    frame->installEventFilter(this);
    placeInFrame();
}

bool CharacterBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
            || event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutRequest))
        placeInFrame();
    return QWidget::eventFilter(watched, event);
}

// From the end of the caption to the frame's right edge, above the frame's contents.
void CharacterBar::placeInFrame()
{
    QStyleOptionGroupBox option;
    option.initFrom(m_frame);
    option.text = m_frame->title();
    option.textAlignment = m_frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = m_frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, m_frame);
    const int left = caption.right() + 1 + captionGap;
    const int height = std::max(0, m_frame->contentsRect().top() - 1);
    setGeometry(left, 0, std::max(0, m_frame->width() - captionGap - left), height);
    QFont letters = font();
    letters.setPixelSize(std::max(8, height - 6));
    setFont(letters);
    raise();
}

void CharacterBar::setLetters(const QStringList &letters)
{
    if (letters == m_letters)
        return;
    m_letters = letters;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (const QString &letter : letters) {
        auto *button = new QToolButton(this);
        button->setText(letter);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, [this, letter] { emit letterChosen(letter); });
        m_buttons.append(button);
    }
    setKeyTexts(m_keys);
    placeButtons();
}

int CharacterBar::shownCount() const
{
    int shown = 0;
    for (const QToolButton *button : m_buttons)
        shown += button->isVisibleTo(this) ? 1 : 0;
    return shown;
}

QString CharacterBar::shownLetter(int index) const
{
    if (index < 0 || index >= m_buttons.size() || !m_buttons.at(index)->isVisibleTo(this))
        return {};
    return m_letters.at(index);
}

void CharacterBar::setKeyTexts(const QStringList &keys)
{
    m_keys = keys;
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        QToolButton *button = m_buttons.at(i);
        const QString letter = m_letters.at(i);
        button->setAccessibleName(tr("Type %1").arg(letter));
        button->setToolTip(i < keys.size() ? tr("Types %1 (%2)").arg(letter, keys.at(i))
                                           : tr("Types %1").arg(letter));
    }
}

void CharacterBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

// Square buttons as high as the bar, from its left edge in the order given; from the first that
// does not fit on, none shows, so that a rarer letter never takes the place of a frequent one.
void CharacterBar::placeButtons()
{
    const int side = height();
    int left = 0;
    for (QToolButton *button : std::as_const(m_buttons)) {
        const int width
            = std::max(side, button->fontMetrics().horizontalAdvance(button->text()) + 6);
        const bool fits = left + width <= this->width();
        button->setGeometry(left, 0, width, side);
        button->setVisible(fits);
        left += width + buttonGap;
    }
}
