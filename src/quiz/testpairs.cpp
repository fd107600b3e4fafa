// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/testpairs.h"

// Sets up the lists a test reads from. The inverse list is filled only when mixed, as only then do
// questions reach past m_asked.
TestPairs::TestPairs(const PairList &pairs, StudyPlan::Direction direction)
    : m_asked(direction == StudyPlan::Direction::AnswersToQuestions ? pairs.inverted() : pairs)
    , m_mixed(direction == StudyPlan::Direction::Mixed)
    , m_reversed(direction == StudyPlan::Direction::AnswersToQuestions)
{
    if (m_mixed)
        m_other = pairs.inverted();
}
