// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/progress.h"
#include "quiz/studyplan.h"

#include <QBitArray>
#include <QElapsedTimer>
#include <optional>

// Grades the answers of one kind of test, from its Begin through its repeats: which pairs were
// answered wrong since the Begin, whether the current question was peeked at, and the last
// answer, which "I was right" may overrule. Without kept progress it grades nothing. Each
// answer is also kept for the review log: right as Good, wrong or peeked at as Again, with who
// decided it (the program's check, or the learner's own verdict on a flashcard).
class TestGrading
{
public:
    explicit TestGrading(Review::Test test = Review::WriteTest,
                         Review::Source source = Review::Checked)
        : m_test(test)
        , m_source(source)
    { }

    // The test begins over pairs graded in progress (a copy sharing the dictionary's grades):
    // no pair has been answered wrong in it yet.
    // Asked both ways, question n + k asks pair k the other way (see TestPairs), and its answer
    // grades the other translation.
    void begin(const Progress &progress,
               StudyPlan::Direction direction = StudyPlan::Direction::QuestionsToAnswers);

    // The answer of pair was shown before it was given: that answer counts as wrong.
    void peek(qsizetype pair);
    // A new question is asked; a peek belonged to the one before.
    void questionDrawn()
    {
        m_peeked = -1;
        m_shown.start();
    }

    // Grades an answer to pair, right or wrong as checked, given at now.
    void answer(qsizetype pair, bool right, qint64 now);
    // The last answer was right after all: its grade becomes what a right answer would have
    // made it (a peeked one stays wrong). Once per answer.
    void overrule();

    // The grades the test began with.
    const Progress &progress() const { return m_progress; }

    // Whether pair was answered wrong (or peeked at) since the Begin.
    bool wasWrong(qsizetype pair) const;

private:
    struct Answer
    {
        qsizetype pair = 0;
        Grade before;
        bool wrongEarlier = false;
        bool peeked = false;
        qint64 at = 0;
    };

    void markWrong(qsizetype question, bool wrong);
    // The grades a question's answer goes to, and its pair there.
    Progress &gradesOf(qsizetype question)
    {
        return question < m_progress.size() ? m_progress : m_otherWay;
    }
    qsizetype pairOf(qsizetype question) const
    {
        return question < m_progress.size() ? question : question - m_progress.size();
    }

    Review::Test m_test;
    Review::Source m_source;
    QElapsedTimer m_shown; // since the question was drawn
    Progress m_progress; // as the test asks
    Progress m_otherWay; // asked both ways: the other translations
    qsizetype m_questionCount = 0;
    QBitArray m_wrong; // sized at the first wrong answer
    qsizetype m_peeked = -1;
    std::optional<Answer> m_last;
};
