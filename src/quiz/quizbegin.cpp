// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Beginning a test: over all the pairs, over those due, or again over those missed.
#include "quiz/quiz.h"

bool Quiz::beginWriteTest(const PairList &dictPairs, const Progress &progress)
{
    if (dictPairs.isEmpty())
        return false;
    m_state.start(dictPairs);
    m_writeGrading.begin(progress);
    startWriteTest();
    return true;
}

bool Quiz::beginDueWriteTest(const PairList &dictPairs, const Progress &progress)
{
    const QList<qsizetype> due = progress.duePairs(m_clock());
    if (due.isEmpty())
        return false;
    m_state.start(dictPairs, due);
    m_writeGrading.begin(progress);
    startWriteTest();
    return true;
}

bool Quiz::repeatWriteMisses()
{
    if (m_writeMisses.isEmpty())
        return false;
    m_state.start(m_writeMisses.pairs(), m_writeMisses.indexes());
    startWriteTest();
    return true;
}

bool Quiz::beginChoiceTest(const PairList &dictPairs, const Progress &progress)
{
    if (dictPairs.isEmpty())
        return false;
    m_state.start(dictPairs);
    m_choiceGrading.begin(progress);
    startChoiceTest();
    return true;
}

bool Quiz::beginDueChoiceTest(const PairList &dictPairs, const Progress &progress)
{
    const QList<qsizetype> due = progress.duePairs(m_clock());
    if (due.isEmpty())
        return false;
    m_state.start(dictPairs, due);
    m_choiceGrading.begin(progress);
    startChoiceTest();
    return true;
}

bool Quiz::repeatChoiceMisses()
{
    if (m_choiceMisses.isEmpty())
        return false;
    m_state.start(m_choiceMisses.pairs(), m_choiceMisses.indexes());
    startChoiceTest();
    return true;
}
