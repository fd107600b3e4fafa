// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/testgrading.h"

// Grades each answer into the progress of the direction it was asked in, and keeps enough to undo
// the verdict. begin() starts afresh but keeps the kind of test and the source. answer() saves the
// state before grading in m_last, and overrule() grades again from that state, once.
void TestGrading::begin(const Progress &progress, StudyPlan::Direction direction)
{
    *this = TestGrading(m_test, m_source);
    m_progress
        = direction == StudyPlan::Direction::AnswersToQuestions ? progress.inverted() : progress;
    const bool bothWays = direction == StudyPlan::Direction::Mixed;
    if (bothWays)
        m_otherWay = progress.inverted();
    m_questionCount = bothWays ? 2 * progress.size() : progress.size();
}

void TestGrading::peek(qsizetype pair)
{
    m_peeked = pair;
}

bool TestGrading::wasWrong(qsizetype pair) const
{
    // m_wrong stays empty until the first wrong answer, so a pair beyond its size was not wrong.
    return pair < m_wrong.size() && m_wrong.testBit(pair);
}

void TestGrading::answer(qsizetype pair, bool right, qint64 now)
{
    m_last.reset();
    if (!m_progress.isKept())
        return;
    Answer answer;
    answer.pair = pair;
    // The grade and the wrong mark are taken before either changes; overrule() works from them,
    // not from the lowered grade.
    answer.before = gradesOf(pair).answerGrade(pairOf(pair));
    answer.wrongEarlier = wasWrong(pair);
    answer.peeked = m_peeked == pair;
    answer.at = now;
    // Parley counts a revealed solution as a wrong answer.
    const bool gradedRight = right && !answer.peeked;
    Progress &grades = gradesOf(pair);
    grades.setAnswerGrade(pairOf(pair),
                          answer.before.answered(gradedRight, answer.wrongEarlier, now));
    Review review;
    review.at = now;
    review.rating = gradedRight ? Fsrs::Good : Fsrs::Again;
    review.test = m_test;
    review.source = m_source;
    // Without a timer started by questionDrawn() the time is recorded as -1.
    review.answerMs = m_shown.isValid() ? qint32(qMin<qint64>(m_shown.elapsed(), INT32_MAX)) : -1;
    grades.recordAnswer(pairOf(pair), review);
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
    Progress &grades = gradesOf(last.pair);
    grades.setAnswerGrade(pairOf(last.pair),
                          last.before.answered(true, last.wrongEarlier, last.at));
    grades.rerateLastAnswer(Fsrs::Good);
    // Puts back the earlier mark: a pair already wrong before this answer stays marked.
    markWrong(last.pair, last.wrongEarlier);
}

void TestGrading::markWrong(qsizetype pair, bool wrong)
{
    if (!wrong && m_wrong.isEmpty())
        return;
    // Sized for questions, not pairs: 10 pairs asked both ways need 20 bits.
    if (m_wrong.isEmpty())
        m_wrong.resize(m_questionCount);
    m_wrong.setBit(pair, wrong);
}
