// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"
#include "quiz/answerrules.h"
#include "quiz/clock.h"
#include "quiz/missedpairs.h"
#include "quiz/pages.h"
#include "quiz/selection.h"
#include "quiz/sessionrecord.h"
#include "quiz/studyplan.h"
#include "quiz/testgrading.h"
#include "quiz/teststate.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QString>
#include <optional>

// The shared test state and the two tests, write and multiple choice, without any widget.
// The window forwards each user action here and then renders writePage() and choicePage().
class Quiz
{
    Q_DECLARE_TR_FUNCTIONS(Quiz)

public:
    explicit Quiz(QRandomGenerator generator, Clock clock = systemClock);

    enum class Test { Write, Choice };

    // Begins a test over the words the selection takes: all of dictPairs as they are now but
    // those progress marks deactivated (a later Load or Inverse leaves the test alone), those
    // due now by progress, or those the same kind of test missed since it began (over the pairs
    // it began with; progress and dictPairs are not read then). It resets the counters; every
    // answer then grades its pair in progress, when it is kept. With no word to ask, or no progress
    // kept for Due, it returns false and nothing changes.
    bool begin(Test test, const Selection &selection, const PairList &dictPairs = {},
               const Progress &progress = {});
    // The pairs each test got wrong since its Begin or repeat.
    const MissedPairs &writeMisses() const { return m_writeMisses; }
    const MissedPairs &choiceMisses() const { return m_choiceMisses; }

    // Write test: the entry text mirrors what the user typed into the answer field.
    void setEntryText(const QString &text);
    // The rules the write test's checks forgive by; the multiple-choice test has none.
    void setAnswerRules(const AnswerRules &rules) { m_answerRules = rules; }
    void checkAnswer();
    // "I was right": turns the write test's last answer, when it was wrong, into a right one,
    // as if it had been right: the counters, the struck pair, the words to repeat, the frame and
    // the statistics lines; the next question stays the one drawn. Once per answer, until the
    // next answer, skip, start or repeat; false when there is nothing to overrule.
    bool overruleLastAnswer();
    void skipQuestion();
    void showLengthHint();
    void showFirstLetterHint();

    // Multiple choice: slot 0..3 is the clicked button; a disabled slot is ignored.
    void chooseAnswer(int slot);

    // The answer of the current pair for the peek popup; nothing before the first test.
    std::optional<QString> peekAnswer() const;
    // Counts one joker once the peek popup has closed; nothing before the first test.
    void useJoker();
    // The jokers message text.
    QString jokersMessage() const;

    const WritePage &writePage() const;
    const ChoicePage &choicePage() const;

    // The question each page shows while its test asks it; nothing once that test has ended,
    // before it began or after the other test took over.
    std::optional<QString> writeQuestion() const;
    std::optional<QString> choiceQuestion() const;
    // The right answer of the question checked or chosen last, until forgotten; empty before.
    const QString &checkedAnswer() const { return m_checkedAnswer; }
    // The window forgets it when the words it was spoken in change (Load, Inverse).
    void forgetCheckedAnswer() { m_checkedAnswer.clear(); }
    // Whether the question on display, or the one checked last, asks the list's answer (a
    // study plan's other direction): each is then spoken in the other side's language.
    bool questionAsksListAnswer() const
    {
        return m_state.hasStarted() && m_state.pairs().asksListAnswer(m_state.currentIndex());
    }
    bool checkedAsksListAnswer() const { return m_checkedAsksListAnswer; }

    // The shared state behind both pages, read-only.
    const TestState &state() const { return m_state; }

private:
    TestGrading &activeGrading()
    {
        return m_running == Test::Choice ? m_choiceGrading : m_writeGrading;
    }
    void startWriteTest();
    void startChoiceTest();
    void drawWriteQuestion();
    void showWriteQuestion();
    void endWriteTest();
    void drawChoiceQuestion();
    void drawChoices();
    void endChoiceTest();

    // The write test's last answer while it may be overruled.
    struct WrongAnswer
    {
        qsizetype index = 0;
        QString question;
        QString answer; // the dictionary's, as line 4 showed it
        QString typed;
        bool firstMiss = false; // it put the pair among the words to repeat
    };
    void setOverrulable(std::optional<WrongAnswer> answer);

    QRandomGenerator m_generator;
    Clock m_clock;
    AnswerRules m_answerRules;
    std::optional<WrongAnswer> m_overrulable;
    TestState m_state;
    WritePage m_writePage;
    ChoicePage m_choicePage;
    MissedPairs m_writeMisses;
    MissedPairs m_choiceMisses;
    std::optional<Test> m_running; // the test the shared state belongs to
    QString m_checkedAnswer;
    bool m_checkedAsksListAnswer = false;
    // Kept apart as the misses are: a repeat goes on with the Begin of its own kind.
    TestGrading m_writeGrading;
    TestGrading m_choiceGrading { Review::ChoiceTest };
    SessionRecord m_session; // the running test's answers, for its summary
};
