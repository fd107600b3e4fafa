// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/historychart.h"

#include <QPainter>

// Draws a base line, then the columns from left to right, and last the optional line, so that it
// lies over the bars. The top is the value that fills the height; one of zero or less becomes 1,
// so that scaling never divides by zero.
HistoryChart::HistoryChart(const QList<Column> &columns, double top, const QColor &lowerColour,
                           const QColor &upperColour, QWidget *parent)
    : QWidget(parent)
    , m_columns(columns)
    , m_top(top > 0 ? top : 1)
    , m_lowerColour(lowerColour)
    , m_upperColour(upperColour)
{ }

void HistoryChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    if (m_columns.isEmpty())
        return;
    const double width = area.width() / m_columns.size();
    // Values above the top are cut: with a top of 10 and a height of 80, 5 gives 40 and 25 gives
    // 80.
    const auto heightOf = [&](double value) { return area.height() * qMin(value, m_top) / m_top; };
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column &column = m_columns.at(i);
        const double x = area.left() + i * width;
        const double bar = qMax(1.0, width - 1);
        const double lower = heightOf(column.lower);
        // The sum is scaled before the lower part is taken off, so the whole stack ends at the
        // top: with a top of 10, 8 and 5 fill 80 % and 20 %.
        const double upper = heightOf(column.lower + column.upper) - lower;
        painter.fillRect(QRectF(x, area.bottom() - lower, bar, lower), m_lowerColour);
        painter.fillRect(QRectF(x, area.bottom() - lower - upper, bar, upper), m_upperColour);
    }
    if (m_line) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        const double y = area.bottom() - heightOf(*m_line);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}
