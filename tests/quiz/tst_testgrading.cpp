// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/testgrading.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The grade of an answer by Parley's rules, with the wrong answers since the test's Begin, a
// peek and "I was right" as the quiz reports them.
class TestTestGrading : public QObject
{
    Q_OBJECT

private slots:
    void gradesByParleysRules_data();
    void gradesByParleysRules();
    void overruledAnswerIsNoEarlierWrong();
    void overruledRepeatedMissStaysAMiss();
    void keepsEachAnswerForTheLog_data();
    void keepsEachAnswerForTheLog();
};

namespace {

// Times are fixed seconds passed in by the tests, so the expected dates don't depend on the clock.
constexpr qint64 start = 1'700'000'000;
constexpr qint64 day = 24 * 60 * 60;

Grade gradeOf(int preGrade, int grade, int count, int errors)
{
    Grade result;
    result.preGrade = preGrade;
    result.grade = grade;
    result.count = count;
    result.errorCount = errors;
    // Well before start, so that finding start in the graded result proves the answer set the
    // date.
    result.date = start - 100 * day;
    return result;
}

} // namespace

void TestTestGrading::gradesByParleysRules_data()
{
    // The first two columns are the state before the answer, the next four what happened, the last
    // three the state after it. The error column is a difference, since the test starts from two
    // errors, not from none.
    QTest::addColumn<int>("preGrade");
    QTest::addColumn<int>("grade");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("wrongEarlier");
    QTest::addColumn<bool>("peeked");
    QTest::addColumn<bool>("overruled");
    QTest::addColumn<int>("preGradeAfter");
    QTest::addColumn<int>("gradeAfter");
    QTest::addColumn<int>("errorsAdded");

    // pre-grade, grade, right, wrong earlier, peeked, overruled -> pre-grade, grade, errors
    QTest::newRow("new, right") << 0 << 0 << true << false << false << false << 0 << 2 << 0;
    QTest::newRow("new, wrong") << 0 << 0 << false << false << false << false << 1 << 0 << 1;
    // Pre-grades climb one step per right answer while the grade stays 0. After 7 the pre-grade
    // returns to 0 and the grade becomes 1, as the row for pre-grade 7 shows.
    QTest::newRow("pre-grade 1, right") << 1 << 0 << true << false << false << false << 2 << 0 << 0;
    QTest::newRow("pre-grade 6, right") << 6 << 0 << true << false << false << false << 7 << 0 << 0;
    QTest::newRow("pre-grade 7, right") << 7 << 0 << true << false << false << false << 0 << 1 << 0;
    QTest::newRow("pre-grade 3, wrong")
        << 3 << 0 << false << false << false << false << 1 << 0 << 1;
    QTest::newRow("grade 1, right") << 0 << 1 << true << false << false << false << 0 << 2 << 0;
    QTest::newRow("grade 6, right") << 0 << 6 << true << false << false << false << 0 << 7 << 0;
    // 7 is the top: a right answer leaves the grade there.
    QTest::newRow("grade 7, right") << 0 << 7 << true << false << false << false << 0 << 7 << 0;
    // A wrong answer doesn't step down by one: from grade 5 as from a new word, the result is
    // pre-grade 1 and grade 0.
    QTest::newRow("grade 5, wrong") << 0 << 5 << false << false << false << false << 1 << 0 << 1;
    // With both numbers set, the grade is the one that climbs, 3 to 4, and the pre-grade is left
    // as it was.
    QTest::newRow("grade 3 with pre-grade 4, right")
        << 4 << 3 << true << false << false << false << 4 << 4 << 0;
    // A right answer that follows a miss in the same test earns nothing, but costs nothing either:
    // both grades and the error count stay.
    QTest::newRow("grade 3, right after wrong")
        << 0 << 3 << true << true << false << false << 0 << 3 << 0;
    QTest::newRow("pre-grade 2, right after wrong")
        << 2 << 0 << true << true << false << false << 2 << 0 << 0;
    QTest::newRow("new, right after wrong")
        << 0 << 0 << true << true << false << false << 0 << 0 << 0;
    QTest::newRow("grade 3, wrong after wrong")
        << 0 << 3 << false << true << false << false << 1 << 0 << 1;
    // A peek turns a right answer into a miss, with the same fall and the same added error.
    QTest::newRow("grade 4, right but peeked")
        << 0 << 4 << true << false << true << false << 1 << 0 << 1;
    QTest::newRow("new, right but peeked")
        << 0 << 0 << true << false << true << false << 1 << 0 << 1;
    // Overruling gives what a right answer would have given from the state before the miss, 4 to
    // 5, and takes the error back.
    QTest::newRow("grade 4, wrong, overruled")
        << 0 << 4 << false << false << false << true << 0 << 5 << 0;
    QTest::newRow("pre-grade 7, wrong, overruled")
        << 7 << 0 << false << false << false << true << 0 << 1 << 0;
    QTest::newRow("new, wrong, overruled")
        << 0 << 0 << false << false << false << true << 0 << 2 << 0;
    // The overruled answer is treated as a right one after an earlier miss, so the grade stays 4
    // instead of climbing to 5.
    QTest::newRow("grade 4, wrong after wrong, overruled")
        << 0 << 4 << false << true << false << true << 0 << 4 << 0;
    // The peek outweighs the overruling, so the result is still that of a miss.
    QTest::newRow("grade 4, peeked, wrong, overruled")
        << 0 << 4 << false << false << true << true << 1 << 0 << 1;
    // Overruling a right answer must not raise it a second time: 4 becomes 5, not 6.
    QTest::newRow("grade 4, right, overruled")
        << 0 << 4 << true << false << false << true << 0 << 5 << 0;
}

void TestTestGrading::gradesByParleysRules()
{
    QFETCH(int, preGrade);
    QFETCH(int, grade);
    QFETCH(bool, right);
    QFETCH(bool, wrongEarlier);
    QFETCH(bool, peeked);
    QFETCH(bool, overruled);
    QFETCH(int, preGradeAfter);
    QFETCH(int, gradeAfter);
    QFETCH(int, errorsAdded);

    // A grade Parley wrote with an interval is kept whole beside the packed ones: the same rules.
    for (const int interval : { 0, 300 }) {
        Progress progress = Progress::kept();
        // Two pairs are needed: the one at index 1 is answered, the one at index 0 shows that its
        // neighbour's grades don't leak into it.
        progress.append(Grade(), Grade());
        progress.append(Grade(), Grade());
        TestGrading grading;
        grading.begin(progress);
        if (wrongEarlier)
            grading.answer(1, false, start - 60);
        Grade before = gradeOf(preGrade, grade, 5, 2);
        before.interval = interval;
        // Set after the earlier miss, which has changed the stored grade itself. The row's
        // starting grade replaces that change, while the grading object still remembers the miss.
        progress.setAnswerGrade(1, before);
        if (peeked)
            grading.peek(1);
        // The order follows the quiz: a peek comes before the answer it spoils, an overruling
        // after the answer it concerns.
        grading.answer(1, right, start);
        if (overruled)
            grading.overrule();

        const Grade after = progress.answerGrade(1);
        QCOMPARE(after.preGrade, preGradeAfter);
        QCOMPARE(after.grade, gradeAfter);
        // Overruling corrects the answer already counted, so the count goes from 5 to 6 in rows
        // with and without it.
        QCOMPARE(after.count, before.count + 1);
        QCOMPARE(after.errorCount, before.errorCount + errorsAdded);
        QCOMPARE(after.date, start);
        // The other direction and the other pair are left alone.
        QCOMPARE(progress.inverted().answerGrade(1), Grade());
        QCOMPARE(progress.answerGrade(0), Grade());
    }
}

void TestTestGrading::overruledAnswerIsNoEarlierWrong()
{
    Progress progress = Progress::notPractised(1);
    TestGrading grading;
    grading.begin(progress);
    grading.answer(0, false, start);
    grading.overrule();
    QVERIFY(!grading.wasWrong(0));
    // The overruled miss took the new word to grade 2. Grade 3 now proves that the miss is
    // forgotten, because a remembered one would hold the grade at 2.
    grading.answer(0, true, start + 1);
    QCOMPARE(progress.answerGrade(0).grade, 3);
    // Once per answer: a second overrule changes nothing.
    grading.answer(0, false, start + 2);
    grading.overrule();
    grading.overrule();
    // The third answer takes grade 3 to 4 once overruled. A second overruling that still worked
    // would show here or in the count, which must equal the three answers given.
    QCOMPARE(progress.answerGrade(0).grade, 4);
    QCOMPARE(progress.answerGrade(0).count, 3);
}

// "I was right" on a second miss of the same pair forgives that answer, not the first miss: a
// later right answer in the same test still does not climb.
void TestTestGrading::overruledRepeatedMissStaysAMiss()
{
    Progress progress = Progress::notPractised(1);
    TestGrading grading;
    grading.begin(progress);
    grading.answer(0, false, start);
    grading.answer(0, false, start + 1);
    grading.overrule();
    QVERIFY(grading.wasWrong(0));
    // Taken after the overruling and before the right answer, so the comparison below shows the
    // effect of that last answer alone.
    const Grade overruled = progress.answerGrade(0);
    grading.answer(0, true, start + 2);
    QCOMPARE(progress.answerGrade(0).grade, overruled.grade);
    QCOMPARE(progress.answerGrade(0).preGrade, overruled.preGrade);
}

void TestTestGrading::keepsEachAnswerForTheLog_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("peeked");
    QTest::addColumn<bool>("overruled");
    QTest::addColumn<int>("rating");

    // The log knows just two outcomes here: Good for an answer that stands as right, Again for a
    // miss. A peek forces Again, even when the answer is right or overruled.
    QTest::newRow("right") << true << false << false << int(Fsrs::Good);
    QTest::newRow("wrong") << false << false << false << int(Fsrs::Again);
    QTest::newRow("right but peeked") << true << true << false << int(Fsrs::Again);
    QTest::newRow("wrong, I was right") << false << false << true << int(Fsrs::Good);
    QTest::newRow("peeked, wrong, I was right") << false << true << true << int(Fsrs::Again);
}

void TestTestGrading::keepsEachAnswerForTheLog()
{
    QFETCH(bool, right);
    QFETCH(bool, peeked);
    QFETCH(bool, overruled);
    QFETCH(int, rating);

    Progress progress = Progress::notPractised(2);
    // The word was answered right a week before, as the log tells.
    const auto schedule = std::make_shared<Schedule>();
    // An empty card answered once gives the memory that the expected values below are computed
    // from.
    const Fsrs::Card logged = schedule->model.answered({}, start - 7 * day, Fsrs::Good);
    // A translation's number is twice the pair's index plus its side, so this gives a memory to
    // one direction of pair 1 and none to pair 0.
    progress.setMemories({ { 2 * 1 + Progress::Second, logged } }, schedule);

    // Both words are due: one never practised, the other by its memory. The count is kept.
    QCOMPARE(progress.recentDueCount(start), 2);
    TestGrading grading(Review::ChoiceTest);
    grading.begin(progress);
    grading.questionDrawn();
    if (peeked)
        grading.peek(1);
    grading.answer(1, right, start);
    if (overruled)
        grading.overrule();

    const QList<Progress::SessionAnswer> answers = progress.sessionAnswers();
    // An overruling must change the record of its answer, not add a second one.
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].translation, 2 * 1 + Progress::Second);
    QCOMPARE(int(answers[0].review.rating), rating);
    QCOMPARE(answers[0].review.at, start);
    QCOMPARE(answers[0].review.test, Review::ChoiceTest);
    QCOMPARE(answers[0].review.source, Review::Checked);
    // The time taken varies from run to run, so no exact value is asked for.
    QVERIFY(answers[0].review.answerMs >= 0);

    // The word is due by its memory after the answer, as the rating left it.
    const Fsrs::Card expected = schedule->model.answered(logged, start, Fsrs::Rating(rating));
    QCOMPARE(progress.answerMemory(1)->memory, expected.memory);
    QCOMPARE(progress.answerDueAt(1), schedule->model.dueAt(expected, schedule->retention));
    QCOMPARE(progress.recentDueCount(start), 1); // the kept count follows the answer
    // Pair 1 has just been answered and is no longer due; the one left is pair 0, which has never
    // been practised.
    QCOMPARE(progress.dueCount(start), 1);
    QVERIFY(!progress.answerMemory(0));
}

QTEST_GUILESS_MAIN(TestTestGrading)
#include "tst_testgrading.moc"
