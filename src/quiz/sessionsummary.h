// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What one test came to, as the learner sees it at its end: how many words, how long, how many
// right at the first try, which were missed, and for a dictionary that keeps progress when the
// next words are due. A plain value; any kind of test can fill one (see SessionRecord).
struct SessionSummary
{
    Q_DECLARE_TR_FUNCTIONS(SessionSummary)

public:
    struct Miss
    {
        QString question;
        int count = 0; // wrong answers to it in this test
        friend bool operator==(const Miss &, const Miss &) = default;
    };

    qsizetype words = 0; // the words the test asked
    qint64 seconds = 0; // from its begin to its end
    qsizetype rightAtFirstTry = 0; // words whose first answer was right, without a peek
    QList<Miss> missed; // the most often missed first, then in the order first missed
    // Progress kept only: the words due at the end, else the wait until the next ones and how
    // many are due by the end of that wait as the summary rounds it.
    bool progressKept = false;
    qsizetype dueNow = 0;
    std::optional<qint64> nextDueIn;
    qsizetype nextDueCount = 0;

    // Right at the first try, in whole percent of the words (0 for none).
    int firstTryPercent() const;
    // The summary in sentences, one a line: the words and time, the words missed, the words due.
    QStringList lines() const;
};

// A wait as the summary says it, rounded up to its unit: "3 hours". Gives the seconds the
// rounded wait stands for in rounded.
QString waitText(qint64 seconds, qint64 *rounded = nullptr);
