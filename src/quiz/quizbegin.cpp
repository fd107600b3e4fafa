// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Beginning a test: over all the pairs, over those due, or again over those missed.
#include "quiz/quiz.h"

bool Quiz::begin(Test test, const Selection &selection, const PairList &dictPairs,
                 const Progress &progress)
{
    const MissedPairs &misses = test == Test::Write ? m_writeMisses : m_choiceMisses;
    switch (selection.words) {
    case Selection::All:
        if (dictPairs.isEmpty())
            return false;
        if (progress.hasDeactivated()) {
            // Shown in the list, but left out of practice as the file says.
            const QList<qsizetype> active = progress.activePairs();
            if (active.isEmpty())
                return false;
            m_state.start(dictPairs, active);
        } else {
            m_state.start(dictPairs);
        }
        break;
    case Selection::Due: {
        const QList<qsizetype> due = progress.duePairs(m_clock());
        if (due.isEmpty())
            return false;
        m_state.start(dictPairs, due);
        break;
    }
    case Selection::Missed:
        if (misses.isEmpty())
            return false;
        m_state.start(misses.pairs(), misses.indexes());
        break;
    }
    // A repeat goes on grading with the Begin of its own kind.
    if (selection.words != Selection::Missed)
        (test == Test::Write ? m_writeGrading : m_choiceGrading).begin(progress);
    if (test == Test::Write)
        startWriteTest();
    else
        startChoiceTest();
    return true;
}
