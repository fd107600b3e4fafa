// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/history.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The history view's figures and their text, from a known log and known words.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfAKnownLog();
    void emptyHistorySaysSo();
};

namespace {

constexpr qint64 day = 24 * 60 * 60;
constexpr qint64 midnight = 1'800'000'000 / day * day; // today's start, at UTC
constexpr qint64 now = midnight + 15 * 3600;
constexpr int offset = 2 * 3600; // the learner's clock is two hours ahead of UTC

Grade gradeAt(int grade, qint64 date)
{
    Grade result;
    result.grade = grade;
    result.count = 1;
    result.date = date;
    return result;
}

} // namespace

void TestHistory::figuresOfAKnownLog()
{
    // Card 1: right two days ago at 5, wrong yesterday at 7, right this morning at 8 and again at
    // once.
    // Card 2: wrong 20 days ago, right 5 weeks ago. 23:30 UTC is tomorrow by the learner's
    // clock, 100 days ago too old to count.
    const QList<Review> reviews = {
        { 2, now - 100 * day, Fsrs::Good },          { 2, now - 35 * day, Fsrs::Good },
        { 2, now - 20 * day, Fsrs::Again },          { 1, now - 2 * day - 10 * 3600, Fsrs::Good },
        { 1, now - day - 8 * 3600, Fsrs::Again },    { 1, midnight + 8 * 3600, Fsrs::Good },
        { 1, midnight + 8 * 3600 + 60, Fsrs::Good }, { 3, midnight - 30 * 60, Fsrs::Again },
    };

    // Pair 0 never practised; 1 at grade 3 two days ago (due in two); 2 at grade 1 ten days
    // ago (overdue); 3 answered just now, and 4 long ago, both known to the model.
    Progress progress = Progress::kept();
    progress.append(Grade(), Grade());
    progress.append(Grade(), gradeAt(3, now - 2 * day));
    progress.append(Grade(), gradeAt(1, now - 10 * day));
    progress.append(Grade(), gradeAt(2, now));
    progress.append(Grade(), gradeAt(2, now - 1000 * day));
    const auto schedule = std::make_shared<Schedule>();
    progress.setMemories(
        { { 2 * 3 + 1, { { 10, 5 }, now } }, { 2 * 4 + 1, { { 1, 5 }, now - 1000 * day } } },
        schedule);

    const History history = History::of(reviews, progress, now, offset, 0.85);
    const auto at = [](int daysAgo) { return History::pastDays - 1 - daysAgo; };
    QCOMPARE(history.right[at(0)], 2);
    QCOMPARE(history.wrong[at(0)], 1); // card 3, at 01:30 of the learner's today
    QCOMPARE(history.wrong[at(1)], 1);
    QCOMPARE(history.right[at(2)], 1);
    QCOMPARE(history.wrong[at(20)], 1);
    QCOMPARE(history.right[at(35)], 1);
    QCOMPARE(std::accumulate(history.right.cbegin(), history.right.cend(), 0), 4);

    // Answered a day or more after the one before: this week card 1 wrong then right, card 2
    // wrong three weeks ago and right five weeks ago; the same-day repeat is not counted.
    QCOMPARE(history.weekAnswers[History::weeks - 1], 2);
    QCOMPARE(history.weekRight[History::weeks - 1], 1);
    QCOMPARE(history.weekAnswers[History::weeks - 3], 1);
    QCOMPARE(history.weekRight[History::weeks - 3], 0);
    QCOMPARE(history.weekAnswers[History::weeks - 6], 1);
    QCOMPARE(history.weekRight[History::weeks - 6], 1);

    QCOMPARE(history.comingDue[0], 2); // pairs 2 and 4, overdue
    QCOMPARE(history.comingDue[2], 1); // pair 1, by Parley's four days
    // Pair 3 at stability 10 is due on the tenth day, by the desired retention of 0.85 later.
    QCOMPARE(std::accumulate(history.comingDue.cbegin(), history.comingDue.cend(), 0), 4);
    QVERIFY(history.comingDue[10] + history.comingDue[11] + history.comingDue[12]
                + history.comingDue[13]
            == 1);

    QCOMPARE(history.recall[9], 1); // just answered
    QCOMPARE(history.recall[3], 1); // a thousand days at a stability of one
    QCOMPARE(std::accumulate(history.recall.cbegin(), history.recall.cend(), 0), 2);

    QVERIFY2(
        history.pastText().startsWith(
            u"Answers in the last 90 days: 4 right, 3 wrong. 35 days ago: 1 right, 0 wrong;"_s),
        qPrintable(history.pastText()));
    QVERIFY2(history.retentionText().contains(u"desired: 85 %"_s)
                 && history.retentionText().contains(u"0 weeks ago: 50 % of 2"_s),
             qPrintable(history.retentionText()));
    QVERIFY2(history.comingText().contains(u"today: 2; in 2 days: 1"_s),
             qPrintable(history.comingText()));
    QCOMPARE(history.recallText(),
             u"Words by their predicted recall now: 30 to 40 %: 1; 90 to 100 %: 1."_s);
}

void TestHistory::emptyHistorySaysSo()
{
    const History history = History::of({}, Progress::notPractised(3), now, 0, 0.9);
    QCOMPARE(history.comingText(), u"No word comes due in the next 30 days."_s);
    QCOMPARE(history.recallText(), u"No word has answers in the review log yet."_s);
    QVERIFY(history.retentionText().endsWith(u"No such answers yet."_s));
    QCOMPARE(history.pastText(), u"Answers in the last 90 days: 0 right, 0 wrong."_s);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
