// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/progress.h"
#include "quiz/sessionsummary.h"

#include <QHash>
#include <QString>

// Records one test from its begin to its end, for its summary: each answer with its pair, the
// peeks and the verdicts overruled. Any kind of test feeds one; the time comes from the test's
// clock.
class SessionRecord
{
public:
    // A test begins at now, asking words pairs, graded in progress (none kept: no words due).
    void begin(qint64 now, qsizetype words, const Progress &progress);
    // The answer of pair was shown before any was given: it is not right at the first try.
    void peeked(qsizetype pair);
    // An answer to pair, which asks question, right or not.
    void answered(qsizetype pair, const QString &question, bool right);
    // The last answer, wrong, was right after all.
    void overruleLast();

    SessionSummary summary(qint64 now) const;

private:
    struct Word
    {
        QString question;
        qsizetype order = 0; // when it was first missed
        int misses = 0;
        bool answered = false;
        bool peeked = false;
        bool rightFirst = false;
    };

    qint64 m_began = 0;
    qsizetype m_words = 0;
    Progress m_progress;
    QHash<qsizetype, Word> m_answers; // by pair, only the pairs answered or peeked at
    qsizetype m_missedSoFar = 0;
    qsizetype m_lastPair = -1;
    bool m_lastWasFirst = false;
};
