// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/studyplan.h"

#include <QBitArray>

// Which of the dictionary's words a test begins over. A study plan's choices (the lessons to
// ask, how many words a session takes) belong here too, so that every Begin stays one call.
struct Selection
{
    enum Words {
        All, // every pair of the dictionary
        Due, // the pairs due now; the choices still come from every pair
        Missed, // the pairs the same kind of test got wrong since it began, asked again
    };

    Selection(Words words = All) // NOLINT(google-explicit-constructor): Selection::Due reads well
        : words(words)
    { }

    Words words = All;
    // For All and Due: the pairs of the lessons in practice, one bit a pair (empty: every
    // pair), and the plan's direction and size. A repeat asks the missed words as they were
    // asked.
    QBitArray inPractice;
    StudyPlan plan;
};
