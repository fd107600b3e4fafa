// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

// Drives the write test through its controls and compares what the page shows with what the state
// counts. Each test function builds its own quiz, so nothing carries over between them or between
// data rows. Text goes in through setEntryText and is judged by the checkAnswer that follows, so
// the two have to come in that order. The page is held by reference: one reference taken early
// follows the quiz through answers, the end and a restart. Qt Test pairs a slot with the one named
// the same plus _data and runs it once per row.
class TestQuizWrite : public QObject
{
    Q_OBJECT

private slots:
    void answersRightToTheEnd();
    void wrongAnswerThenNext();
    void hints_data();
    void hints();
    void comparesTypedTextExactly_data();
    void comparesTypedTextExactly();
    void drawsUniformlyOverEligiblePairs_data();
    void drawsUniformlyOverEligiblePairs();
    void ignoresDisabledControls_data();
    void ignoresDisabledControls();
};

void TestQuizWrite::answersRightToTheEnd()
{
    Quiz quiz = SeededQuiz();
    // A failed check inside a helper returns only from the helper, so the caller has to ask
    // currentTestFailed() and leave by itself.
    StartWriteTestOn(quiz, DogCat(), u"dog"_s);
    if (QTest::currentTestFailed())
        return;
    const WritePage &page = quiz.writePage();
    // A fresh start writes the counters without a space ("Right:0"), a check writes them with one
    // ("Right: 1"). The texts are compared whole, so the difference matters in every expectation
    // here.
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s, {}, {}, {} }));
    QCOMPARE(page.frame, FrameColour::Plain);
    QCOMPARE(page.entryText, u"type your translation here"_s);
    QVERIFY(page.entryEnabled && page.checkEnabled && page.nextEnabled);
    QVERIFY(page.lengthHintEnabled && page.firstLetterHintEnabled);

    quiz.setEntryText(u"Hund"_s);
    quiz.checkAnswer();
    QCOMPARE(page.frame, FrameColour::Right);
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right: 1"_s,
                           u"Wrong: 0"_s,
                           u"Total: 1"_s,
                           u"Word: dog"_s,
                           u"Right Translation: Hund"_s,
                           {} }));
    // The check moves on to the next question at once, while the entry keeps the text just typed.
    // The page therefore shows "cat" above the old "Hund" until new text is set.
    QCOMPARE(page.questionCaption, u"cat"_s);
    QCOMPARE(page.entryText, u"Hund"_s);

    quiz.setEntryText(u"Katze"_s);
    quiz.checkAnswer();
    QCOMPARE(page.questionCaption, u"Start over!"_s);
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right: 2"_s,
                           u"Wrong: 0"_s,
                           u"Total: 2"_s,
                           u"Word: cat"_s,
                           u"Right Translation: Katze"_s,
                           {} }));
    QVERIFY(!page.entryEnabled && !page.checkEnabled);
    QVERIFY(!page.lengthHintEnabled && !page.firstLetterHintEnabled);
    QVERIFY(page.nextEnabled);

    // After the end Next only shows "Start over!" again; the disabled controls do nothing.
    const QString ended = Describe(quiz);
    quiz.skipQuestion();
    quiz.checkAnswer();
    quiz.showLengthHint();
    quiz.showFirstLetterHint();
    QCOMPARE(Describe(quiz), ended);

    // The same quiz starts again from its finished state. Only the three counters are compared, as
    // the first three of the six lines.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    QCOMPARE(Lines(page.statistics).mid(0, 3),
             QStringList({ u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }));
    // This start does not fix which pair comes first, so the questions are gathered in a set and
    // the answer is taken from the current pair. A question asked twice would leave one element in
    // the set and fail the comparison.
    QSet<QString> asked;
    for (int i = 0; i < 2; ++i) {
        asked.insert(page.questionCaption);
        quiz.setEntryText(CurrentPair(quiz).answer().toString());
        quiz.checkAnswer();
    }
    QCOMPARE(asked, QSet<QString>({ u"dog"_s, u"cat"_s }));
    QCOMPARE(page.questionCaption, u"Start over!"_s);
}

void TestQuizWrite::wrongAnswerThenNext()
{
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, DogCat(), u"dog"_s);
    if (QTest::currentTestFailed())
        return;
    const WritePage &page = quiz.writePage();

    // Differs from "Hund" only in the case of its first letter, which is enough to count as wrong.
    quiz.setEntryText(u"hund"_s);
    quiz.checkAnswer();
    QCOMPARE(page.frame, FrameColour::Wrong);
    const QStringList afterWrong { u"Right: 0"_s,
                                   u"Wrong: 1"_s,
                                   u"Total: 1"_s,
                                   u"Word: dog"_s,
                                   u"Right Translation: Hund"_s,
                                   u"Wrong Translation: hund"_s };
    QCOMPARE(Lines(page.statistics), afterWrong);
    // "dog" is still unanswered but was just on display, so "cat" is the only pair that can
    // follow, whatever the random numbers. By the same rule Next can only lead back to "dog"
    // below.
    QCOMPARE(page.questionCaption, u"cat"_s);
    QCOMPARE(page.entryText, u"hund"_s);

    // Next writes the counters without a space and leaves the answer lines and frame alone.
    const QList<quint64> before = Revisions(page.statistics);
    quiz.skipQuestion();
    QCOMPARE(page.questionCaption, u"dog"_s);
    // Total goes from 1 to 2 although nothing was answered: it also counts a question passed over
    // with Next, so it need not equal right plus wrong.
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right:0"_s, u"Wrong:1"_s, u"Total:2"_s }) + afterWrong.mid(3));
    const QList<quint64> after = Revisions(page.statistics);
    // Revisions show whether a line was written, which equal text could not. The three counter
    // lines must have moved on, and the three answer lines must not have been written again even
    // with the same text.
    for (int line = 0; line < 3; ++line)
        QVERIFY(after.at(line) > before.at(line));
    QCOMPARE(after.mid(3), before.mid(3));
    QCOMPARE(page.frame, FrameColour::Wrong);
    QCOMPARE(quiz.state().rightCount(), 0);
}

void TestQuizWrite::hints_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("firstLetter");

    // The length hint is " *" for each symbol, then the number. Symbols are what a reader sees as
    // one character: "Größe" gives 5, though it takes seven bytes in UTF-8.
    QTest::newRow("Katze") << u"Katze"_s << u" * * * * * 5 symbols"_s << u"K"_s;
    QTest::newRow("empty") << QString() << u" 0 symbols"_s << QString();
    QTest::newRow("two-byte letters") << u"Größe"_s << u" * * * * * 5 symbols"_s << u"G"_s;
    // Five UTF-16 units but three symbols, as each accent belongs to the letter before it. The
    // first letter hint must keep the accent with its "e".
    QTest::newRow("combining accent")
        << u"e\u0301te\u0301"_s << u" * * * 3 symbols"_s << u"e\u0301"_s;
    // The emoji is a surrogate pair, so the string has three units and two symbols. Taking the
    // first unit alone would cut the pair in half.
    QTest::newRow("outside the BMP") << u"\U0001F600x"_s << u" * * 2 symbols"_s << u"\U0001F600"_s;
    QTest::newRow("spaces count") << u" cat "_s << u" * * * * * 5 symbols"_s << u" "_s;
}

void TestQuizWrite::hints()
{
    QFETCH(QString, answer);
    QFETCH(QString, length);
    QFETCH(QString, firstLetter);

    Quiz quiz = SeededQuiz();
    // With a single pair there is no doubt which question is on display. The empty answer must
    // start a test as well.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, Pairs({ { u"word"_s, answer } })));
    const QList<quint64> revisions = Revisions(quiz.writePage().statistics);
    quiz.showLengthHint();
    QCOMPARE(quiz.writePage().entryText, length);
    // The second hint replaces the first in the entry instead of being added to it.
    quiz.showFirstLetterHint();
    QCOMPARE(quiz.writePage().entryText, firstLetter);
    QCOMPARE(Revisions(quiz.writePage().statistics), revisions);
    // A hint costs nothing: had it counted as a question, an answer or a joker, the sum would no
    // longer be 0.
    QCOMPARE(quiz.state().totalCount() + quiz.state().rightCount() + quiz.state().wrongCount()
                 + quiz.state().jokerCount(),
             0);
}

void TestQuizWrite::comparesTypedTextExactly_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("ampersand") << u"rock & roll"_s << u"rock & roll"_s << true;
    QTest::newRow("markup") << u"<b>x</b>"_s << u"<b>x</b>"_s << true;
    QTest::newRow("markup is not rendered") << u"<b>x</b>"_s << u"x"_s << false;
    QTest::newRow("surrounding spaces") << u" cat "_s << u" cat "_s << true;
    QTest::newRow("spaces left out") << u" cat "_s << u"cat"_s << false;
    QTest::newRow("space added") << u"Hund"_s << u"Hund "_s << false;
    QTest::newRow("letter case") << u"Hund"_s << u"hund"_s << false;
    // The stored text has five units and the typed one four, yet they are canonically equivalent
    // and count as equal. The next row checks the opposite direction, so normalising only one side
    // would fail one of the two.
    QTest::newRow("stored decomposed, typed composed") << u"cafe\u0301"_s << u"caf\u00E9"_s << true;
    QTest::newRow("stored composed, typed decomposed")
        << u"Gr\u00F6\u00DFe"_s << u"Gro\u0308\u00DFe"_s << true;
    QTest::newRow("the accent is not optional") << u"cafe\u0301"_s << u"cafe"_s << false;
    // U+FB01 is a single ligature character that only compatibility normalisation turns into "fi".
    // Comparing in such a form would wrongly accept this row.
    QTest::newRow("compatibility forms stay apart") << u"\uFB01x"_s << u"fix"_s << false;
}

void TestQuizWrite::comparesTypedTextExactly()
{
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, Pairs({ { u"word"_s, answer } })));
    quiz.setEntryText(typed);
    quiz.checkAnswer();
    const StatisticsLines &statistics = quiz.writePage().statistics;
    QCOMPARE(quiz.state().rightCount(), right ? 1 : 0);
    // A right answer is shown as typed.
    QCOMPARE(statistics.line(4), u"Right Translation: "_s + (right ? typed : answer));
    // Lines count from 0: 4 holds the right translation and 5 the wrong one, which stays empty
    // after a right answer.
    QCOMPARE(statistics.line(5), right ? QString() : u"Wrong Translation: "_s + typed);
}

void TestQuizWrite::drawsUniformlyOverEligiblePairs_data()
{
    QTest::addColumn<PairList>("pairs");
    QTest::addColumn<int>("rightFirst"); // questions answered right before counting

    const PairList different = Pairs({ { u"a"_s, u"1"_s },
                                       { u"b"_s, u"2"_s },
                                       { u"c"_s, u"3"_s },
                                       { u"d"_s, u"4"_s },
                                       { u"e"_s, u"5"_s } });
    QTest::newRow("different questions") << different << 0;
    // Two right answers leave three of the five pairs unanswered, so two can follow whichever is
    // on display.
    QTest::newRow("different questions, some answered") << different << 2;
    // The draw is uniform over pairs, not over question texts. After "b" the two "a" pairs and "c"
    // are eligible, so "a" should come up in two draws of three; after "a" neither "a" pair may
    // follow.
    QTest::newRow("a shared question")
        << Pairs({ { u"a"_s, u"1"_s }, { u"a"_s, u"2"_s }, { u"b"_s, u"3"_s }, { u"c"_s, u"4"_s } })
        << 0;
    const PairList dominant = Pairs(Dominated(10));
    QTest::newRow("one question dominates") << dominant << 0;
    QTest::newRow("one question dominates, some answered") << dominant << 5;
}

void TestQuizWrite::drawsUniformlyOverEligiblePairs()
{
    QFETCH(PairList, pairs);
    QFETCH(int, rightFirst);

    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
    // Answers whichever pair comes up. rightFirst has to stay well below the number of pairs, or
    // no different question would be left to draw.
    for (int i = 0; i < rightFirst; ++i) {
        quiz.setEntryText(CurrentPair(quiz).answer().toString());
        quiz.checkAnswer();
    }
    // Per question on display: how often each pair came next.
    QHash<QString, QList<int>> next;
    for (int skip = 0; skip < 40000; ++skip) {
        // Copied before the skip, which changes the caption.
        const QString shown = quiz.writePage().questionCaption;
        quiz.skipQuestion();
        VerifyWriteDraw(quiz, shown);
        if (QTest::currentTestFailed())
            return;
        QList<int> &counts = next[shown];
        // The first visit to a question fills its list with zeros, one per pair; later calls
        // change nothing.
        counts.resize(pairs.size());
        ++counts[quiz.state().currentIndex()];
    }
    for (auto it = next.cbegin(); it != next.cend(); ++it) {
        // Skipping answers nothing, so the unanswered pairs are the same for the whole run and the
        // state after the loop can judge each draw in it.
        const auto isEligible = [&](qsizetype index) {
            return quiz.state().unanswered().contains(index)
                && quiz.state().pairs().question(index).toString() != it.key();
        };
        qsizetype eligible = 0;
        for (qsizetype index = 0; index < pairs.size(); ++index)
            eligible += isEligible(index) ? 1 : 0;
        int draws = 0;
        for (const int count : it.value())
            draws += count;
        const double expected = double(draws) / double(eligible);
        for (qsizetype index = 0; index < pairs.size(); ++index) {
            if (!isEligible(index))
                continue;
            const int count = it.value().at(index);
            // Each eligible pair must stay within 20 % of an equal share. With five different
            // questions each is on display about 8000 times and has four successors: 2000
            // expected, 1601 to 2399 accepted. A pair that was never drawn has count 0 and fails
            // too.
            QVERIFY2(
                count > 0.8 * expected && count < 1.2 * expected,
                qPrintable(u"%1 after %2: %3 of %4 draws"_s.arg(index).arg(it.key()).arg(count).arg(
                    draws)));
        }
    }
}

void TestQuizWrite::ignoresDisabledControls_data()
{
    QTest::addColumn<bool>("choiceTestRuns");

    QTest::newRow("before any test") << false;
    QTest::newRow("while the choice test runs") << true;
}

void TestQuizWrite::ignoresDisabledControls()
{
    QFETCH(bool, choiceTestRuns);

    Quiz quiz = SeededQuiz();
    if (choiceTestRuns)
        StartChoiceTestOn(quiz, DogCat(), u"dog"_s);
    // The right answer of either dictionary pair, so that a check that went ahead would count.
    quiz.setEntryText(u"Hund"_s);
    // Taken after setEntryText, so that only the effects of the four controls can make a
    // difference.
    const QString before = Describe(quiz);
    quiz.checkAnswer();
    quiz.skipQuestion();
    quiz.showLengthHint();
    quiz.showFirstLetterHint();
    QCOMPARE(Describe(quiz), before);
}

// Needs no GUI: the tests run under a QCoreApplication. The moc file is included because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestQuizWrite)
#include "tst_quiz_write.moc"
