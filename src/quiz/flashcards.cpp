// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/flashcards.h"

#include "quiz/blanks.h"
#include "quiz/questiondraws.h"
#include "quiz/sessionchoice.h"

namespace {

// The statistics read as the other tests': their texts, their translations.
QString quizText(const char *text)
{
    return QCoreApplication::translate("Quiz", text);
}

void writeCounters(StatisticsLines &lines, const TestState &state, const QString &separator)
{
    lines.setLine(0, quizText("Right") + separator + QString::number(state.rightCount()));
    lines.setLine(1, quizText("Wrong") + separator + QString::number(state.wrongCount()));
    lines.setLine(2, quizText("Total") + separator + QString::number(state.totalCount()));
}

} // namespace

Flashcards::Flashcards(QRandomGenerator generator, Clock clock)
    : m_generator(generator)
    , m_clock(std::move(clock))
{ }

bool Flashcards::begin(const Selection &selection, const PairList &dictPairs,
                       const Progress &progress)
{
    if (selection.words == Selection::Missed) {
        // Returning before any member is touched leaves a running or finished test as it was.
        if (m_misses.isEmpty())
            return false;
        // A repeat goes on grading with the Begin before it.
        m_state.start(m_misses.pairs(), m_misses.indexes());
    } else {
        if (dictPairs.isEmpty())
            return false;
        const SessionChoice choice
            = chooseSession(sessionRequest(selection, dictPairs, progress, m_clock()), m_generator);
        if (choice.isEmpty())
            return false;
        m_state.start(TestPairs(dictPairs, selection.plan.direction), choice);
        m_grading.begin(progress, selection.plan.direction);
    }
    // This must follow m_state.start(), which in a repeat reads its pairs and indexes from
    // m_misses; clearing first would start the repeat with no cards.
    m_misses.clear();
    m_turnedAnswer.clear();
    // In a fresh test m_grading.begin() has to run before this, so that the session gets the
    // progress passed in now. A repeat passes on the progress m_grading already holds.
    m_session.begin(m_clock(), m_state.unanswered().count(), m_grading.progress());
    m_page.wordsToRepeat = 0;
    m_page.summary.reset();
    m_page.frame = FrameColour::Plain;
    m_page.statistics.clearMarks();
    // A count of 0 reads "Right:0" here but "Right: 0" once answer() has rewritten the lines, as
    // its separator ends in a space.
    writeCounters(m_page.statistics, m_state, QStringLiteral(":"));
    m_state.setCurrentIndex(m_state.unanswered().draw(m_generator));
    showCard();
    return true;
}

// Shows the current card question side up, so setCurrentIndex() comes first. The question is kept
// in m_question for turn() to put back and for answer() to record.
void Flashcards::showCard()
{
    m_grading.questionDrawn();
    m_question = m_state.currentPair().question().toString();
    m_page.card = m_question;
    m_page.turned = false;
    m_page.turnEnabled = true;
    m_page.verdictEnabled = false;
}

void Flashcards::turn()
{
    if (!m_page.turnEnabled)
        return;
    m_page.turned = !m_page.turned;
    if (m_page.turned) {
        m_turnedAnswer = wholeAnswer(m_state.currentSide(), m_state.currentSidePair());
        m_page.card = m_turnedAnswer;
        m_page.verdictEnabled = true;
    } else {
        // verdictEnabled stays set when the card is turned back: the answer has been seen, so a
        // verdict is accepted from either side.
        m_page.card = m_question;
    }
}

void Flashcards::know()
{
    answer(true);
}

void Flashcards::dontKnow()
{
    answer(false);
}

void Flashcards::answer(bool known)
{
    // One verdict counts per card: showCard() and the end of the test both clear the flag, so a
    // second call does nothing until turn() sets it again.
    if (!m_page.verdictEnabled)
        return;
    const qsizetype asked = m_state.currentIndex();
    if (known)
        m_state.countRight();
    else
        m_state.countWrong();
    m_grading.answer(asked, known, m_clock());
    m_session.answered(asked, m_question, known);
    if (!known) {
        m_misses.add(m_state.pairs(), asked);
        // The count is of distinct cards: one missed three times adds 1, not 3.
        m_page.wordsToRepeat = m_misses.count();
    }
    writeCounters(m_page.statistics, m_state, QStringLiteral(": "));
    m_page.statistics.setLine(3, quizText("Word: ") + m_question);
    // The current side is still that of the card just judged, so these lines have to be written
    // before setCurrentIndex() moves on.
    m_page.statistics.setLine(4,
                              quizText("Right Translation: ")
                                  + wholeAnswer(m_state.currentSide(), m_state.currentSidePair()));
    m_page.statistics.setLine(5, QString());
    m_page.frame = known ? FrameColour::Right : FrameColour::Wrong;
    if (m_state.isFinished()) {
        m_page.summary = m_session.summary(m_clock());
        m_page.card = QCoreApplication::translate("Quiz", "Start over!");
        m_page.turned = false;
        // With both flags off, turn(), know() and dontKnow() do nothing until the next begin().
        m_page.turnEnabled = false;
        m_page.verdictEnabled = false;
        return;
    }
    // A card not known comes back after another, while there is another.
    m_state.setCurrentIndex(
        drawOtherQuestion(m_generator, m_state.pairs(), m_state.unanswered(), m_question));
    showCard();
}

std::optional<QString> Flashcards::question() const
{
    // m_question keeps the last card's text after the end, so the test state decides whether a
    // card is being asked.
    if (!m_state.hasStarted() || m_state.isFinished())
        return std::nullopt;
    return m_question;
}
