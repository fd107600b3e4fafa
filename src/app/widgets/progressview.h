// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/progress.h"

#include <QDialog>
#include <QList>
#include <QString>

// The picture of the progress: for each direction a bar per level (not practised, starting,
// grades 1 to 7) with its count, and how many pairs are due now, within a day and within a
// week. A screen reader gets the same figures as text.
class ProgressView : public QDialog
{
    Q_OBJECT

public:
    struct Direction
    {
        QString title; // which side is asked, e.g. "English → German"
        Progress::Summary summary;
    };

    ProgressView(const QList<Direction> &directions, QWidget *parent = nullptr);

    // The levels' names, as the bars and the screen reader give them.
    static QString levelName(int level);
    // The figures of a direction as sentences.
    static QString figuresText(const Progress::Summary &summary);
    static QString dueText(const Progress::Summary &summary);

signals:
    // "History…": the history of the answers is asked for.
    void historyAsked();
};
