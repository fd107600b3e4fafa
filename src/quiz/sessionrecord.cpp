// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sessionrecord.h"

#include <algorithm>

// Keeps a tally for each pair touched during a test and turns it into a summary on request.
// begin() wipes the previous test, then answered() and peeked() fill m_answers, creating a pair's
// entry at its first use. answered() also remembers the last wrong answer, so that overruleLast()
// can take it back once. summary() changes nothing in the record.
void SessionRecord::begin(qint64 now, qsizetype words, const Progress &progress)
{
    *this = SessionRecord();
    m_began = now;
    m_words = words;
    m_progress = progress;
}

void SessionRecord::peeked(qsizetype pair)
{
    m_answers[pair].peeked = true;
}

void SessionRecord::answered(qsizetype pair, const QString &question, bool right)
{
    Word &word = m_answers[pair];
    // Read before answered is set below: overruleLast() needs to know whether the first try is at
    // stake.
    m_lastWasFirst = !word.answered;
    m_lastPair = right ? -1 : pair;
    if (!word.answered) {
        word.answered = true;
        word.rightFirst = right && !word.peeked;
    }
    if (!right) {
        // Overruling can bring misses back to 0; a later miss then takes a fresh place in the
        // order.
        if (word.misses == 0) {
            word.question = question;
            word.order = m_missedSoFar++;
        }
        ++word.misses;
    }
}

void SessionRecord::overruleLast()
{
    if (m_lastPair < 0)
        return;
    Word &word = m_answers[m_lastPair];
    --word.misses;
    if (m_lastWasFirst)
        word.rightFirst = !word.peeked;
    m_lastPair = -1;
}

SessionSummary SessionRecord::summary(qint64 now) const
{
    SessionSummary summary;
    summary.words = m_words;
    summary.seconds = std::max<qint64>(0, now - m_began);
    // The order first missed breaks ties between words missed as often.
    QList<std::pair<qsizetype, SessionSummary::Miss>> ordered;
    for (const Word &word : m_answers) {
        summary.rightAtFirstTry += word.rightFirst;
        if (word.misses > 0)
            ordered.append({ word.order, { word.question, word.misses } });
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count
                                                : a.first < b.first;
    });
    for (const auto &[order, miss] : ordered)
        summary.missed.append(miss);

    summary.progressKept = m_progress.isKept();
    if (summary.progressKept) {
        summary.dueNow = m_progress.dueCount(now);
        if (summary.dueNow == 0) {
            if (const std::optional<qint64> next = m_progress.nextDueAt(now)) {
                qint64 rounded = 0;
                waitText(*next - now, &rounded);
                summary.nextDueIn = *next - now;
                // Counts over the rounded wait, not the exact one: with words due in 70 s and 110
                // s, the wait reads 2 minutes and both count.
                summary.nextDueCount = m_progress.dueCount(now + rounded);
            }
        }
    }
    return summary;
}
