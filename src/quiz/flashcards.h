// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"
#include "dictionary/progress.h"
#include "quiz/clock.h"
#include "quiz/framecolour.h"
#include "quiz/missedpairs.h"
#include "quiz/selection.h"
#include "quiz/sessionrecord.h"
#include "quiz/sessionsummary.h"
#include "quiz/statisticslines.h"
#include "quiz/testgrading.h"
#include "quiz/teststate.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QString>
#include <optional>

// Every visible fact of the flashcard window.
struct FlashcardPage
{
    // The side of the card shown: the question, once turned the answer; "Start over!" at the end.
    QString card = QCoreApplication::translate("Quiz", "unknown word");
    bool turned = false;
    bool turnEnabled = false;
    // The learner's verdict is asked for once the answer has been seen.
    bool verdictEnabled = false;
    StatisticsLines statistics;
    FrameColour frame = FrameColour::Plain;
    // How many cards the learner did not know since the test began, to be asked again.
    qsizetype wordsToRepeat = 0;
    // What the test came to, from its end until the next start.
    std::optional<SessionSummary> summary;
};

// The flashcard test without any widget: a card shows a question, the learner turns it and
// says whether they knew the answer. "I know" counts and grades as a right answer and strikes
// the card; "I don't know" as a wrong one, and the card comes back after another. It has its
// own test state, grades and missed words, so the other two tests are left as they are.
class Flashcards
{
    Q_DECLARE_TR_FUNCTIONS(Flashcards)

public:
    explicit Flashcards(QRandomGenerator generator, Clock clock = systemClock);

    // Begins over the words the selection takes, as Quiz::begin() does; Missed asks the cards
    // not known since the last Begin. False, and nothing changes, when there is no card to ask.
    bool begin(const Selection &selection, const PairList &dictPairs = {},
               const Progress &progress = {});
    // Shows the other side of the card; nothing when no card is asked.
    void turn();
    // The learner's verdict on the card turned; nothing before it was turned.
    void know();
    void dontKnow();

    const FlashcardPage &page() const { return m_page; }
    const MissedPairs &misses() const { return m_misses; }
    const TestState &state() const { return m_state; }
    // The question of the card asked; nothing before the first test or after its end.
    std::optional<QString> question() const;
    // The answer of the card turned last, until the next begin; empty before.
    const QString &turnedAnswer() const { return m_turnedAnswer; }

private:
    void answer(bool known);
    void showCard();

    QRandomGenerator m_generator;
    Clock m_clock;
    TestState m_state;
    TestGrading m_grading { Review::Flashcards, Review::SelfGraded };
    MissedPairs m_misses;
    SessionRecord m_session;
    FlashcardPage m_page;
    QString m_question; // of the card asked, as shown
    QString m_turnedAnswer;
};
