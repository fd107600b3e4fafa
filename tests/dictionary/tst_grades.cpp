// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/pairs.h"
#include "dictionary/progress.h"

#include <QDateTime>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Grade)

// When a word is due, that the packed grades give back what was put in, also where a value does
// not fit the packing, and how grades follow edited pairs and add up.
class TestGrades : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isDueAfterItsWait_data();
    void isDueAfterItsWait();
    void keepsGradesThatDoNotPack_data();
    void keepsGradesThatDoNotPack();
    void gradesFollowUneditedPairs();
    void summarisesEachDirection();
    void recentDueCountFollowsAnswers();
    void nextDueFollowsAnswers();
};

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr qint64 practised = 1'700'000'000; // the last answer, in every row

Grade gradeAt(int preGrade, int grade, std::optional<qint64> date = practised)
{
    Grade result;
    result.preGrade = preGrade;
    result.grade = grade;
    result.count = 3;
    result.errorCount = 1;
    result.date = date;
    return result;
}

Progress onePair(const Grade &answer)
{
    Progress progress = Progress::kept();
    progress.append(Grade(), answer);
    return progress;
}

} // namespace

void TestGrades::initTestCase()
{
    // Dates in files are local time; every row below is written for this zone.
    qputenv("TZ", "Europe/Berlin");
}

void TestGrades::isDueAfterItsWait_data()
{
    QTest::addColumn<int>("preGrade");
    QTest::addColumn<int>("grade");
    QTest::addColumn<qint64>("wait");

    const QList<qint64> preGradeWaits
        = { 3 * minute + 30, 7 * minute, 15 * minute, hour, 2 * hour, 4 * hour, 8 * hour };
    const QList<qint64> gradeWaits
        = { day, 2 * day, 4 * day, 7 * day, 14 * day, 30 * day, 60 * day };
    for (int level = 1; level <= 7; ++level) {
        QTest::addRow("pre-grade %d", level) << level << 0 << preGradeWaits.at(level - 1);
        QTest::addRow("grade %d", level) << 0 << level << gradeWaits.at(level - 1);
    }
    // A grade that is climbing keeps its pre-grade only as history.
    QTest::newRow("grade 3 with pre-grade 5") << 5 << 3 << 4 * day;
}

void TestGrades::isDueAfterItsWait()
{
    QFETCH(int, preGrade);
    QFETCH(int, grade);
    QFETCH(qint64, wait);

    const Grade answered = gradeAt(preGrade, grade);
    QVERIFY(!answered.isDue(practised + wait - 1));
    QVERIFY(answered.isDue(practised + wait + 1));
    // The packed grades the due button counts decide alike, in either direction.
    const Progress progress = onePair(answered);
    QCOMPARE(progress.dueCount(practised + wait - 1), 0);
    QCOMPARE(progress.dueCount(practised + wait + 1), 1);
    QCOMPARE(progress.inverted().dueCount(practised + wait - 1), 1);
    QCOMPARE(onePair(gradeAt(preGrade, grade, std::nullopt)).dueCount(practised), 1);
    // Never practised is due at any time.
    QVERIFY(gradeAt(0, 0).isDue(practised - day));
}

void TestGrades::keepsGradesThatDoNotPack_data()
{
    QTest::addColumn<Grade>("grade");

    QTest::newRow("fits") << Grade { 2, 0, 4094, 8191, 4'294'967'295, 0 };
    QTest::newRow("large count") << Grade { 0, 1, 4095, 1, practised, 0 };
    QTest::newRow("larger count") << Grade { 0, 1, 2'000'000'000, 1, practised, 0 };
    QTest::newRow("large error count") << Grade { 1, 0, 9000, 8192, practised, 0 };
    QTest::newRow("interval") << Grade { 0, 1, 5, 1, practised, 300 };
    QTest::newRow("before 1970") << Grade { 0, 1, 5, 1, -86400, 0 };
    QTest::newRow("after 2106") << Grade { 0, 1, 5, 1, 5'000'000'000, 0 };
    QTest::newRow("no date") << Grade { 0, 0, 5, 1, std::nullopt, 0 };
}

void TestGrades::keepsGradesThatDoNotPack()
{
    QFETCH(Grade, grade);

    Progress progress = Progress::kept();
    progress.append(grade, Grade());
    progress.append(Grade(), grade);
    QCOMPARE(progress.grade(0, Progress::First), grade);
    QCOMPARE(progress.answerGrade(1), grade);
    QCOMPARE(progress.answerGrade(0), Grade());
    // Set by an answer, and replaced by one that fits again.
    Progress inverted = progress.inverted();
    inverted.setAnswerGrade(1, grade);
    QCOMPARE(progress.grade(1, Progress::First), grade);
    QVERIFY(progress.wasAnswered(1, Progress::First));
    QVERIFY(!progress.wasAnswered(1, Progress::Second));
    const Grade small { 0, 2, 1, 0, practised, 0 };
    inverted.setAnswerGrade(1, small);
    QCOMPARE(inverted.answerGrade(1), small);
    // The due count reads a large grade's date too.
    if (grade.grade == 1 && grade.date) {
        QCOMPARE(onePair(grade).dueCount(*grade.date + day - 1), 0);
        QCOMPARE(onePair(grade).dueCount(*grade.date + day + 1), 1);
    }
}

void TestGrades::gradesFollowUneditedPairs()
{
    const DictionaryList before = DictionaryList::fromText(u"a\n1\nb\n2\na\n1\nc\n3\n"_s, 8);
    const DictionaryList after
        = DictionaryList::fromText(u"c\n3\na\n1\nb\nzwei\na\n1\nd\n4\n"_s, 10);
    Progress progress = Progress::kept();
    // The second a and c are deactivated, which follows them too.
    for (int pair = 0; pair < 4; ++pair) {
        progress.append(gradeAt(0, pair + 1), gradeAt(pair + 1, 0));
        if (pair >= 2)
            progress.deactivateLast();
    }
    const Grade wide { 0, 6, 5000, 1, practised, 0 };
    progress.inverted().setAnswerGrade(2, wide);

    const Progress moved = progress.following(buildPairs(before), buildPairs(after));
    QCOMPARE(moved.size(), 5);
    QCOMPARE(moved.grade(0, Progress::First), gradeAt(0, 4)); // c moved up
    QCOMPARE(moved.grade(1, Progress::Second), gradeAt(1, 0)); // the first a
    QCOMPARE(moved.grade(2, Progress::Second), Grade()); // b's answer edited
    QCOMPARE(moved.grade(2, Progress::First), Grade());
    QCOMPARE(moved.grade(3, Progress::First), wide); // the second a, answered
    QVERIFY(moved.wasAnswered(3, Progress::First));
    QCOMPARE(moved.grade(4, Progress::First), Grade()); // d added
    QCOMPARE(moved.activePairs(), (QList<qsizetype> { 1, 2, 4 }));
    // After Inverse, the grades that follow still grade the side the test asks for.
    const Progress invertedMoved = progress.inverted().following(buildPairs(before).inverted(),
                                                                 buildPairs(after).inverted());
    QCOMPARE(invertedMoved.answerTranslation(), Progress::First);
    QCOMPARE(invertedMoved.answerGrade(0), gradeAt(0, 4)); // c asked the other way round
    QVERIFY(!Progress().following(buildPairs(before), buildPairs(after)).isKept());
}

void TestGrades::summarisesEachDirection()
{
    Progress progress = Progress::kept();
    progress.append(Grade(), gradeAt(0, 0));
    progress.append(gradeAt(2, 0), gradeAt(3, 0, practised - 20 * minute)); // due now
    progress.append(gradeAt(0, 1), gradeAt(0, 1)); // due within a day
    progress.append(gradeAt(0, 7), gradeAt(0, 4)); // within a week, not practised
    progress.append(gradeAt(5, 0), gradeAt(0, 4, std::nullopt));

    const Progress::Summary answers = progress.summary(practised + 10);
    std::array<qsizetype, Grade::levelCount> levels {};
    levels = { 1, 1, 1, 0, 0, 2, 0, 0, 0 };
    QCOMPARE(answers.levels, levels);
    QCOMPARE(answers.dueNow, 3);
    QCOMPARE(answers.dueWithinDay, 4);
    QCOMPARE(answers.dueWithinWeek, 5);

    const Progress::Summary questions = progress.inverted().summary(practised + 10);
    levels = { 1, 2, 1, 0, 0, 0, 0, 0, 1 };
    QCOMPARE(questions.levels, levels);
    QCOMPARE(questions.dueNow, 1);
    QCOMPARE(questions.dueWithinDay, 4);
    QCOMPARE(questions.dueWithinWeek, 4);
}

void TestGrades::recentDueCountFollowsAnswers()
{
    // Three pairs never practised: all due both ways.
    Progress progress = Progress::notPractised(3);
    Progress inverted = progress.inverted();
    const qint64 start = practised;
    QCOMPARE(progress.recentDueCount(start), 3);
    QCOMPARE(inverted.recentDueCount(start), 3);
    // Each answer counts at once, in its own direction only, without waiting for the lag.
    progress.setAnswerGrade(0, Grade().answered(true, false, start));
    QCOMPARE(progress.recentDueCount(start + 1), 2);
    QCOMPARE(inverted.recentDueCount(start + 1), 3);
    inverted.setAnswerGrade(1, Grade().answered(true, false, start + 1));
    QCOMPARE(inverted.recentDueCount(start + 2), 2);
    QCOMPARE(progress.recentDueCount(start + 2), 2);
    // Wrong: due again in 3.5 minutes; a second answer to the same pair moves nothing twice.
    progress.setAnswerGrade(0, progress.answerGrade(0).answered(false, false, start + 2));
    progress.setAnswerGrade(2, Grade().answered(false, false, start + 2));
    QCOMPARE(progress.recentDueCount(start + 3), 1);
    QCOMPARE(progress.recentDueCount(start + 3), progress.dueCount(start + 3));
    // The time passed is counted once the count is older than the lag.
    const qint64 later = start + 2 + 210 + 1;
    QCOMPARE(progress.dueCount(later), 3);
    QCOMPARE(progress.recentDueCount(later), 3);
}

// The next moment a word falls due, kept between answers: an answer that comes due sooner
// brings it nearer at once; one that was the next leaves it too early, never too late, and it is
// looked for again once that moment has passed.
void TestGrades::nextDueFollowsAnswers()
{
    const qint64 start = practised;
    Progress progress = Progress::notPractised(3);
    // Right at first sight: grade 2, due in two days; the other two are due already.
    progress.setAnswerGrade(0, Grade().answered(true, false, start));
    progress.setAnswerGrade(1, Grade().answered(true, false, start + 10));
    QCOMPARE(progress.nextDueAt(start + 20).value_or(0), start + 2 * day);
    // A wrong answer: due again in 3.5 minutes, sooner than the two days.
    progress.setAnswerGrade(2, Grade().answered(false, false, start + 20));
    QCOMPARE(progress.nextDueAt(start + 21).value_or(0), start + 20 + 210);
    // The answered word was the next: right now, it is due in 7 minutes. What is kept is too
    // early, never too late, and looked for anew once it has passed.
    progress.setAnswerGrade(2, progress.answerGrade(2).answered(true, false, start + 30));
    const std::optional<qint64> kept = progress.nextDueAt(start + 31);
    QVERIFY(kept && *kept <= start + 30 + 420);
    QCOMPARE(progress.nextDueAt(start + 20 + 211).value_or(0), start + 30 + 420);
    QCOMPARE(progress.nextDueAt(start + 30 + 421).value_or(0), start + 2 * day);
    // The other direction keeps its own: every word is new there, due already.
    QVERIFY(!progress.inverted().nextDueAt(start + 31));
}

QTEST_GUILESS_MAIN(TestGrades)
#include "tst_grades.moc"
