// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/testgrading.h"

void TestGrading::begin(const Progress &progress)
{
    *this = TestGrading(m_test);
    m_progress = progress;
}

void TestGrading::peek(qsizetype pair)
{
    m_peeked = pair;
}

bool TestGrading::wasWrong(qsizetype pair) const
{
    return pair < m_wrong.size() && m_wrong.testBit(pair);
}

void TestGrading::answer(qsizetype pair, bool right, qint64 now)
{
    m_last.reset();
    if (!m_progress.isKept())
        return;
    Answer answer;
    answer.pair = pair;
    answer.before = m_progress.answerGrade(pair);
    answer.wrongEarlier = wasWrong(pair);
    answer.peeked = m_peeked == pair;
    answer.at = now;
    // Parley counts a revealed solution as a wrong answer.
    const bool gradedRight = right && !answer.peeked;
    m_progress.setAnswerGrade(pair, answer.before.answered(gradedRight, answer.wrongEarlier, now));
    Review review;
    review.at = now;
    review.rating = gradedRight ? Fsrs::Good : Fsrs::Again;
    review.test = m_test;
    review.answerMs = m_shown.isValid() ? qint32(qMin<qint64>(m_shown.elapsed(), INT32_MAX)) : -1;
    m_progress.recordAnswer(pair, review);
    if (!gradedRight)
        markWrong(pair, true);
    m_peeked = -1;
    m_last = answer;
}

void TestGrading::overrule()
{
    if (!m_last)
        return;
    const Answer last = *m_last;
    m_last.reset();
    if (last.peeked)
        return;
    m_progress.setAnswerGrade(last.pair, last.before.answered(true, last.wrongEarlier, last.at));
    m_progress.rerateLastAnswer(Fsrs::Good);
    markWrong(last.pair, last.wrongEarlier);
}

void TestGrading::markWrong(qsizetype pair, bool wrong)
{
    if (!wrong && m_wrong.isEmpty())
        return;
    if (m_wrong.isEmpty())
        m_wrong.resize(m_progress.size());
    m_wrong.setBit(pair, wrong);
}
