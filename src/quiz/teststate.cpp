// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/teststate.h"

#include <utility>

// Holds the score of a running test and which questions are still unanswered. Each start() builds
// the unanswered set, then setPairs() swaps it in and zeroes the counts. setCurrentIndex() must
// come before countRight(), which removes the current question from the set.
void TestState::start(const TestPairs &dictPairs)
{
    // What may fail to allocate comes first, so that a failure leaves the last test whole.
    UnansweredPairs unanswered;
    unanswered.reset(dictPairs.size());
    setPairs(dictPairs, std::move(unanswered));
}

void TestState::start(const TestPairs &pairs, const SessionChoice &choice)
{
    if (choice.everyQuestion)
        start(pairs);
    else
        start(pairs, choice.questions);
}

void TestState::start(const TestPairs &pairs, const QList<qsizetype> &asked)
{
    UnansweredPairs unanswered;
    unanswered.reset(pairs.size(), asked);
    setPairs(pairs, std::move(unanswered));
}

void TestState::setPairs(const TestPairs &pairs, UnansweredPairs &&unanswered)
{
    m_unanswered = std::move(unanswered);
    m_pairs = pairs;
    m_currentIndex = -1;
    m_rightCount = 0;
    m_wrongCount = 0;
    m_totalCount = 0;
    m_jokerCount = 0;
}

void TestState::setCurrentIndex(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < m_pairs.size());
    m_currentIndex = index;
}

void TestState::countRight()
{
    ++m_totalCount;
    ++m_rightCount;
    Q_ASSERT(m_unanswered.contains(m_currentIndex));
    m_unanswered.remove(m_currentIndex);
}

void TestState::overruleWrong(qsizetype index)
{
    Q_ASSERT(m_wrongCount > 0 && m_unanswered.contains(index));
    // The total stays, as countWrong() already counted this answer: 3 right, 2 wrong of 5 becomes
    // 4 and 1 of 5.
    --m_wrongCount;
    ++m_rightCount;
    m_unanswered.remove(index);
}

// The question is left in m_unanswered, which overruleWrong() relies on.
void TestState::countWrong()
{
    ++m_totalCount;
    ++m_wrongCount;
}
