// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Beginning a test: over the pairs the study plan chooses, over those due, or again over those
// missed.
#include "quiz/quiz.h"
#include "quiz/sessionchoice.h"

bool Quiz::beginPlanned(Test test, const PairList &dictPairs, const Progress &progress,
                        const QBitArray &inPractice, bool dueOnly)
{
    if (dictPairs.isEmpty())
        return false;
    SessionRequest request;
    request.pairCount = dictPairs.size();
    request.inPractice = inPractice;
    request.plan = m_plan;
    request.grades = m_plan.direction == StudyPlan::Direction::AnswersToQuestions
        ? progress.inverted()
        : progress;
    if (m_plan.direction == StudyPlan::Direction::Mixed)
        request.otherGrades = progress.inverted();
    request.dueOnly = dueOnly;
    request.now = m_clock();
    const SessionChoice choice = chooseSession(request, m_generator);
    if (choice.isEmpty())
        return false;
    m_state.start(TestPairs(dictPairs, m_plan.direction), choice);
    if (test == Test::Write) {
        m_writeGrading.begin(progress, m_plan.direction);
        startWriteTest();
    } else {
        m_choiceGrading.begin(progress, m_plan.direction);
        startChoiceTest();
    }
    return true;
}

bool Quiz::beginWriteTest(const PairList &dictPairs, const Progress &progress,
                          const QBitArray &inPractice)
{
    return beginPlanned(Test::Write, dictPairs, progress, inPractice, false);
}

bool Quiz::beginDueWriteTest(const PairList &dictPairs, const Progress &progress,
                             const QBitArray &inPractice)
{
    return beginPlanned(Test::Write, dictPairs, progress, inPractice, true);
}

bool Quiz::repeatWriteMisses()
{
    if (m_writeMisses.isEmpty())
        return false;
    m_state.start(m_writeMisses.pairs(), m_writeMisses.indexes());
    startWriteTest();
    return true;
}

bool Quiz::beginChoiceTest(const PairList &dictPairs, const Progress &progress,
                           const QBitArray &inPractice)
{
    return beginPlanned(Test::Choice, dictPairs, progress, inPractice, false);
}

bool Quiz::beginDueChoiceTest(const PairList &dictPairs, const Progress &progress,
                              const QBitArray &inPractice)
{
    return beginPlanned(Test::Choice, dictPairs, progress, inPractice, true);
}

bool Quiz::repeatChoiceMisses()
{
    if (m_choiceMisses.isEmpty())
        return false;
    m_state.start(m_choiceMisses.pairs(), m_choiceMisses.indexes());
    startChoiceTest();
    return true;
}
