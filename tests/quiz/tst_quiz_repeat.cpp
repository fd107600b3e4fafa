// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "quizfixtures.h"

#include <QHash>

using namespace Qt::StringLiterals;

// Lets one test body run for both tests; the helpers below turn the kind into the matching page,
// misses and begin() call.
enum class Kind { Write, Choice };
Q_DECLARE_METATYPE(Kind)

using Script = QHash<QString, QString>;
// A script maps a question to its step letters for act(), one for each time it is asked. The alias
// is also needed because the comma in QHash<QString, QString> would split the macro's single
// argument in two.
Q_DECLARE_METATYPE(Script)

class TestQuizRepeat : public QObject
{
    Q_OBJECT

private slots:
    void repeatsTheMissedPairs_data();
    void repeatsTheMissedPairs();
    void repeatOfARepeat_data();
    void repeatOfARepeat();
    void keepsTheTestsPairsThroughLoadAndInverse_data();
    void keepsTheTestsPairsThroughLoadAndInverse();
    void eachTestKeepsItsOwnMisses();
    void oneMissStillOffersFourAnswers();
    void nothingToRepeatChangesNothing();
};

namespace {

// Returns a reference into the quiz, which the next step may change. A caller that needs the
// question after answering it has to copy it first.
const QString &questionOnDisplay(const Quiz &quiz, Kind kind)
{
    return kind == Kind::Write ? quiz.writePage().questionCaption
                               : quiz.choicePage().questionCaption;
}

// An array initialised with {} is all false, so the choice test counts as running as long as at
// least one of its four answers can be chosen.
bool isRunning(const Quiz &quiz, Kind kind)
{
    return kind == Kind::Write ? quiz.writePage().checkEnabled
                               : quiz.choicePage().choiceEnabled != std::array<bool, 4> {};
}

const MissedPairs &misses(const Quiz &quiz, Kind kind)
{
    return kind == Kind::Write ? quiz.writeMisses() : quiz.choiceMisses();
}

qsizetype wordsToRepeat(const Quiz &quiz, Kind kind)
{
    return kind == Kind::Write ? quiz.writePage().wordsToRepeat : quiz.choicePage().wordsToRepeat;
}

bool begin(Quiz &quiz, Kind kind, const PairList &pairs)
{
    return kind == Kind::Write ? quiz.begin(Quiz::Test::Write, Selection::All, pairs)
                               : quiz.begin(Quiz::Test::Choice, Selection::All, pairs);
}

// Unlike begin() it passes no pairs, because the quiz draws on the misses kept from the last test
// of this kind. The result is false when there are none.
bool repeat(Quiz &quiz, Kind kind)
{
    return kind == Kind::Write ? quiz.begin(Quiz::Test::Write, Selection::Missed)
                               : quiz.begin(Quiz::Test::Choice, Selection::Missed);
}

// One step on the question shown: 'w' a wrong answer, 'r' a right one, 's' a skip (write test
// only), 'p' a peek with its joker and then a right answer.
void act(Quiz &quiz, Kind kind, QChar step)
{
    // After the joker the step goes on as a right answer. A pair answered this way is not a miss,
    // as the "peeked" rows expect.
    if (step == u'p') {
        QVERIFY(quiz.peekAnswer().has_value());
        quiz.useJoker();
        step = u'r';
    }
    if (kind == Kind::Choice) {
        // QVERIFY returns from act() alone, so callers that go on afterwards have to ask
        // currentTestFailed(), as runTest() does.
        QVERIFY(step != u's');
        const int slot = ChoiceSlot(quiz, step == u'r');
        QVERIFY(slot >= 0);
        quiz.chooseAnswer(slot);
        return;
    }
    if (step == u's') {
        quiz.skipQuestion();
        return;
    }
    // Only reads the expected text, without using a joker. A question must be on display, since
    // the optional is dereferenced unchecked; runTest() sees to that by stopping when the test has
    // ended.
    const QString answer = *quiz.peekAnswer();
    // The added exclamation mark makes the text differ from the expected one, whatever that is.
    quiz.setEntryText(step == u'r' ? answer : answer + u'!');
    quiz.checkAnswer();
}

// Runs the test to its end: each question takes the next step of its script, then right
// answers. Returns the questions in the order they were first asked.
QStringList runTest(Quiz &quiz, Kind kind, Script script)
{
    QStringList asked;
    // The limit of 1000 steps keeps a quiz that does not finish from hanging the test run.
    for (int step = 0; isRunning(quiz, kind) && step < 1000; ++step) {
        const QString question = questionOnDisplay(quiz, kind);
        if (!asked.contains(question))
            asked.append(question);
        // The script is the function's own copy, so its steps can be used up. Looking up an
        // unlisted question inserts an empty string, which leads to a right answer. With "ww" for
        // cat, the first two askings go wrong and the third is right.
        QString &steps = script[question];
        const QChar next = steps.isEmpty() ? u'r' : steps.front();
        if (!steps.isEmpty())
            steps.remove(0, 1);
        act(quiz, kind, next);
        if (QTest::currentTestFailed())
            return asked;
    }
    // The warning alone does not fail the test. Callers find out through their own checks, such as
    // isRunning() or the caption after the last question.
    if (isRunning(quiz, kind))
        qWarning("the test never ended");
    return asked;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList missedQuestions(const Quiz &quiz, Kind kind)
{
    QStringList questions;
    const MissedPairs &missed = misses(quiz, kind);
    // The indexes count within the list kept with the misses, not within the dictionary now
    // loaded, so the two must be read together.
    for (const qsizetype index : missed.indexes())
        questions.append(missed.pairs().question(index).toString());
    // Sorted because the order of the questions depends on the random draw; expected lists can
    // then be written in alphabetical order.
    return sorted(questions);
}

// Each question is different, which runTest() needs: it finds the script and records the asked
// questions by their text.
PairList fourPairs()
{
    return Pairs({ { u"dog"_s, u"Hund"_s },
                   { u"cat"_s, u"Katze"_s },
                   { u"mouse"_s, u"Maus"_s },
                   { u"bird"_s, u"Vogel"_s } });
}

// What a Begin shows: counters at zero, no jokers.
void verifyFreshCounters(const Quiz &quiz)
{
    QCOMPARE(quiz.state().rightCount(), 0);
    QCOMPARE(quiz.state().wrongCount(), 0);
    QCOMPARE(quiz.state().totalCount(), 0);
    QCOMPARE(quiz.state().jokerCount(), 0);
}

} // namespace

void TestQuizRepeat::repeatsTheMissedPairs_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("expected");

    // Each row in the loop is made once per kind, with the kind in its name so that a failure
    // tells them apart.
    for (const Kind kind : { Kind::Write, Kind::Choice }) {
        const char *name = kind == Kind::Write ? "write" : "choice";
        QTest::addRow("%s: right only", name) << kind << Script {} << QStringList {};
        QTest::addRow("%s: wrong then right", name)
            << kind << Script { { u"cat"_s, u"w"_s } } << QStringList { u"cat"_s };
        // Cat goes wrong twice and bird once, yet each is expected a single time, since misses are
        // pairs and not answers.
        QTest::addRow("%s: wrong twice counts once", name)
            << kind << Script { { u"cat"_s, u"ww"_s }, { u"bird"_s, u"w"_s } }
            << QStringList { u"bird"_s, u"cat"_s };
        QTest::addRow("%s: peeked", name)
            << kind << Script { { u"dog"_s, u"p"_s }, { u"mouse"_s, u"w"_s } }
            << QStringList { u"mouse"_s };
        QTest::addRow("%s: all wrong", name)
            << kind
            << Script { { u"dog"_s, u"w"_s },
                        { u"cat"_s, u"w"_s },
                        { u"mouse"_s, u"w"_s },
                        { u"bird"_s, u"w"_s } }
            << QStringList { u"bird"_s, u"cat"_s, u"dog"_s, u"mouse"_s };
    }
    // Stands outside the loop because act() refuses a skip in the choice test. Dog is skipped
    // twice and then answered right, so it is no miss; bird is skipped once, then answered wrong,
    // so it is.
    QTest::newRow("write: skipped")
        << Kind::Write << Script { { u"dog"_s, u"ss"_s }, { u"bird"_s, u"sw"_s } }
        << QStringList { u"bird"_s };
}

// Plays a whole test by script, then checks that the misses, the number on the page and the
// questions of a repeat all name the same pairs. The repeat is answered without a mistake, so that
// it must leave nothing behind to repeat.
void TestQuizRepeat::repeatsTheMissedPairs()
{
    QFETCH(Kind, kind);
    QFETCH(Script, script);
    QFETCH(QStringList, expected);

    Quiz quiz = SeededQuiz();
    QVERIFY(begin(quiz, kind, fourPairs()));
    runTest(quiz, kind, script);
    QVERIFY(!isRunning(quiz, kind));
    QCOMPARE(questionOnDisplay(quiz, kind), u"Start over!"_s);
    QCOMPARE(missedQuestions(quiz, kind), expected);
    QCOMPARE(wordsToRepeat(quiz, kind), expected.size());

    // Starting the repeat has to succeed exactly when something was missed. With no misses there
    // is no second test to look at, hence the return below.
    QCOMPARE(repeat(quiz, kind), !expected.isEmpty());
    if (expected.isEmpty())
        return;
    verifyFreshCounters(quiz);
    QCOMPARE(wordsToRepeat(quiz, kind), 0);
    const QStringList asked = runTest(quiz, kind, {});
    QCOMPARE(sorted(asked), expected);
    QCOMPARE(questionOnDisplay(quiz, kind), u"Start over!"_s);
    // One right answer for each missed pair, which also shows that the repeat counted from zero.
    QCOMPARE(quiz.state().rightCount(), expected.size());
    // Every question answered right at once: nothing more to repeat.
    QVERIFY(!repeat(quiz, kind));
}

void TestQuizRepeat::repeatOfARepeat_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("write") << Kind::Write;
    QTest::newRow("choice") << Kind::Choice;
}

// Narrows the misses down in two rounds: three of the four pairs are missed, then only cat. The
// second repeat must take its pairs from the first repeat, not from the full test.
void TestQuizRepeat::repeatOfARepeat()
{
    QFETCH(Kind, kind);
    Quiz quiz = SeededQuiz(7);
    QVERIFY(begin(quiz, kind, fourPairs()));
    // Mouse has no script, so it is answered right and must be absent from the repeat.
    runTest(quiz, kind, { { u"dog"_s, u"w"_s }, { u"cat"_s, u"w"_s }, { u"bird"_s, u"w"_s } });
    QVERIFY(repeat(quiz, kind));
    // In the repeat only cat is missed again, and the pairs it began with stay those of the test.
    const QStringList asked = runTest(quiz, kind, { { u"cat"_s, u"w"_s } });
    QCOMPARE(sorted(asked), (QStringList { u"bird"_s, u"cat"_s, u"dog"_s }));
    QCOMPARE(missedQuestions(quiz, kind), QStringList { u"cat"_s });
    QVERIFY(repeat(quiz, kind));
    QCOMPARE(questionOnDisplay(quiz, kind), u"cat"_s);
    // One question, right 1 and total 1: neither the earlier misses nor the earlier counters leak
    // into this round.
    QCOMPARE(runTest(quiz, kind, {}), QStringList { u"cat"_s });
    QCOMPARE(quiz.state().rightCount(), 1);
    QCOMPARE(quiz.state().totalCount(), 1);
}

// Calling the other data function adds its column and both its rows to the table of this test.
void TestQuizRepeat::keepsTheTestsPairsThroughLoadAndInverse_data()
{
    repeatOfARepeat_data();
}

void TestQuizRepeat::keepsTheTestsPairsThroughLoadAndInverse()
{
    QFETCH(Kind, kind);
    Dictionary dictionary;
    DictionaryReadResult read;
    // The lines alternate between question and answer, so this text gives three pairs: dog, cat
    // and mouse with their translations.
    read.list = DictionaryList::fromText(u"dog\nHund\ncat\nKatze\nmouse\nMaus\n"_s);
    dictionary.startWith(read);

    Quiz quiz = SeededQuiz(3);
    QVERIFY(begin(quiz, kind, dictionary.pairs()));
    // Inverse in the middle of the test, then another list in place of it.
    const QString first = questionOnDisplay(quiz, kind);
    act(quiz, kind, u'w');
    // The running test must go on with the pairs it began with. The script below and the expected
    // list therefore still use the questions as they were before the swap.
    dictionary.invertDictionary();
    runTest(quiz, kind, { { u"mouse"_s, u"w"_s } });
    read.list = DictionaryList::fromText(u"one\neins\ntwo\nzwei\n"_s);
    // None of the pairs in the new list was asked, so the repeat below can work only if the misses
    // brought their own pairs along.
    dictionary.loadDictionary(u"/elsewhere.dct"_s, read);

    QVERIFY(repeat(quiz, kind));
    QStringList expected { first, u"mouse"_s };
    // The first question drawn may be mouse itself. It is then answered wrong twice, but it is
    // still one pair and is asked once in the repeat.
    expected.removeDuplicates();
    QCOMPARE(sorted(runTest(quiz, kind, {})), sorted(expected));
}

// Both tests run on the same quiz, one after the other, with different misses: dog in the write
// test and cat in the choice test. Neither list may overwrite the other.
void TestQuizRepeat::eachTestKeepsItsOwnMisses()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, fourPairs()));
    runTest(quiz, Kind::Write, { { u"dog"_s, u"w"_s } });
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    runTest(quiz, Kind::Choice, { { u"cat"_s, u"w"_s } });
    QCOMPARE(missedQuestions(quiz, Kind::Write), QStringList { u"dog"_s });
    QCOMPARE(missedQuestions(quiz, Kind::Choice), QStringList { u"cat"_s });

    // A repeat of one kind takes over the shared state like a Begin, and leaves the other's
    // misses alone; a new Begin of a kind forgets that kind's misses.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::Missed));
    QVERIFY(quiz.choicePage().choiceEnabled == (std::array<bool, 4> {}));
    QCOMPARE(quiz.writePage().questionCaption, u"dog"_s);
    QCOMPARE(missedQuestions(quiz, Kind::Choice), QStringList { u"cat"_s });
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    // Cat was in this list until the Begin above. With the list emptied, the number on the page is
    // 0 and a repeat is refused.
    QVERIFY(quiz.choiceMisses().isEmpty());
    QCOMPARE(quiz.choicePage().wordsToRepeat, 0);
    QVERIFY(!quiz.begin(Quiz::Test::Choice, Selection::Missed));
}

void TestQuizRepeat::oneMissStillOffersFourAnswers()
{
    const PairList pairs = Pairs({ { u"dog"_s, u"Hund"_s },
                                   { u"cat"_s, u"Katze"_s },
                                   { u"mouse"_s, u"Maus"_s },
                                   { u"bird"_s, u"Vogel"_s },
                                   { u"fish"_s, u"Fisch"_s },
                                   { u"dog"_s, u"Köter"_s } });
    // The draw depends on the seed, so twenty seeds give the choice of wrong answers many chances
    // to pick the other translation of dog.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        Quiz quiz = SeededQuiz(seed);
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
        // Both dog pairs share one script entry with a single w. The first of them to be asked
        // uses it up and the other is answered right, so one pair is missed: Hund or Köter,
        // depending on the draw.
        runTest(quiz, Kind::Choice, { { u"dog"_s, u"w"_s } });
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::Missed));
        // Each dog pair that was missed is asked with three wrong answers drawn from the whole
        // dictionary, never the other translation of dog.
        while (isRunning(quiz, Kind::Choice)) {
            QCOMPARE(quiz.choicePage().questionCaption, u"dog"_s);
            VerifyChoices(quiz);
            // Four enabled answers with a single pair in the test show that the other three cannot
            // come from the misses alone.
            for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
                QVERIFY(quiz.choicePage().choiceEnabled.at(slot));
            quiz.chooseAnswer(quiz.state().rightSlot());
        }
        QCOMPARE(quiz.choicePage().questionCaption, u"Start over!"_s);
    }
}

// A refused repeat must not disturb the quiz, be it fresh or in the middle of a test, so its
// description is compared before and after in both states.
void TestQuizRepeat::nothingToRepeatChangesNothing()
{
    Quiz quiz = SeededQuiz();
    const QString before = Describe(quiz);
    QVERIFY(!quiz.begin(Quiz::Test::Write, Selection::Missed));
    QVERIFY(!quiz.begin(Quiz::Test::Choice, Selection::Missed));
    QCOMPARE(Describe(quiz), before);

    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    // A skip and a right answer leave one of the two pairs open and nothing missed. The test is
    // thus still running when the repeat is refused, and has to stay as it is.
    act(quiz, Kind::Write, u's');
    act(quiz, Kind::Write, u'r');
    const QString running = Describe(quiz);
    QVERIFY(!quiz.begin(Quiz::Test::Write, Selection::Missed));
    QCOMPARE(Describe(quiz), running);
}

QTEST_GUILESS_MAIN(TestQuizRepeat)
#include "tst_quiz_repeat.moc"
