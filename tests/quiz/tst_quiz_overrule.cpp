// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

// Tests taking back the verdict on the latest wrong answer of a write test, which then counts as
// right. Most cases are rows of step letters played through one quiz; the last two functions look
// closely at what the page shows and at the choice test.
class TestQuizOverrule : public QObject
{
    Q_OBJECT

private slots:
    void overrulesTheLastWrongAnswer_data();
    void overrulesTheLastWrongAnswer();
    void countsAsARightAnswer();
    void notInTheChoiceTest();
};

namespace {

// Matches none of the answers used here, neither a0, a1 and so on nor Hund and Katze, so typing it
// is a wrong answer whichever question was drawn.
const QString wrongText = u"?"_s;

// Gives q0 with a0, q1 with a1 and so on. No two pairs share a question or an answer, so a caption
// identifies its pair.
PairList Numbered(int count)
{
    return NumberedPairs(
        count, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
}

} // namespace

void TestQuizOverrule::overrulesTheLastWrongAnswer_data()
{
    // Each step: R answers right, W wrong, S skips, P repeats the misses, B begins again, O
    // overrules and must be taken, o overrules and must be refused.
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("total");
    // The counts of misses are qsizetype, and QCOMPARE wants both sides of one type. The rows
    // therefore write qsizetype(0), as a plain 0 would be an int and not fit the column.
    QTest::addColumn<qsizetype>("toRepeat");
    QTest::addColumn<bool>("finished");

    QTest::newRow("only pair") << 1 << u"WO"_s << 1 << 0 << 1 << qsizetype(0) << true;
    QTest::newRow("first of three") << 3 << u"WO"_s << 1 << 0 << 1 << qsizetype(0) << false;
    QTest::newRow("last of two") << 2 << u"RWO"_s << 2 << 0 << 2 << qsizetype(0) << true;
    // The first W and two R end the test with one miss. P starts afresh with that pair alone, so W
    // and O there give right 1, total 1 and an empty repeat list.
    QTest::newRow("after a repeat") << 2 << u"WRRPWO"_s << 1 << 0 << 1 << qsizetype(0) << true;
    // O takes back the second W only. The first one stays counted, which makes right 2, wrong 1,
    // total 3, and its pair stays to be repeated.
    QTest::newRow("missed before, stays to repeat")
        << 2 << u"WRWO"_s << 2 << 1 << 3 << qsizetype(1) << true;
    QTest::newRow("once per answer") << 3 << u"WOo"_s << 1 << 0 << 1 << qsizetype(0) << false;
    QTest::newRow("again after the next wrong answer")
        << 3 << u"WOWO"_s << 2 << 0 << 2 << qsizetype(0) << false;
    QTest::newRow("not after a right answer")
        << 3 << u"Ro"_s << 1 << 0 << 1 << qsizetype(0) << false;
    // A skip adds to the total but not to right or wrong, hence total 2 with wrong 1. It also ends
    // the chance to overrule the answer before it.
    QTest::newRow("not after a skip") << 3 << u"WSo"_s << 0 << 1 << 2 << qsizetype(1) << false;
    QTest::newRow("not after a new start") << 3 << u"WBo"_s << 0 << 0 << 0 << qsizetype(0) << false;
    QTest::newRow("not after a repeat") << 3 << u"WPo"_s << 0 << 0 << 0 << qsizetype(0) << false;
}

void TestQuizOverrule::overrulesTheLastWrongAnswer()
{
    QFETCH(int, pairs);
    QFETCH(QString, steps);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, total);
    QFETCH(qsizetype, toRepeat);
    QFETCH(bool, finished);

    const PairList dictionary = Numbered(pairs);
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, dictionary));
    for (const QChar step : steps) {
        // Copied before the step. For an O this is the question already drawn after the wrong
        // answer, not the one being overruled.
        const QString drawn = quiz.writePage().questionCaption;
        switch (step.unicode()) {
        case u'R':
            quiz.setEntryText(CurrentPair(quiz).answer().toString());
            quiz.checkAnswer();
            break;
        case u'W':
            quiz.setEntryText(wrongText);
            quiz.checkAnswer();
            QVERIFY(quiz.writePage().overruleEnabled);
            break;
        case u'S':
            quiz.skipQuestion();
            break;
        case u'P':
            // No list is passed: the repeat takes its pairs from the misses the quiz has kept.
            QVERIFY(quiz.begin(Quiz::Test::Write, Selection::Missed));
            break;
        case u'B':
            QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, dictionary));
            break;
        case u'O':
            QVERIFY(quiz.overruleLastAnswer());
            QVERIFY(!quiz.writePage().overruleEnabled);
            // The next question stays the one drawn, unless that is the pair now struck.
            if (!quiz.state().isFinished() && quiz.state().unanswered().count() > 1)
                QCOMPARE(quiz.writePage().questionCaption, drawn);
            // This holds also where the caption check above is left out. In "WOWO" on three pairs
            // the second O leaves one pair open, and the question asked must be that one, not a
            // struck pair.
            QVERIFY(quiz.state().isFinished()
                    || quiz.state().unanswered().contains(quiz.state().currentIndex()));
            break;
        // A refused overrule must leave no trace, so the whole description of the quiz is
        // compared, not just the counters.
        case u'o': {
            QVERIFY(!quiz.writePage().overruleEnabled);
            const QString before = Describe(quiz);
            QVERIFY(!quiz.overruleLastAnswer());
            QCOMPARE(Describe(quiz), before);
            break;
        }
        }
    }
    QCOMPARE(quiz.state().rightCount(), right);
    QCOMPARE(quiz.state().wrongCount(), wrong);
    QCOMPARE(quiz.state().totalCount(), total);
    // The kept misses and the number on the page are checked against the same value so that the
    // two cannot drift apart.
    QCOMPARE(quiz.writeMisses().count(), toRepeat);
    QCOMPARE(quiz.writePage().wordsToRepeat, toRepeat);
    QCOMPARE(quiz.state().isFinished(), finished);
    QCOMPARE(quiz.writePage().questionCaption == u"Start over!"_s, finished);
    QCOMPARE(quiz.writePage().checkEnabled, !finished);
}

// Hunt is typed for Hund, so the verdict is wrong and cat is already the next question when the
// overrule comes. The statistics must turn into those of a right answer while the question and the
// typed text stay put.
void TestQuizOverrule::countsAsARightAnswer()
{
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, DogCat(), u"dog"_s);
    if (QTest::currentTestFailed())
        return;
    quiz.setEntryText(u"Hunt"_s);
    quiz.checkAnswer();
    // This reference is read again after the overrule and after the last answer, and shows the
    // page as it is at each point.
    const WritePage &page = quiz.writePage();
    QVERIFY(!page.statistics.marks(4).ranges.isEmpty());
    QCOMPARE(page.questionCaption, u"cat"_s);

    QVERIFY(quiz.overruleLastAnswer());
    QCOMPARE(page.frame, FrameColour::Right);
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right: 1"_s,
                           u"Wrong: 0"_s,
                           u"Total: 1"_s,
                           u"Word: dog"_s,
                           u"Right Translation: Hund"_s,
                           {} }));
    // The dictionary's answer, marked where the typed one differed, as for a forgiven answer.
    QVERIFY(!page.statistics.marks(4).ranges.isEmpty());
    QVERIFY(page.statistics.marks(5).ranges.isEmpty());
    QVERIFY(!page.difference);
    QCOMPARE(page.questionCaption, u"cat"_s);
    QCOMPARE(page.entryText, u"Hunt"_s);

    // The pair is struck: answering the other one ends the test.
    quiz.setEntryText(u"Katze"_s);
    quiz.checkAnswer();
    QCOMPARE(page.questionCaption, u"Start over!"_s);
    // One of the two is the overruled Hunt, the other is Katze.
    QCOMPARE(quiz.state().rightCount(), 2);
}

void TestQuizOverrule::notInTheChoiceTest()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    quiz.setEntryText(wrongText);
    quiz.checkAnswer();
    QVERIFY(quiz.writePage().overruleEnabled);
    // Starting the other test takes the last verdict with it.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    QVERIFY(!quiz.writePage().overruleEnabled);
    // Gives the choice test a wrong answer of its own, so the refusal below is not merely due to
    // there being nothing to overrule.
    quiz.chooseAnswer(ChoiceSlot(quiz, false));
    QCOMPARE(quiz.state().wrongCount(), 1);
    const QString before = Describe(quiz);
    QVERIFY(!quiz.overruleLastAnswer());
    QCOMPARE(Describe(quiz), before);
}

QTEST_GUILESS_MAIN(TestQuizOverrule)
#include "tst_quiz_overrule.moc"
