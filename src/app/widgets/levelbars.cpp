// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/levelbars.h"

#include <QPainter>
#include <algorithm>

namespace {

// Draws a bar chart of how many entries sit at each level of one summary, scaled so that the
// fullest level reaches the whole bar height. The constructor copies the summary and then fixes
// the minimum height from sizeHint(), which in turn measures the texts in columnWidth(). Painting
// uses the same measure, so columns never get narrower than their labels need.
constexpr int barAreaHeight = 120;
constexpr int gap = 6;

} // namespace

LevelBars::LevelBars(const Progress::Summary &summary, QWidget *parent)
    : QWidget(parent)
    , m_summary(summary)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The dialog's wrapped legend may leave the layout less room than asked; the bars and
    // their labels never share it.
    setMinimumHeight(sizeHint().height());
}

QString LevelBars::shortName(int level)
{
    if (level == Grade::NotPractised)
        return tr("New");
    if (level == Grade::Starting)
        return tr("Start");
    return QString::number(level - Grade::Grade1 + 1);
}

QColor LevelBars::levelColour(int level)
{
    // Not practised grey, starting amber, the grades from light to dark green.
    if (level == Grade::NotPractised)
        return QColor(0xb0, 0xb0, 0xb0);
    if (level == Grade::Starting)
        return QColor(0xe0, 0xa0, 0x30);
    // Saturation rises and brightness falls with the grade: Grade1 gives 80 and 200, six levels on
    // gives 230 and 110.
    return QColor::fromHsv(120, 80 + 25 * (level - Grade::Grade1),
                           200 - 15 * (level - Grade::Grade1));
}

int LevelBars::columnWidth() const
{
    // The largest count stands in for the rest, as it has the most digits. It is dereferenced
    // unchecked, so levels must not be empty.
    int width = fontMetrics().horizontalAdvance(QString::number(
                    *std::max_element(m_summary.levels.cbegin(), m_summary.levels.cend())))
        + gap;
    for (int level = 0; level < Grade::levelCount; ++level)
        width = qMax(width, fontMetrics().horizontalAdvance(shortName(level)) + gap);
    return qMax(width, 24);
}

QSize LevelBars::sizeHint() const
{
    return QSize(Grade::levelCount * columnWidth(), barAreaHeight + 2 * fontMetrics().height());
}

void LevelBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At least 1, so that a summary with nothing in it does not divide by zero below.
    const qsizetype most
        = qMax<qsizetype>(1, *std::max_element(m_summary.levels.cbegin(), m_summary.levels.cend()));
    const int lineHeight = fontMetrics().height();
    // Spare width is shared out evenly; the remainder of the division stays blank at the right.
    const int column = qMax(columnWidth(), width() / Grade::levelCount);
    const int baseline = lineHeight + barAreaHeight;
    for (int level = 0; level < Grade::levelCount; ++level) {
        const qsizetype count = m_summary.levels.at(level);
        // With 40 as the largest count, 30 gives 120 * 30 / 40 = 90 pixels. A tiny share can round
        // down to no bar, but its number is still drawn.
        const int height = int(qint64(barAreaHeight) * count / most);
        const QRect bar(level * column + gap / 2, baseline - height, column - gap, height);
        painter.fillRect(bar, levelColour(level));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(level * column, bar.top() - lineHeight, column, lineHeight),
                         Qt::AlignCenter, QString::number(count));
        painter.drawText(QRect(level * column, baseline, column, lineHeight), Qt::AlignCenter,
                         shortName(level));
    }
}
