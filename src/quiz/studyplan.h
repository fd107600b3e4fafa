// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the learner wants to practise, beside the lessons: which way the pairs are asked and how
// large a test may be. The default asks as the program always has: every pair, questions to
// answers.
struct StudyPlan
{
    enum class Direction {
        QuestionsToAnswers, // the list's questions are asked
        AnswersToQuestions, // its answers are asked, its questions expected
        Mixed, // each pair both ways, the way drawn at random for each question
    };

    Direction direction = Direction::QuestionsToAnswers;
    int sessionSize = 0; // the most words a test asks; 0: no limit
    int newWords = 0; // the most never practised among them; 0: no limit

    bool limitsSession() const { return sessionSize > 0 || newWords > 0; }
    friend bool operator==(const StudyPlan &, const StudyPlan &) = default;
};
