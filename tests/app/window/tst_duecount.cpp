// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "workingfolder.h"

#include <QDateTime>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 day = 24 * 60 * 60;

QByteArray entry(int id, const char *question, const QByteArray &grade)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + question
        + "</text></translation><translation id=\"1\"><text>x" + QByteArray::number(id) + "</text>"
        + grade + "</translation></entry>\n";
}

// At grade 1 a word is due a day after its answer; at grade 7, 60 days after.
QByteArray learnt(int grade, qint64 answeredAt)
{
    return "<grade><currentgrade>" + QByteArray::number(grade) + "</currentgrade><count>1</count>"
        + "<date>" + QDateTime::fromSecsSinceEpoch(answeredAt).toString(Qt::ISODate).toUtf8()
        + "</date></grade>";
}

} // namespace

// The count of words due follows the clock: it changes when a word falls due, with no answer
// in between, by a timer set to that moment rather than by polling.
class TestDueCount : public QObject
{
    Q_OBJECT

private slots:
    void followsTheClock();
};

void TestDueCount::followsTheClock()
{
    // Whole seconds, as the file keeps them.
    const qint64 answered = QDateTime::currentSecsSinceEpoch() - 2 * day;
    qint64 now = answered + day - 2;
    const WorkingFolder folder({ u"dog"_s, u"Hund"_s });
    StartupRequest startup = folder.startup();
    startup.clock = [&now] { return now; };
    FakeUiServices ui;
    TForm1 form(ui, QRandomGenerator(1), startup);
    ui.errors.clear(); // the folder has no icon
    // Two words never practised, one due in two seconds, two learnt words not due for long.
    const QByteArray entries = entry(0, "a", {}) + entry(1, "b", {})
        + entry(2, "c", learnt(1, answered)) + entry(3, "d", learnt(7, answered))
        + entry(4, "e", learnt(7, answered));
    ui.fileAnswers.append(folder.writeFile(
        u"words.kvtml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>"
        "German</name></identifier></identifiers><entries>\n"
            + entries + "</entries></kvtml>\n"));
    control<QPushButton>(form, "Button8")->click();
    QVERIFY2(ui.errors.isEmpty(), qPrintable(ui.errors.join(u'\n')));

    auto *due = control<QToolButton>(form, "dueWriteButton");
    QCOMPARE(due->text(), u"2 due"_s);
    auto *timer = form.findChild<QTimer *>(u"dueCountTimer"_s);
    QVERIFY(timer);
    // Set to the moment the third word falls due, two seconds on, and not sooner.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);

    // Whatever the window had queued is done while the clock still reads before that moment.
    QTest::qWait(0);
    QCOMPARE(due->text(), u"2 due"_s);
    // The clock passes that moment; the timer counts again without an answer.
    now += 3;
    QTRY_COMPARE_WITH_TIMEOUT(due->text(), u"3 due"_s, 20000);
    // The next word falls due in some 59 days: the timer waits as long as a timer can, 24 days.
    QTRY_VERIFY_WITH_TIMEOUT(qint64(timer->interval()) >= 24 * day * 1000, 20000);
    QVERIFY(timer->isActive());
}

QTEST_MAIN(TestDueCount)
#include "tst_duecount.moc"
