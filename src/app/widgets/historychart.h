// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

// One figure of the history view: a bar per column, each a stack of up to two values, with an
// optional line across at a share (the desired retention). Painted as the level bars are.
class HistoryChart : public QWidget
{
    Q_OBJECT

public:
    struct Column
    {
        double lower = 0; // drawn from the base
        double upper = 0; // stacked on it
    };

    HistoryChart(const QList<Column> &columns, double top, const QColor &lowerColour,
                 const QColor &upperColour, QWidget *parent = nullptr);
    void setLine(double at) { m_line = at; }

    QSize sizeHint() const override { return { 360, 90 }; }
    QSize minimumSizeHint() const override { return { 180, 60 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Column> m_columns;
    double m_top;
    QColor m_lowerColour;
    QColor m_upperColour;
    std::optional<double> m_line;
};
