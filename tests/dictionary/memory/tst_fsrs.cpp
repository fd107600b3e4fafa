// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/fsrs.h"

#include <QTest>

using Rating = Fsrs::Rating;

// The model's memory after answers, against the values FSRS's reference implementations
// publish in their own tests, and the rules each value comes from.
class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void replaysPublishedSequences_data();
    void replaysPublishedSequences();
    void intervalForRetention_data();
    void intervalForRetention();
    void followsEachRule_data();
    void followsEachRule();
    void dueWhenRecallFallsToRetention_data();
    void dueWhenRecallFallsToRetention();
    void countsWholeDaysBetweenAnswers_data();
    void countsWholeDaysBetweenAnswers();
};

namespace {

constexpr qint64 day = 24 * 60 * 60;
constexpr qint64 start = 1'800'000'000;

// A set of FSRS-5 parameters fitted on a sample collection, which the reference tests use;
// FSRS-6 reads it with no same-day decay (w19 = 0) and the older curve (w20 = 0.5).
const Fsrs::Parameters fitted
    = { 0.6845422,    1.6790825,  4.7349424, 10.042885,  7.4410233,   0.64219797, 1.071918,
        0.0025195254, 1.432437,   0.1544,    0.8692766,  2.0696752,   0.0953,     0.2975,
        2.4691248,    0.19542035, 3.201072,  0.18046261, 0.121442534, 0,          0.5 };

Fsrs::Parameters withoutShortTerm()
{
    // FSRS-6 multiplies the stability after a same-day answer by e^(w17 * (G - 3 + w18)) *
    // S^(-w19). With all three at zero that factor is 1, so such an answer leaves the stability as
    // it was. The defaults are copied first and stay untouched.
    Fsrs::Parameters w = Fsrs::defaults;
    w[17] = w[18] = w[19] = 0;
    return w;
}

// Answers with the given ratings, each given days after the one before.
QList<Fsrs::Answer> answers(const QList<int> &ratings, const QList<int> &days)
{
    QList<Fsrs::Answer> result;
    qint64 at = start;
    for (qsizetype i = 0; i < ratings.size(); ++i) {
        // The gap is added before the answer is made, so days needs an entry for each rating, and
        // its first entry moves the first answer away from start. Gaps of 0, 0, 1 and 3 put the
        // answers on days 0, 0, 1 and 4.
        at += days.at(i) * day;
        result.append({ at, Rating(ratings.at(i)) });
    }
    return result;
}

} // namespace

void TestFsrs::replaysPublishedSequences_data()
{
    QTest::addColumn<Fsrs::Parameters>("parameters");
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");

    const QList<int> learned = { 1, 3, 3, 3, 3, 3 };
    // These are gaps, not dates: the last answer falls on day 33. The second 0 is what brings in
    // the same-day rule.
    const QList<int> learnedDays = { 0, 0, 1, 3, 8, 21 };
    QTest::newRow("defaults, again then good the same day")
        << Fsrs::defaults << learned << learnedDays << 53.62691 << 6.3574867;
    // The answers are those of the row above, so 53.34 against 53.63 is the same-day rule's doing
    // alone. The difficulty is equal because w17 to w19 act only on stability.
    QTest::newRow("no short-term rule")
        << withoutShortTerm() << learned << learnedDays << 53.335106 << 6.3574867;
    // This row and the three below share one history and differ in the last rating, which orders
    // them: from again (2.97 and 8.00) through hard and good to easy (71.75 and 7.07), stability
    // rises and difficulty falls.
    QTest::newRow("fitted, good after 21 days")
        << fitted << QList { 1, 3, 3, 3, 3 } << QList { 0, 1, 3, 8, 21 } << 31.722992 << 7.382128;
    QTest::newRow("fitted, lapse after 21 days")
        << fitted << QList { 1, 3, 3, 3, 1 } << QList { 0, 1, 3, 8, 21 } << 2.9691455 << 8.000659;
    QTest::newRow("fitted, hard after 21 days")
        << fitted << QList { 1, 3, 3, 3, 2 } << QList { 0, 1, 3, 8, 21 } << 17.091452 << 7.6913934;
    QTest::newRow("fitted, easy after 21 days")
        << fitted << QList { 1, 3, 3, 3, 4 } << QList { 0, 1, 3, 8, 21 } << 71.7502 << 7.0728626;
}

void TestFsrs::replaysPublishedSequences()
{
    QFETCH(Fsrs::Parameters, parameters);
    QFETCH(QList<int>, ratings);
    QFETCH(QList<int>, days);
    QFETCH(double, stability);
    QFETCH(double, difficulty);

    const Fsrs model(parameters);
    // The tolerance on stability is relative: about 0.054 at 53.6, narrow enough to tell the first
    // two rows apart, which differ by 0.29.
    const Fsrs::Card card = model.replay(answers(ratings, days));
    // The published values are single precision.
    QVERIFY2(qAbs(card.memory.stability - stability) < 1e-3 * qMax(1.0, stability),
             qPrintable(QString::number(card.memory.stability, 'g', 9)));
    QVERIFY2(qAbs(card.memory.difficulty - difficulty) < 1e-4,
             qPrintable(QString::number(card.memory.difficulty, 'g', 9)));
}

void TestFsrs::intervalForRetention_data()
{
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("days");

    // A stability of one day, at the defaults; rounded to whole days and at least one.
    const QList<int> published = { 3116766, 34793, 2508, 387, 90, 27, 9, 3, 1 };
    // The position gives the retention: the first figure belongs to 0.1 and the ninth to 0.9,
    // where the interval is the stability itself, here one day.
    for (int i = 0; i < published.size(); ++i) {
        const double retention = (i + 1) / 10.0;
        QTest::addRow("%.1f", retention) << retention << published.at(i);
    }
}

void TestFsrs::intervalForRetention()
{
    QFETCH(double, retention);
    QFETCH(int, days);
    // The published figures are single precision: 3116766 is 3116769 in double.
    const double interval = qMax(1.0, std::round(Fsrs().intervalDays(1, retention)));
    // The tolerance is about 6 days at 3116766, which takes in the difference of 3. From 34793
    // down it is under a tenth of a day, so those whole numbers must match exactly.
    QVERIFY2(qAbs(interval - days) <= 2e-6 * days, qPrintable(QString::number(interval, 'f', 0)));
}

void TestFsrs::followsEachRule_data()
{
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QList<int>>("days");
    // How the last answer must move the stability and the difficulty from the state before it
    // (-1 lower, 0 the same, 1 higher); for a first answer, from nothing.
    QTest::addColumn<int>("stabilityMoves");
    QTest::addColumn<int>("difficultyMoves");
    QTest::addColumn<double>("stability");

    // No stability is negative, so followsEachRule takes this to mean that there is no value to
    // compare.
    const double none = -1;
    // A first answer takes its stability straight from the parameters, one of w0 to w3 by its
    // rating: 2.3065 is the default w2, for good, and 0.212 the default w0, for again.
    QTest::newRow("first answer right") << QList { 3 } << QList { 0 } << 1 << 1 << 2.3065;
    QTest::newRow("first answer wrong") << QList { 1 } << QList { 0 } << 1 << 1 << 0.212;
    QTest::newRow("same day, right after wrong")
        << QList { 1, 3 } << QList { 0, 0 } << 1 << -1 << none;
    QTest::newRow("same day, right never lowers")
        << QList { 3, 3 } << QList { 0, 0 } << 0 << 0 << none;
    QTest::newRow("same day, wrong") << QList { 3, 1 } << QList { 0, 0 } << -1 << 1 << none;
    QTest::newRow("next day, right") << QList { 3, 3 } << QList { 0, 1 } << 1 << 0 << none;
    QTest::newRow("lapse after a year")
        << QList { 3, 3, 3, 1 } << QList { 0, 3, 20, 365 } << -1 << 1 << none;
    QTest::newRow("right after a long gap")
        << QList { 3, 3, 3, 3 } << QList { 0, 3, 20, 365 } << 1 << 0 << none;
}

void TestFsrs::followsEachRule()
{
    QFETCH(QList<int>, ratings);
    QFETCH(QList<int>, days);
    QFETCH(int, stabilityMoves);
    QFETCH(int, difficultyMoves);
    QFETCH(double, stability);

    const Fsrs model;
    const QList<Fsrs::Answer> all = answers(ratings, days);
    // Replaying all but the last answer gives the state that answer started from. With a single
    // answer the span is empty and the card still new, so both values must rise from there. A row
    // needs at least one rating, or the length here would be negative.
    const Fsrs::Card before = model.replay(std::span(all).first(all.size() - 1));
    const Fsrs::Card after = model.replay(all);
    const auto moves
        = [](double from, double to) { return qAbs(to - from) < 1e-6 ? 0 : (to > from ? 1 : -1); };
    QCOMPARE(moves(before.memory.stability, after.memory.stability), stabilityMoves);
    // The defaults revert difficulty so little that a right answer leaves it all but the same.
    const double difficultyChange = after.memory.difficulty - before.memory.difficulty;
    // A 0 allows any change under 0.01, while 1 and -1 go through moves, which counts from 1e-6
    // up. A drop of 0.005 would satisfy either 0 or -1.
    if (difficultyMoves == 0)
        QVERIFY2(qAbs(difficultyChange) < 0.01, qPrintable(QString::number(difficultyChange)));
    else
        QCOMPARE(moves(before.memory.difficulty, after.memory.difficulty), difficultyMoves);
    if (stability >= 0)
        QCOMPARE(after.memory.stability, float(stability));
    QCOMPARE(after.lastAnswer, all.last().at);
}

void TestFsrs::dueWhenRecallFallsToRetention_data()
{
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<double>("retention");

    QTest::newRow("right, 0.90") << QList { 3 } << 0.9;
    QTest::newRow("wrong, 0.90") << QList { 1 } << 0.9;
    QTest::newRow("right twice, 0.70") << QList { 3, 3 } << 0.7;
    QTest::newRow("right twice, 0.97") << QList { 3, 3 } << 0.97;
}

void TestFsrs::dueWhenRecallFallsToRetention()
{
    QFETCH(QList<int>, ratings);
    QFETCH(double, retention);

    const Fsrs model;
    // Two days between answers keep the second one out of the same-day rule; the two before the
    // first only shift it.
    QList<int> days(ratings.size(), 2);
    const Fsrs::Card card = model.replay(answers(ratings, days));
    const qint64 due = model.dueAt(card, retention);
    QVERIFY(due > card.lastAnswer);
    QVERIFY(qAbs(model.recallAt(card, due) - retention) < 1e-4);
    // Recall falls steadily with time, so being above the retention a minute earlier shows that
    // due comes less than a minute late.
    QVERIFY(model.recallAt(card, due - 60) > retention);
    // At the stability's end recall is 0.9, whatever the retention asked for.
    QVERIFY(qAbs(model.recallAt(card, card.lastAnswer + qint64(card.memory.stability * day)) - 0.9)
            < 1e-4);
}

void TestFsrs::countsWholeDaysBetweenAnswers_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("days");

    QTest::newRow("a minute") << start << start + 60 << 0;
    // Spans of 24 hours count, not calendar dates: 23 hours are 0 days even across a midnight.
    QTest::newRow("23 hours") << start << start + 23 * 3600 << 0;
    QTest::newRow("24 hours") << start << start + day << 1;
    QTest::newRow("a year") << start << start + 365 * day + 5 << 365;
    // A day backwards must not become -1: it counts as 0, like an answer on the same day.
    QTest::newRow("clock set back") << start << start - day << 0;
}

void TestFsrs::countsWholeDaysBetweenAnswers()
{
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, days);
    QCOMPARE(Fsrs::elapsedDays(from, to), days);
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
