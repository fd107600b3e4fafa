// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/quiz.h"

#include <QRandomGenerator>
#include <QString>

// A quiz on a clock of the test's own, grades made to order and answers right or wrong, shared by
// the tests of grading and of which pairs a test asks.

inline constexpr qint64 start = 1'700'000'000;
inline constexpr qint64 day = 24 * 60 * 60;

// A quiz whose clock reads *now.
inline Quiz quizAt(const qint64 *now, quint32 seed = 1234)
{
    return Quiz(QRandomGenerator(seed), [now] { return *now; });
}

inline Grade gradeOf(int preGrade, int grade, int count = 0, int errors = 0)
{
    Grade result;
    result.preGrade = preGrade;
    result.grade = grade;
    result.count = count;
    result.errorCount = errors;
    if (count > 0)
        result.date = start - 100 * day;
    return result;
}

inline QString wrongText()
{
    return QStringView(u"\u00a7 surely wrong \u00a7").toString();
}

// Answers the write test's current question, right or not.
inline void write(Quiz &quiz, bool right)
{
    quiz.setEntryText(right ? quiz.state().currentPair().answer().toString() : wrongText());
    quiz.checkAnswer();
}

inline void choose(Quiz &quiz, bool right)
{
    const int slot = quiz.state().rightSlot();
    int other = (slot + 1) % ChoicePage::choiceCount;
    while (!right && !quiz.choicePage().choiceEnabled.at(other))
        other = (other + 1) % ChoicePage::choiceCount;
    quiz.chooseAnswer(right ? slot : other);
}
