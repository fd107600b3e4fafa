// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/progress.h"

#include <QWidget>

// A bar for each level of one direction, its count above it and its short name below, as wide
// as the names need in the language shown.
class LevelBars : public QWidget
{
    Q_OBJECT

public:
    explicit LevelBars(const Progress::Summary &summary, QWidget *parent = nullptr);

    // A level's colour, here and wherever levels are shown.
    static QColor levelColour(int level);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The name under a bar: "New", "Start" or the grade's number.
    static QString shortName(int level);
    int columnWidth() const;

    Progress::Summary m_summary;
};
