// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/sessionchoice.h"
#include "quiz/testpairs.h"
#include "quiz/unansweredpairs.h"

// The state both tests share: the pairs the test began with, which of them are still open, the
// pair being asked and the counters. Starting either test resets all of it.
class TestState
{
public:
    // Takes the pairs (shared, never changed), opens every one and zeroes the counters; the test
    // then draws its first question.
    void start(const TestPairs &dictPairs);
    // The same, but only the given pairs are asked; the others stay for the choices.
    void start(const TestPairs &pairs, const QList<qsizetype> &asked);
    // The questions chosen for a session.
    void start(const TestPairs &pairs, const SessionChoice &choice);

    bool hasStarted() const { return m_currentIndex >= 0; }
    // Every pair asked has been answered right once.
    bool isFinished() const { return m_unanswered.isEmpty(); }

    const TestPairs &pairs() const { return m_pairs; }
    // The pairs as the current question asks them, which its other translations and the
    // choices come from.
    const PairList &currentSide() const { return m_pairs.sideOf(m_currentIndex); }
    // The current question's pair in currentSide().
    qsizetype currentSidePair() const { return m_pairs.pairOf(m_currentIndex); }
    // The pairs not yet answered right: the one record of right answers.
    UnansweredPairs &unanswered() { return m_unanswered; }
    const UnansweredPairs &unanswered() const { return m_unanswered; }

    qsizetype currentIndex() const { return m_currentIndex; }
    WordPair currentPair() const { return m_pairs.at(m_currentIndex); }
    void setCurrentIndex(qsizetype index);

    // Each answer counts towards the total; a right one also strikes the current pair.
    void countRight();
    void countWrong();
    void countSkip() { ++m_totalCount; }
    // Turns a wrong answer to the given pair into a right one: the total stays, the pair is
    // struck.
    void overruleWrong(qsizetype index);
    void countJoker() { ++m_jokerCount; }

    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    int totalCount() const { return m_totalCount; }
    int jokerCount() const { return m_jokerCount; }

    int rightSlot() const { return m_rightSlot; }
    void setRightSlot(int slot) { m_rightSlot = slot; }

private:
    void setPairs(const TestPairs &pairs, UnansweredPairs &&unanswered);

    TestPairs m_pairs;
    UnansweredPairs m_unanswered;
    qsizetype m_currentIndex = -1;
    int m_rightCount = 0;
    int m_wrongCount = 0;
    int m_totalCount = 0;
    int m_jokerCount = 0;
    int m_rightSlot = 0;
};
