// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/fsrs.h"

// One answer to one card as the review log keeps it.
struct Review
{
    // Numbers as stored: never renumber one.
    enum Test { WriteTest = 1, ChoiceTest = 2, Flashcards = 3 };
    // Who decided the rating: the program checking the answer, or the learner's own verdict.
    enum Source { Checked = 1, SelfGraded = 2 };

    qint64 card = 0; // cardKey()
    qint64 at = 0; // seconds since 1970 UTC
    Fsrs::Rating rating = Fsrs::Good;
    Test test = WriteTest;
    Source source = Checked;
    qint32 answerMs = -1; // from the question shown to the answer; -1 unknown

    friend bool operator==(const Review &, const Review &) = default;
};
