// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/fsrsfit.h"

#include <QRandomGenerator>
#include <QTest>

// Fitting the model to a learner's answers: a log drawn from known parameters is fitted close
// to them, and too few answers, or answers of a single day, are refused with a reason.
class TestFsrsFit : public QObject
{
    Q_OBJECT

private slots:
    void recoversKnownParameters();
    void refusesTooLittle_data();
    void refusesTooLittle();
    void cancels();
};

namespace {

constexpr qint64 day = 24 * 60 * 60;
constexpr qint64 start = 1'800'000'000;

// A learner who forgets by truth: each card is first answered on one of 60 days, then asked
// again around the day its recall falls to 0.9, answered right as often as truth recalls it,
// and retried ten minutes after a wrong answer.
QList<Review> drawnLog(const Fsrs &truth, int cards, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Review> log;
    for (int card = 0; card < cards; ++card) {
        qint64 at = start + random.bounded(60) * day + random.bounded(int(day));
        Fsrs::Memory memory;
        int days = 0;
        for (int answer = 0; answer < 10; ++answer) {
            const bool right = memory.isNew()
                ? random.generateDouble() < 0.6
                : random.generateDouble() < truth.recall(days, memory.stability);
            const Fsrs::Rating rating = right ? Fsrs::Good : Fsrs::Again;
            log.append({ card, at, rating });
            memory = truth.next(memory, days, rating);
            if (!right) {
                at += 600;
                log.append({ card, at, Fsrs::Good });
                memory = truth.next(memory, 0, Fsrs::Good);
            }
            const double interval
                = truth.intervalDays(memory.stability, 0.9) * (0.5 + random.generateDouble());
            days = qMax(1, int(std::lround(interval)));
            at += days * day;
        }
    }
    std::stable_sort(log.begin(), log.end(),
                     [](const Review &a, const Review &b) { return a.at < b.at; });
    return log;
}

Fsrs::Parameters truthParameters()
{
    Fsrs::Parameters w = Fsrs::defaults;
    w[0] = 0.8;
    w[2] = 4.0;
    w[8] = 1.3;
    w[11] = 2.2;
    w[20] = 0.35;
    return w;
}

} // namespace

void TestFsrsFit::recoversKnownParameters()
{
    const Fsrs truth(truthParameters());
    const QList<Review> log = drawnLog(truth, 400, 7);
    QVERIFY(log.size() >= FsrsFit::minimumReviews);

    qsizetype calls = 0;
    double last = -1;
    bool rising = true;
    const FsrsFit::Result result = FsrsFit::fit(log, [&](double done) {
        rising = rising && done > last && done <= 1;
        last = done;
        ++calls;
        return true;
    });
    QVERIFY2(result.refusal.isEmpty(), qPrintable(result.refusal));
    QVERIFY(!result.cancelled);
    QVERIFY(calls > 0 && rising);

    const FsrsFit::Sample all(log, 0);
    const double truthLoss = all.logLoss(truth, false);
    const double fittedLoss = all.logLoss(Fsrs(result.parameters), false);
    const double defaultLoss = all.logLoss(Fsrs(), false);
    QVERIFY2(fittedLoss <= truthLoss * 1.01,
             qPrintable(QStringLiteral("fitted %1, truth %2, defaults %3")
                            .arg(fittedLoss)
                            .arg(truthLoss)
                            .arg(defaultLoss)));
    // The defaults are not this learner: the fit predicts his later answers better.
    QVERIFY2(
        result.beatsDefaults(),
        qPrintable(QStringLiteral("%1 against %2").arg(result.fittedLoss).arg(result.defaultLoss)));
    for (int i = 0; i < Fsrs::parameterCount; ++i) {
        QVERIFY(result.parameters[i] >= Fsrs::bounds()[i].first);
        QVERIFY(result.parameters[i] <= Fsrs::bounds()[i].second);
    }
}

void TestFsrsFit::refusesTooLittle_data()
{
    QTest::addColumn<QList<Review>>("log");
    QTest::addColumn<QString>("reason");

    const QList<Review> drawn = drawnLog(Fsrs(), 400, 3);
    QTest::newRow("none") << QList<Review>() << QStringLiteral("it holds 0");
    QTest::newRow("999") << drawn.first(999) << QStringLiteral("it holds 999");
    QList<Review> oneDay;
    for (int i = 0; i < 1500; ++i)
        oneDay.append({ i % 300, start + i * 10, i % 4 ? Fsrs::Good : Fsrs::Again });
    QTest::newRow("all on one day") << oneDay << QStringLiteral("days apart");
}

void TestFsrsFit::refusesTooLittle()
{
    QFETCH(QList<Review>, log);
    QFETCH(QString, reason);
    const FsrsFit::Result result = FsrsFit::fit(log);
    QVERIFY2(result.refusal.contains(reason), qPrintable(result.refusal));
    QVERIFY(!result.beatsDefaults());
}

void TestFsrsFit::cancels()
{
    const FsrsFit::Result result
        = FsrsFit::fit(drawnLog(Fsrs(), 300, 5), [](double) { return false; });
    QVERIFY(result.cancelled);
    QVERIFY(!result.beatsDefaults());
    QCOMPARE(result.parameters, Fsrs::defaults);
}

QTEST_GUILESS_MAIN(TestFsrsFit)
#include "tst_fsrsfit.moc"
