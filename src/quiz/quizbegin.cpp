// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Beginning a test: over the pairs the study plan chooses, over those due, or again over those
// missed.
#include "quiz/quiz.h"
#include "quiz/sessionchoice.h"

bool Quiz::begin(Test test, const Selection &selection, const PairList &dictPairs,
                 const Progress &progress)
{
    if (selection.words == Selection::Missed) {
        const MissedPairs &misses = test == Test::Write ? m_writeMisses : m_choiceMisses;
        if (misses.isEmpty())
            return false;
        // A repeat goes on grading with the Begin of its own kind.
        m_state.start(misses.pairs(), misses.indexes());
    } else {
        if (dictPairs.isEmpty())
            return false;
        const SessionChoice choice
            = chooseSession(sessionRequest(selection, dictPairs, progress, m_clock()), m_generator);
        if (choice.isEmpty())
            return false;
        m_state.start(TestPairs(dictPairs, selection.plan.direction), choice);
        (test == Test::Write ? m_writeGrading : m_choiceGrading)
            .begin(progress, selection.plan.direction);
    }
    if (test == Test::Write)
        startWriteTest();
    else
        startChoiceTest();
    return true;
}
