// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "quiz/blanks.h"
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

namespace {

// KWordQuiz's own example of fill-in-the-blank, as it ships.
Dictionary KWordQuizExample()
{
    Dictionary dictionary;
    const DictionaryUpdate update
        = dictionary.loadDictionary(QStringLiteral(GLOSSO_TEST_DATA "/fill_in_the_blank.kvtml"));
    // QCOMPARE and QVERIFY end a failing function with a bare return, which a function returning a
    // value cannot compile. A failed load therefore goes to qFatal, which ends the whole test
    // program with the loader's message instead of failing one row.
    if (!update.error.isEmpty())
        qFatal("%s", qPrintable(update.error));
    return dictionary;
}

// Takes the list by value and sets the flag on that parameter, so a temporary such as the result
// of Pairs() can be passed in and handed on as a const list.
PairList MarkingBlanks(PairList pairs)
{
    pairs.setMarksBlanks(true);
    return pairs;
}

} // namespace

// An answer's words in square brackets are what a KVTML dictionary's tests ask.
class TestQuizBlanks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills a table first, then the
    // slot without the suffix runs once for each row. Rename both together, or the test loses its
    // rows.
    void findsBlanks_data();
    void findsBlanks();
    void asksTheBlanksOfKWordQuizExample_data();
    void asksTheBlanksOfKWordQuizExample();
    void severalBlanksAreTypedInOrder_data();
    void severalBlanksAreTypedInOrder();
    void asksWholeWhereNothingIsBlank_data();
    void asksWholeWhereNothingIsBlank();
    void rulesApplyToWhatIsAsked();
    void choicesOfferTheBracketedParts();
};

void TestQuizBlanks::findsBlanks_data()
{
    // A row that expects no blanks leaves shown and parts empty, since findsBlanks() returns
    // before it reads them.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("none") << u"Hund"_s << false << QString() << QStringList();
    QTest::newRow("one") << u"This is [one] test"_s << true << u"This is \u2026 test"_s
                         << QStringList { u"one"_s };
    QTest::newRow("two") << u"This is [one] test with [two] blanks"_s << true
                         << u"This is \u2026 test with \u2026 blanks"_s
                         << QStringList { u"one"_s, u"two"_s };
    // A blank is whatever stands between two brackets, not a single word, so "Two words" is one
    // part and leaves one ellipsis.
    QTest::newRow("two words in one") << u"[Two words] in one blank"_s << true
                                      << u"\u2026 in one blank"_s << QStringList { u"Two words"_s };
    QTest::newRow("all of it") << u"[Eis]"_s << true << u"\u2026"_s << QStringList { u"Eis"_s };
    QTest::newRow("never closed") << u"der [Hund"_s << false << QString() << QStringList();
    // One stray bracket spoils the whole answer: the well-formed [der] is not kept as a blank on
    // its own, and the result is no blanks at all.
    QTest::newRow("closed, then one never closed")
        << u"[der] [Hund"_s << false << QString() << QStringList();
    QTest::newRow("closed before opened") << u"der] Hund"_s << false << QString() << QStringList();
    QTest::newRow("nested") << u"[der [Hund]]"_s << false << QString() << QStringList();
    // Brackets around nothing but a space count as empty. There would be nothing to type, so the
    // answer as a whole has no blanks.
    QTest::newRow("empty") << u"der [ ] Hund"_s << false << QString() << QStringList();
}

void TestQuizBlanks::findsBlanks()
{
    QFETCH(QString, answer);
    QFETCH(bool, found);
    QFETCH(QString, shown);
    QFETCH(QStringList, parts);

    const std::optional<Blanks> blanks = findBlanks(answer);
    QCOMPARE(blanks.has_value(), found);
    // Reached without a value only when the row expected none, because the comparison above has
    // already returned on a mismatch. The dereferences below depend on this check.
    if (!blanks)
        return;
    QCOMPARE(blanks->shown, shown);
    QCOMPARE(blanks->parts, parts);
}

void TestQuizBlanks::asksTheBlanksOfKWordQuizExample_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("blanked");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("lengthHint");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QStringList>("marks"); // line 4's, then line 5's

    // The length hint has one " *" for each character asked, the space included: "die Zeitung" is
    // 3 + 1 + 7 = 11. The words outside the brackets are not counted.
    QTest::newRow("at the end") << u"the lawyer reads the newspaper"_s
                                << u"der Rechtsanwalt liest \u2026"_s << u"die Zeitung"_s
                                << u" * * * * * * * * * * * 11 symbols"_s << u"die Zeitungen"_s
                                << QStringList { {}, u"11/2"_s };
    // The typed "Porshe" lacks the c at index 10 of "einen Porsche". A missing letter can be
    // marked only where it exists, so the mark 10/1 falls on the right translation and the typed
    // line has none.
    QTest::newRow("in the middle")
        << u"they have bought a Porsche"_s << u"sie haben \u2026 gekauft"_s << u"einen Porsche"_s
        << u" * * * * * * * * * * * * * 13 symbols"_s << u"einen Porshe"_s
        << QStringList { u"10/1"_s, {} };
    QTest::newRow("one word") << u"kids like ice-cream"_s << u"Kinder m\u00F6gen \u2026"_s
                              << u"Eis"_s << u" * * * 3 symbols"_s << u"Eix"_s
                              << QStringList { u"2/1"_s, u"2/1"_s };
    QTest::newRow("a letter with a mark")
        << u"she is a doctor"_s << u"sie ist \u2026"_s << u"\u00C4rztin"_s
        << u" * * * * * * 6 symbols"_s << u"Arztin"_s << QStringList { u"0/1"_s, u"0/1"_s };
    // Here the typed word stops early: "Frau" covers indexes 0 to 3 of "Frauen", and the missing
    // "en" is marked 4/2 on the right translation.
    QTest::newRow("words on both sides")
        << u"there are many women here"_s << u"es sind viele \u2026 hier"_s << u"Frauen"_s
        << u" * * * * * * 6 symbols"_s << u"Frau"_s << QStringList { u"4/2"_s, {} };
}

void TestQuizBlanks::asksTheBlanksOfKWordQuizExample()
{
    QFETCH(QString, question);
    QFETCH(QString, blanked);
    QFETCH(QString, asked);
    QFETCH(QString, lengthHint);
    QFETCH(QString, wrong);
    QFETCH(QStringList, marks);

    const Dictionary dictionary = KWordQuizExample();
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, dictionary.pairs(), question);
    // A check that fails inside StartWriteTestOn returns from that helper only. Without this test
    // the function would go on with some other question and report misleading failures.
    if (QTest::currentTestFailed())
        return;
    // A reference, so every later read sees the page as the latest call left it. The comparisons
    // after the second StartWriteTestOn below rely on that too.
    const WritePage &page = quiz.writePage();
    QCOMPARE(page.blankedAnswer, blanked);
    QCOMPARE(questionWithBlanks(page.questionCaption, page.blankedAnswer),
             question + u" \u2014 "_s + blanked);
    QCOMPARE(quiz.peekAnswer(), asked);
    quiz.showLengthHint();
    QCOMPARE(page.entryText, lengthHint);
    // The second hint replaces the first in the entry instead of adding to it: just the first
    // letter of the bracketed part is left, not the first letter of the sentence.
    quiz.showFirstLetterHint();
    QCOMPARE(page.entryText, asked.first(1));

    quiz.setEntryText(wrong);
    quiz.checkAnswer();
    QCOMPARE(page.frame, FrameColour::Wrong);
    QCOMPARE(Lines(page.statistics).mid(3),
             (QStringList { u"Word: "_s + question, u"Right Translation: "_s + asked,
                            u"Wrong Translation: "_s + wrong }));
    QStringList shownMarks;
    for (const int line : { 4, 5 }) {
        QStringList ranges;
        for (const MarkedRange &range : page.statistics.marks(line).ranges)
            ranges.append(u"%1/%2"_s.arg(range.start).arg(range.length));
        shownMarks.append(ranges.join(u' '));
    }
    QCOMPARE(shownMarks, marks);
    // Spoken after the check, the answer is the sentence, not its brackets.
    QCOMPARE(quiz.checkedAnswer().contains(u'['), false);
    QVERIFY(quiz.checkedAnswer().contains(asked));

    // The wrong answer has already moved the quiz on, so the same question is sought again before
    // the right answer is tried.
    StartWriteTestOn(quiz, dictionary.pairs(), question);
    quiz.setEntryText(asked);
    quiz.checkAnswer();
    QCOMPARE(page.frame, FrameColour::Right);
    QCOMPARE(page.statistics.line(4), u"Right Translation: "_s + asked);
}

void TestQuizBlanks::severalBlanksAreTypedInOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    // The typed text as the statistics are expected to show it: parts without outer spaces, joined
    // by "; ". So " one ;  two " is shown as "one; two", whether or not the answer is right.
    QTest::addColumn<QString>("shownTyped");

    QTest::newRow("as KWordQuiz joins them") << u"one; two"_s << true << u"one; two"_s;
    QTest::newRow("without a space") << u"one;two"_s << true << u"one; two"_s;
    QTest::newRow("spaces around") << u" one ;  two "_s << true << u"one; two"_s;
    // Parts are compared by position. Both words are correct here, but "two" stands where "one" is
    // asked.
    QTest::newRow("out of order") << u"two; one"_s << false << u"two; one"_s;
    QTest::newRow("one missing") << u"one"_s << false << u"one"_s;
    QTest::newRow("one too many") << u"one; two; three"_s << false << u"one; two; three"_s;
    // Only a semicolon separates parts, so "one two" is a single part where two are asked.
    QTest::newRow("without the separator") << u"one two"_s << false << u"one two"_s;
}

void TestQuizBlanks::severalBlanksAreTypedInOrder()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, shownTyped);

    const PairList pairs = MarkingBlanks(
        Pairs({ { u"two"_s, u"This is [one] test with [two] blanks"_s }, { u"a"_s, u"b"_s } }));
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, pairs, u"two"_s);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(quiz.writePage().blankedAnswer, u"This is \u2026 test with \u2026 blanks"_s);
    quiz.setEntryText(typed);
    quiz.checkAnswer();
    const WritePage &page = quiz.writePage();
    QCOMPARE(page.frame, right ? FrameColour::Right : FrameColour::Wrong);
    QCOMPARE(page.statistics.line(4),
             u"Right Translation: "_s + (right ? shownTyped : u"one; two"_s));
    QCOMPARE(page.statistics.line(5), right ? QString() : u"Wrong Translation: "_s + shownTyped);
}

void TestQuizBlanks::asksWholeWhereNothingIsBlank_data()
{
    // The value given to setMarksBlanks. In the first row the brackets are well formed but the
    // flag is off, so they are ordinary characters of the answer and have to be typed.
    QTest::addColumn<bool>("kvtml");
    QTest::addColumn<QString>("answer");

    QTest::newRow("brackets in a .dct") << false << u"der Rechtsanwalt liest [die Zeitung]"_s;
    QTest::newRow("a bracket never closed") << true << u"der Rechtsanwalt liest [die Zeitung"_s;
    QTest::newRow("no brackets") << true << u"der Rechtsanwalt liest die Zeitung"_s;
}

void TestQuizBlanks::asksWholeWhereNothingIsBlank()
{
    QFETCH(bool, kvtml);
    QFETCH(QString, answer);

    PairList pairs = Pairs({ { u"the lawyer"_s, answer }, { u"a"_s, u"b"_s } });
    pairs.setMarksBlanks(kvtml);
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, pairs, u"the lawyer"_s);
    if (QTest::currentTestFailed())
        return;
    const WritePage &page = quiz.writePage();
    QCOMPARE(page.blankedAnswer, QString());
    // With no blanked answer the caption is the question alone, without the dash that otherwise
    // joins the two.
    QCOMPARE(questionWithBlanks(page.questionCaption, page.blankedAnswer), u"the lawyer"_s);
    QCOMPARE(quiz.peekAnswer(), answer);
    quiz.showFirstLetterHint();
    // The answer is asked from its first character, and "d" fits every row because all three
    // answers begin with "der".
    QCOMPARE(page.entryText, u"d"_s);
    quiz.setEntryText(answer);
    quiz.checkAnswer();
    QCOMPARE(page.frame, FrameColour::Right);
    QCOMPARE(page.statistics.line(4), u"Right Translation: "_s + answer);
}

void TestQuizBlanks::rulesApplyToWhatIsAsked()
{
    const Dictionary dictionary = KWordQuizExample();
    Quiz quiz = SeededQuiz();
    AnswerRules rules;
    rules.ignoreCase = true;
    quiz.setAnswerRules(rules);
    StartWriteTestOn(quiz, dictionary.pairs(), u"the lawyer reads the newspaper"_s);
    if (QTest::currentTestFailed())
        return;
    // Differs from "die Zeitung" in the case of two letters only, which is what ignoreCase lets
    // pass.
    quiz.setEntryText(u"Die zeitung"_s);
    quiz.checkAnswer();
    const WritePage &page = quiz.writePage();
    QCOMPARE(page.frame, FrameColour::Right);
    // The page reports which rules were needed to accept the answer. Only ignoreCase was switched
    // on and used, so the two sets are equal.
    QCOMPARE(page.forgiven, rules);
    // A forgiven answer is shown in the dictionary's spelling, not as typed.
    QCOMPARE(page.statistics.line(4), u"Right Translation: die Zeitung"_s);
}

void TestQuizBlanks::choicesOfferTheBracketedParts()
{
    const Dictionary dictionary = KWordQuizExample();
    const PairList &pairs = dictionary.pairs();
    // The joined parts of every answer, the only texts a button may show. findBlanks() is
    // dereferenced directly, so each answer of the example has to contain a blank.
    QSet<QString> parts;
    for (qsizetype pair = 0; pair < pairs.size(); ++pair)
        parts.insert(findBlanks(pairs.answer(pair))->parts.join(u"; "_s));

    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    // Even questions are answered right, ten in all, and each right answer takes a pair out of the
    // test. The example therefore needs more than ten pairs for the last question to exist.
    for (int question = 0; question < 20; ++question) {
        const ChoicePage &page = quiz.choicePage();
        // The index and the right caption are taken before the click. Afterwards the page already
        // shows the next question, while its frame and statistics speak of the answered one.
        const qsizetype current = quiz.state().currentIndex();
        QCOMPARE(page.blankedAnswer, findBlanks(pairs.answer(current))->shown);
        const QString right = page.choiceCaptions.at(quiz.state().rightSlot());
        QCOMPARE(right, findBlanks(pairs.answer(current))->parts.join(u"; "_s));
        QSet<QString> shown;
        for (const QString &caption : page.choiceCaptions) {
            QVERIFY2(parts.contains(caption), qPrintable(caption));
            shown.insert(caption);
        }
        // A set drops duplicates, so equal sizes mean that the four captions differ. This is also
        // why the slot after the right one is sure to be wrong; the remainder wraps slot 3 round
        // to slot 0.
        QCOMPARE(shown.size(), ChoicePage::choiceCount);
        const int wrongSlot = (quiz.state().rightSlot() + 1) % ChoicePage::choiceCount;
        const bool answerRight = question % 2 == 0;
        quiz.chooseAnswer(answerRight ? quiz.state().rightSlot() : wrongSlot);
        QCOMPARE(page.frame, answerRight ? FrameColour::Right : FrameColour::Wrong);
        QCOMPARE(page.statistics.line(4), u"Right Translation: "_s + right);
    }
}

// This main function creates a QCoreApplication, so the test needs no display. The class is
// declared in a .cpp file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestQuizBlanks)
#include "tst_quiz_blanks.moc"
