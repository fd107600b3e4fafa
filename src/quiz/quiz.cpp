// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz.h"

#include "quiz/answerrules.h"
#include "quiz/blanks.h"
#include "quiz/hints.h"
#include "quiz/verdict.h"

namespace {

// Runs the write test and the multiple-choice test on one shared TestState and turns each user
// action into new contents for the two page structs. A start, reached from begin() once the state
// holds the new pairs, resets what the last test left on the pages, shuts the other page's
// answering and puts up a first question. An answer is scored against the current pair and passed
// to the grading and the session record; then the test ends or the next question is drawn. That
// draw moves the current pair, so whatever concerns the answered one has to be read before it.
QString startOver()
{
    return Quiz::tr("Start over!");
}

// The entry, the check button and both hints; Next stays enabled when a write test ends.
void enableAnswering(WritePage &page, bool enabled)
{
    page.entryEnabled = enabled;
    page.checkEnabled = enabled;
    page.lengthHintEnabled = enabled;
    page.firstLetterHintEnabled = enabled;
}

FrameColour frameColour(bool right)
{
    return right ? FrameColour::Right : FrameColour::Wrong;
}

QString rightTranslationLabel()
{
    return Quiz::tr("Right Translation: ");
}

QString wrongTranslationLabel()
{
    return Quiz::tr("Wrong Translation: ");
}

// Line 4 shows the current pair's answer, line 5 what was typed.
constexpr int rightTranslationLine = 4;
constexpr int wrongTranslationLine = 5;

void writeCounters(StatisticsLines &lines, const TestState &state, const QString &separator)
{
    lines.setLine(0, Quiz::tr("Right") + separator + QString::number(state.rightCount()));
    lines.setLine(1, Quiz::tr("Wrong") + separator + QString::number(state.wrongCount()));
    lines.setLine(2, Quiz::tr("Total") + separator + QString::number(state.totalCount()));
}

void writeAnswerLines(StatisticsLines &lines, const TestState &state, const QString &shownQuestion,
                      const QString &right, const QString &wrong)
{
    writeCounters(lines, state, QStringLiteral(": "));
    lines.setLine(3, Quiz::tr("Word: ") + shownQuestion);
    lines.setLine(rightTranslationLine, rightTranslationLabel() + right);
    lines.setLine(wrongTranslationLine,
                  wrong.isNull() ? QString() : wrongTranslationLabel() + wrong);
}

// Scores the given text against the current pair, as typed or clicked, and writes all six
// lines. A right answer shows as given, unless rules forgave it: then line 4 shows the
// dictionary's answer, so that the learner sees what was forgiven.
Verdict scoreAnswer(TestState &state, StatisticsLines &lines, const QString &shownQuestion,
                    const QString &given, const AnswerRules &rules)
{
    const QString rightAnswer = askedAnswer(state.currentSide(), state.currentSidePair());
    const Verdict verdict = judgeAnswer(state, given, rules);
    if (verdict.right)
        state.countRight();
    else
        state.countWrong();
    // The lines come after the counting because they print the counters, which must already
    // include this answer.
    if (!verdict.right)
        writeAnswerLines(lines, state, shownQuestion, rightAnswer, given);
    else if (verdict.forgiven.isEmpty())
        writeAnswerLines(lines, state, shownQuestion, given, QString());
    else
        writeAnswerLines(lines, state, shownQuestion, verdict.forgivenAnswer, QString());
    return verdict;
}

// Marks on line 4 what was forgiven: where the dictionary's answer differs from the typed one.
void markForgiven(WritePage &page, QStringView answer, QStringView typed)
{
    const std::optional<AnswerDifference> difference = compareAnswers(answer, typed);
    if (difference)
        page.statistics.markLine(rightTranslationLine, rightTranslationLabel().size(),
                                 AnswerDifference::ranges(difference->expected));
}

// Marks what the typed text got wrong on the two lines a wrong answer has just written.
void markDifference(WritePage &page, QStringView rightAnswer, QStringView typed)
{
    // Kept on the page, unlike the difference in markForgiven(), and assigned even when there is
    // none, so that the one from an earlier answer cannot linger.
    page.difference = compareAnswers(rightAnswer, typed);
    if (!page.difference)
        return;
    page.statistics.markLine(rightTranslationLine, rightTranslationLabel().size(),
                             AnswerDifference::ranges(page.difference->expected));
    page.statistics.markLine(wrongTranslationLine, wrongTranslationLabel().size(),
                             AnswerDifference::ranges(page.difference->typed));
}

// A new test starts without the last test's marks; the lines keep their text.
void clearMarks(WritePage &page)
{
    page.difference.reset();
    page.forgiven = {};
    page.verdict.clear();
    page.nearMiss.reset();
    page.statistics.clearMarks();
}

} // namespace

Quiz::Quiz(QRandomGenerator generator, Clock clock)
    : m_generator(generator)
    , m_clock(std::move(clock))
{ }

void Quiz::startWriteTest()
{
    // Tells the grading that a new question is up, as drawWriteQuestion() does for the later ones;
    // the first question is drawn without that method, since the caption still on the page belongs
    // to no question of this test.
    m_writeGrading.questionDrawn();
    setOverrulable(std::nullopt);
    m_running = Test::Write;
    m_writeMisses.clear();
    m_writePage.wordsToRepeat = 0;
    m_writePage.summary.reset();
    m_session.begin(m_clock(), m_state.unanswered().count(), m_writeGrading.progress());
    clearMarks(m_writePage);
    m_writePage.details.reset();
    // With its buttons off, chooseAnswer() ignores clicks while the write test owns the shared
    // state.
    m_choicePage.choiceEnabled.fill(false);
    enableAnswering(m_writePage, true);
    m_writePage.nextEnabled = true;
    // With every pair open this is a plain draw over all of them.
    m_state.setCurrentIndex(m_state.unanswered().draw(m_generator));
    showWriteQuestion();
    writeCounters(m_writePage.statistics, m_state, QStringLiteral(":"));
}

void Quiz::startChoiceTest()
{
    // The state has been replaced by now, so the index kept with the write test's last answer
    // would point into the wrong pairs.
    setOverrulable(std::nullopt);
    m_running = Test::Choice;
    m_choiceMisses.clear();
    m_choicePage.wordsToRepeat = 0;
    m_choicePage.summary.reset();
    m_session.begin(m_clock(), m_state.unanswered().count(), m_choiceGrading.progress());
    clearMarks(m_writePage);
    m_choicePage.details.reset();
    m_writePage.entryText.clear();
    enableAnswering(m_writePage, false);
    // Next has to go off here as well: enableAnswering() leaves it alone, and skipQuestion() would
    // draw a write question from the choice test's pairs.
    m_writePage.nextEnabled = false;
    m_choicePage.choiceEnabled.fill(true);
    // Every pair asked is unanswered yet, so this first draw excludes nothing.
    drawChoiceQuestion();
}

void Quiz::setEntryText(const QString &text)
{
    m_writePage.entryText = text;
}

void Quiz::checkAnswer()
{
    // Off once the write test has ended or the choice test has begun, when there is no write
    // question to score.
    if (!m_writePage.checkEnabled)
        return;
    // Another translation may be right too, but line 4 shows this one.
    const qsizetype asked = m_state.currentIndex();
    const QString shownAnswer = askedAnswer(m_state.currentSide(), m_state.currentSidePair());
    m_checkedAnswer = wholeAnswer(m_state.currentSide(), m_state.currentSidePair());
    m_checkedAsksListAnswer = questionAsksListAnswer();
    const QString typed
        = typedBlanks(m_state.currentSide(), m_state.currentSidePair(), m_writePage.entryText);
    m_writePage.details = m_state.currentSide().details(m_state.currentSidePair());
    const Verdict verdict = scoreAnswer(m_state, m_writePage.statistics,
                                        m_writePage.questionCaption, typed, m_answerRules);
    m_writeGrading.answer(asked, verdict.right, m_clock());
    m_session.answered(asked, m_writePage.questionCaption, verdict.right);
    m_writePage.forgiven = verdict.forgiven;
    m_writePage.verdict
        = verdict.forgiven.isEmpty() ? QString() : forgivenVerdict(verdict.forgiven);
    // Cleared for either outcome; only the wrong branch below sets it again.
    m_writePage.nearMiss.reset();
    if (verdict.right) {
        m_writePage.difference.reset();
        if (!verdict.forgiven.isEmpty())
            markForgiven(m_writePage, verdict.forgivenAnswer, typed);
        setOverrulable(std::nullopt);
    } else {
        markDifference(m_writePage, shownAnswer, typed);
        m_writePage.nearMiss = nearMiss(typed, shownAnswer, m_answerRules);
        // Has to be asked before add(), which puts the pair among the misses. An overrule takes
        // the pair out again only if this answer put it there: missed twice and overruled the
        // second time, it stays to be repeated for the first miss.
        const bool firstMiss = !m_writeMisses.contains(asked);
        m_writeMisses.add(m_state.pairs(), asked);
        m_writePage.wordsToRepeat = m_writeMisses.count();
        setOverrulable(
            WrongAnswer { asked, m_writePage.questionCaption, shownAnswer, typed, firstMiss });
    }
    m_writePage.frame = frameColour(verdict.right);
    if (m_state.isFinished())
        endWriteTest();
    else
        drawWriteQuestion();
}

void Quiz::skipQuestion()
{
    if (!m_writePage.nextEnabled)
        return;
    // Next is still enabled after the last answer, so it can arrive here: no question is left to
    // draw and no skip is counted.
    if (m_state.isFinished()) {
        m_writePage.questionCaption = startOver();
        return;
    }
    setOverrulable(std::nullopt);
    // The caption on display is what the draw avoids, so a skip leads to a different question
    // unless all open pairs ask this same one.
    drawWriteQuestion();
    m_state.countSkip();
    writeCounters(m_writePage.statistics, m_state, QStringLiteral(":"));
}

bool Quiz::overruleLastAnswer()
{
    if (!m_overrulable)
        return false;
    // A copy, because the next line empties the optional it comes from. Emptying it is also what
    // limits an answer to one overrule.
    const WrongAnswer last = *m_overrulable;
    setOverrulable(std::nullopt);
    m_state.overruleWrong(last.index);
    m_writeGrading.overrule();
    m_session.overruleLast();
    if (last.firstMiss) {
        m_writeMisses.remove(last.index);
        m_writePage.wordsToRepeat = m_writeMisses.count();
    }
    // Has to come before the lines are rewritten and marked: it drops the wrong answer's marks,
    // difference and near miss, and called later it would wipe the new marks too.
    clearMarks(m_writePage);
    // As for an answer a rule forgave: the dictionary's answer, marked where it was typed
    // otherwise.
    writeAnswerLines(m_writePage.statistics, m_state, last.question, last.answer, QString());
    markForgiven(m_writePage, last.answer, last.typed);
    m_writePage.frame = FrameColour::Right;
    // With one pair open, a wrong answer draws that pair again; overruling it strikes the last
    // one, so the test ends here instead of in checkAnswer().
    if (m_state.isFinished())
        endWriteTest();
    else if (m_state.currentIndex() == last.index)
        drawWriteQuestion(); // the question drawn was the pair now struck
    return true;
}

// The one place that changes m_overrulable, which keeps the button's state in step with it.
void Quiz::setOverrulable(std::optional<WrongAnswer> answer)
{
    m_overrulable = std::move(answer);
    m_writePage.overruleEnabled = m_overrulable.has_value();
}

void Quiz::showLengthHint()
{
    // The hint replaces whatever was typed, and a check straight afterwards scores the hint's
    // text.
    if (m_writePage.lengthHintEnabled)
        m_writePage.entryText
            = lengthHint(askedAnswer(m_state.currentSide(), m_state.currentSidePair()));
}

void Quiz::showFirstLetterHint()
{
    if (m_writePage.firstLetterHintEnabled)
        m_writePage.entryText
            = firstLetterHint(askedAnswer(m_state.currentSide(), m_state.currentSidePair()));
}

// Leaves the frame and the statistics lines alone, so the result of the last answer stays on view
// beside the summary.
void Quiz::endWriteTest()
{
    m_writePage.summary = m_session.summary(m_clock());
    m_writePage.questionCaption = startOver();
    m_writePage.blankedAnswer.clear();
    enableAnswering(m_writePage, false);
}

void Quiz::chooseAnswer(int slot)
{
    // The range is tested first, so a slot of -1 or 4 returns before at() is reached.
    if (slot < 0 || slot >= ChoicePage::choiceCount || !m_choicePage.choiceEnabled.at(slot))
        return;
    const QString clicked = m_choicePage.choiceCaptions.at(slot);
    m_checkedAnswer = wholeAnswer(m_state.currentSide(), m_state.currentSidePair());
    m_checkedAsksListAnswer = questionAsksListAnswer();
    m_choicePage.details = m_state.currentSide().details(m_state.currentSidePair());
    // A button is the right one or not: no rule applies.
    const bool right = scoreAnswer(m_state, m_choicePage.statistics, m_choicePage.questionCaption,
                                   clicked, AnswerRules())
                           .right;
    // The current index still names the pair just answered, as the next draw comes only at the
    // end.
    m_choiceGrading.answer(m_state.currentIndex(), right, m_clock());
    m_session.answered(m_state.currentIndex(), m_choicePage.questionCaption, right);
    m_choicePage.frame = frameColour(right);
    if (!right) {
        m_choiceMisses.add(m_state.currentSide(), m_state.currentSidePair());
        m_choicePage.wordsToRepeat = m_choiceMisses.count();
    }
    if (m_state.isFinished())
        endChoiceTest();
    else
        drawChoiceQuestion();
}

void Quiz::endChoiceTest()
{
    m_choicePage.summary = m_session.summary(m_clock());
    m_choicePage.questionCaption = startOver();
    m_choicePage.blankedAnswer.clear();
    // No button stays enabled, so later clicks return at the top of chooseAnswer().
    m_choicePage.choiceEnabled.fill(false);
}

std::optional<QString> Quiz::peekAnswer() const
{
    // Asks whether a test has started, not whether it still runs, and only reads: the joker is
    // counted by useJoker(), in a call of its own.
    if (!m_state.hasStarted())
        return std::nullopt;
    return askedAnswer(m_state.currentSide(), m_state.currentSidePair());
}

void Quiz::useJoker()
{
    if (!m_state.hasStarted())
        return;
    m_state.countJoker();
    // The peek is charged to the current pair, so this has to run before another question is
    // drawn.
    activeGrading().peek(m_state.currentIndex());
    m_session.peeked(m_state.currentIndex());
}

QString Quiz::jokersMessage() const
{
    return tr("Jokers used:") + QString::number(m_state.jokerCount());
}

const WritePage &Quiz::writePage() const
{
    return m_writePage;
}

const ChoicePage &Quiz::choicePage() const
{
    return m_choicePage;
}

std::optional<QString> Quiz::writeQuestion() const
{
    // Both tests share the state, so m_running tells whose it is. It stays set when a test ends,
    // which is why isFinished() is asked too; before the first test it is empty and so unequal to
    // either kind.
    if (m_running != Test::Write || m_state.isFinished())
        return std::nullopt;
    return m_writePage.questionCaption;
}

std::optional<QString> Quiz::choiceQuestion() const
{
    if (m_running != Test::Choice || m_state.isFinished())
        return std::nullopt;
    return m_choicePage.questionCaption;
}
