// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradingfixtures.h"
#include "quizfixtures.h"

#include <QTest>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

// Which pairs a test asks: over the due ones only when asked to, never the deactivated.
class TestQuizSelection : public QObject
{
    Q_OBJECT

private slots:
    void dueTestAsksDuePairs_data();
    void dueTestAsksDuePairs();
    void deactivatedPairsAreNeverAsked_data();
    void deactivatedPairsAreNeverAsked();
};

void TestQuizSelection::dueTestAsksDuePairs_data()
{
    QTest::addColumn<bool>("choice");
    QTest::newRow("write") << false;
    QTest::newRow("multiple choice") << true;
}

void TestQuizSelection::dueTestAsksDuePairs()
{
    QFETCH(bool, choice);

    // The quiz is built from the address of this variable, so moving it forward later in the test
    // moves the quiz's clock too, without a new quiz.
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = NumberedPairs(
        8, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    Progress progress = Progress::kept();
    // The first grade appended for each pair stays empty and only the second is filled in. As pair
    // 2 alone comes out due, a default selection goes by the second grade, the one for answering
    // from the list's question side.
    Grade learnt = gradeOf(0, 3, 4);
    learnt.date = start - day; // due in three days
    for (int pair = 0; pair < 8; ++pair)
        progress.append(Grade(), pair == 2 ? Grade() : learnt);
    // Takes the progress as a parameter, so the same call can be repeated with other grades or at
    // a later time.
    const auto begin = [&](const Progress &graded) {
        return choice ? quiz.begin(Quiz::Test::Choice, Selection::Due, pairs, graded)
                      : quiz.begin(Quiz::Test::Write, Selection::Due, pairs, graded);
    };
    QVERIFY(begin(progress));
    QCOMPARE(quiz.state().unanswered().members(), QList<qsizetype> { 2 });
    QCOMPARE(quiz.state().currentIndex(), 2);
    if (choice) {
        // The other answers still come from the whole dictionary.
        QCOMPARE(std::count(quiz.choicePage().choiceEnabled.cbegin(),
                            quiz.choicePage().choiceEnabled.cend(), true),
                 ChoicePage::choiceCount);
        choose(quiz, true);
    } else {
        write(quiz, true);
    }
    // The quiz was given progress as const, yet the new grade shows up here: it records into the
    // data this object refers to, not into a detached copy.
    QCOMPARE(progress.answerGrade(2).grade, 2);
    QVERIFY(quiz.state().isFinished());

    // Nothing due: nothing begins and the finished test stays.
    QVERIFY(!begin(progress));
    QVERIFY(quiz.state().isFinished());
    // A default Progress holds no pairs, so none can be due and the test is refused.
    QVERIFY(!begin(Progress()));
    // Three days on, the learnt ones are due; pair 2 (grade 2, two days) too.
    now += 3 * day + 1;
    // The learnt pairs fall due at start + 3 * day and pair 2 at start + 2 * day, so one past the
    // later of the two makes all eight due.
    QVERIFY(begin(progress));
    QCOMPARE(quiz.state().unanswered().count(), 8);
}

void TestQuizSelection::deactivatedPairsAreNeverAsked_data()
{
    QTest::addColumn<bool>("choice");
    QTest::addColumn<bool>("due");
    QTest::newRow("write, all") << false << false;
    QTest::newRow("write, due") << false << true;
    QTest::newRow("multiple choice, all") << true << false;
    QTest::newRow("multiple choice, due") << true << true;
}

void TestQuizSelection::deactivatedPairsAreNeverAsked()
{
    QFETCH(bool, choice);
    QFETCH(bool, due);

    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = NumberedPairs(
        6, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    const QList<qsizetype> deactivated { 1, 4 };
    Progress progress = Progress::kept();
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        // deactivateLast() acts on the pair appended just before, so it has to run before the next
        // append(). Here it hits pairs 1 and 4 and leaves 0, 2, 3 and 5.
        progress.append(Grade(), Grade());
        if (deactivated.contains(pair))
            progress.deactivateLast();
    }
    // Never practised, every pair would be due; the deactivated are neither due nor counted.
    QCOMPARE(progress.duePairs(now), (QList<qsizetype> { 0, 2, 3, 5 }));
    QCOMPARE(progress.recentDueCount(now), 4);
    const Progress::Summary summary = progress.summary(now);
    // Each active pair sits in one level, so the levels add up to 4 and not to 6.
    QCOMPARE(std::accumulate(summary.levels.cbegin(), summary.levels.cend(), qsizetype(0)), 4);
    QCOMPARE(summary.dueWithinWeek, 4);

    const Quiz::Test test = choice ? Quiz::Test::Choice : Quiz::Test::Write;
    QVERIFY(quiz.begin(test, due ? Selection::Due : Selection::All, pairs, progress));
    QList<qsizetype> asked;
    // The bound on asked stops the loop after six answers. A test that failed to end would then be
    // caught by isFinished() below instead of hanging.
    while (!quiz.state().isFinished() && asked.size() < pairs.size()) {
        // Read before answering, as the answer moves the quiz on to another pair.
        asked.append(quiz.state().currentIndex());
        if (choice)
            choose(quiz, true);
        else
            write(quiz, true);
    }
    QVERIFY(quiz.state().isFinished());
    // The order of the questions is drawn at random, so only the sorted indices can be compared.
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, (QList<qsizetype> { 0, 2, 3, 5 }));
    for (const qsizetype pair : deactivated)
        QVERIFY(!progress.wasAnswered(pair, Progress::Second));

    // With every pair deactivated, there is nothing to begin.
    Progress none = Progress::kept();
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        none.append(Grade(), Grade());
        none.deactivateLast();
    }
    // The selection makes no difference here: with no active pair, asking all of them is refused
    // just like asking the due ones.
    QVERIFY(!quiz.begin(test, Selection::All, pairs, none));
    QVERIFY(!quiz.begin(test, Selection::Due, pairs, none));
}

QTEST_GUILESS_MAIN(TestQuizSelection)
#include "tst_quiz_selection.moc"
