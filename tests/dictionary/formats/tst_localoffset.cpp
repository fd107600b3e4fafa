// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept offsets against Qt's own look-up, across transitions at odd moments: the grades'
// dates are local time, and a kept offset that outlives its transition writes a wrong one.
#include "dictionary/formats/localoffset.h"

#include <QDateTime>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;

class TestLocalOffset : public QObject
{
    Q_OBJECT

private slots:
    void keptOffsetsFollowEveryTransition_data();
    void keptOffsetsFollowEveryTransition();
};

void TestLocalOffset::keptOffsetsFollowEveryTransition_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("transition"); // seconds since 1970, UTC

    // From 0:44:30 behind UTC to none, at 00:44:30 UT.
    QTest::newRow("Monrovia 1972") << QByteArray("Africa/Monrovia") << qint64(63593070);
    // +5:30 to +5:45.
    QTest::newRow("Kathmandu 1986") << QByteArray("Asia/Kathmandu") << qint64(504901800);
    // Half an hour of summer time, back and forth.
    QTest::newRow("Lord Howe back") << QByteArray("Australia/Lord_Howe") << qint64(1712415600);
    QTest::newRow("Lord Howe on") << QByteArray("Australia/Lord_Howe") << qint64(1728142200);
    QTest::newRow("Berlin on") << QByteArray("Europe/Berlin") << qint64(1711846800);
    QTest::newRow("Berlin back") << QByteArray("Europe/Berlin") << qint64(1729990800);
}

void TestLocalOffset::keptOffsetsFollowEveryTransition()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, transition);
    qputenv("TZ", zone);
    QStringList wrong;
    // A thread of its own, so that no offset kept for another zone is asked.
    std::thread([&] {
        // Every 10 s across two hours, in order, as a file's grades of one session come.
        for (qint64 s = transition - 3600; s <= transition + 3600; s += 10) {
            const int expected = QDateTime::fromSecsSinceEpoch(s).offsetFromUtc();
            if (localOffsetAt(s) != expected)
                wrong.append(u"moment %1"_s.arg(s - transition));
            const QDateTime local = QDateTime::fromSecsSinceEpoch(s + expected, Qt::UTC);
            const qint64 wall = local.toSecsSinceEpoch();
            const qint64 wallOffset
                = wall - QDateTime(local.date(), local.time()).toSecsSinceEpoch();
            if (localOffsetForWallClock(local.date(), local.time(), wall) != wallOffset)
                wrong.append(u"wall clock %1"_s.arg(s - transition));
        }
    }).join();
    qunsetenv("TZ");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join(u", ")));
}

QTEST_APPLESS_MAIN(TestLocalOffset)
#include "tst_localoffset.moc"
