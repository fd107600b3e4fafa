// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/review.h"
#include "dictionary/progress.h"

#include <QCoreApplication>
#include <QList>
#include <array>

// What the history view shows of one dictionary: its answers per day over the last 90 days,
// the share right per week against the desired retention, the words coming due per day over
// the next 30, and each word's predicted recall now. Days are the learner's own, by the UTC
// offset given.
struct History
{
    Q_DECLARE_TR_FUNCTIONS(History)

public:
    static constexpr int pastDays = 90;
    static constexpr int weeks = 13;
    static constexpr int comingDays = 30;
    static constexpr int recallBins = 10;

    // Index pastDays - 1 is today.
    std::array<int, pastDays> right {};
    std::array<int, pastDays> wrong {};
    // Answers given a day or more after the one before to the same word, the ones the model
    // predicts, and the right ones among them; index weeks - 1 is the last seven days.
    std::array<int, weeks> weekAnswers {};
    std::array<int, weeks> weekRight {};
    double retention = 0.9;
    // Index 0 is today, with every word overdue; words never practised are not counted.
    std::array<int, comingDays> comingDue {};
    // Words by their recall now, in tenths; those whose answers are not known are not counted.
    std::array<int, recallBins> recall {};

    // reviews: the dictionary's answers in time order; progress: its words, asked as now.
    static History of(const QList<Review> &reviews, const Progress &progress, qint64 now,
                      int utcOffsetSeconds, double retention);

    // The same figures as sentences, for a screen reader.
    QString pastText() const;
    QString retentionText() const;
    QString comingText() const;
    QString recallText() const;
};
