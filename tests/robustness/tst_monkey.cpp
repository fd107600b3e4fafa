// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random user sessions against the real window: clicks, typing, keys, right-clicks, page
// switches, resizes and loads must never crash or hang it, and what the user can see must stay
// consistent after every event.
#include "monkeyfiles.h"
#include "monkeysession.h"
#include "watchdog.h"
#include "workingfolder.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int sessionCount = 25;
constexpr int eventsPerSession = 200;

// Every opened menu makes the offscreen platform say that it cannot raise it or grab the
// keyboard; thousands of those lines would bury anything worth reading.
QtMessageHandler qtestHandler = nullptr;

void dropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only warnings with this beginning are dropped. Everything else goes on to the handler that
    // was installed before, so Qt Test still sees the messages it reports.
    if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"))
        return;
    qtestHandler(type, context, text);
}

} // namespace

// Qt Test runs the slots in the order of their declaration, so the coverage check has to stay
// below randomSession() to see what the sessions did.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession_data();
    void randomSession();
    void coveredEveryKindOfEvent();
    void cleanupTestCase();

private:
    QString runSession(quint32 seed);

    WorkingFolder m_files; // the working folder, and every file Load is given
    Watchdog m_watchdog;
    QMap<QString, int> m_covered;
    QSet<quint32> m_ranSeeds; // the sessions m_covered counts
};

void TestMonkey::initTestCase()
{
    // The previous handler is kept for forwarding and is put back in cleanupTestCase().
    qtestHandler = qInstallMessageHandler(dropOffscreenNotes);
    for (const GoodFile &file : goodFiles())
        m_files.writeFile(file.name, file.bytes);
    m_files.makeFolder(u"folder.dct"_s);
    // Opening a FIFO that nobody writes to blocks, and reading /dev/zero never comes to an end. A
    // Load that does not refuse them first would hang and run into the watchdog's limit.
    QCOMPARE(::mkfifo(QFile::encodeName(m_files.filePath(u"fifo.dct"_s)).constData(), 0600), 0);
    QVERIFY(QFile::link(u"/dev/zero"_s, m_files.filePath(u"zero.dct"_s)));
}

void TestMonkey::randomSession_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row with its own name, so that one failing session can be run alone.
    for (quint32 seed = 1; seed <= sessionCount; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestMonkey::randomSession()
{
    QFETCH(quint32, seed);
    const QString found = runSession(seed);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

// Empty when the session found nothing wrong.
QString TestMonkey::runSession(quint32 seed)
{
    m_ranSeeds.insert(seed);
    MonkeySession session(seed, m_files, m_covered);
    const QString opened = session.open(m_watchdog);
    if (!opened.isEmpty())
        return opened;
    for (int event = 1; event <= eventsPerSession; ++event) {
        session.step(m_watchdog, event);
        const QString found = session.violation();
        if (!found.isEmpty())
            return found;
    }
    session.close(m_watchdog);
    return {};
}

void TestMonkey::cleanupTestCase()
{
    qInstallMessageHandler(qtestHandler);
}

// A monkey that stops reaching part of the window would pass without testing it. The count
// is over every session, so those not run before (as when one seed is rerun) run here.
void TestMonkey::coveredEveryKindOfEvent()
{
    for (quint32 seed = 1; seed <= sessionCount; ++seed) {
        if (m_ranSeeds.contains(seed))
            continue;
        const QString found = runSession(seed);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
    QStringList expected { u"right-click on Panel2"_s,
                           u"right-click on Panel6"_s,
                           u"right-click on ListBox1"_s,
                           u"peek"_s,
                           u"typing"_s,
                           u"Enter in Edit1"_s,
                           u"narrowest window"_s,
                           u"Load, cancelled"_s,
                           u"refused start"_s,
                           u"write test ended"_s,
                           u"choice test ended"_s,
                           u"write statistics checked"_s,
                           u"choice statistics checked"_s };
    for (const char *name : MonkeySession::clickable())
        expected.append(u"click on "_s + QLatin1String(name));
    for (const QString &key : { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Return"_s, u"Space"_s })
        expected.append(u"key "_s + key);
    for (int page = 0; page < 4; ++page)
        expected.append(u"page %1"_s.arg(page));
    for (const GoodFile &file : goodFiles())
        expected.append(u"Load of "_s + file.name);
    for (const auto &bad : badFiles())
        expected.append(u"Load of "_s + bad.second);
    for (auto it = m_covered.cbegin(); it != m_covered.cend(); ++it)
        qInfo("%6d %s", it.value(), qPrintable(it.key()));
    QStringList missing;
    for (const QString &what : expected) {
        if (!m_covered.contains(what))
            missing.append(what);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"never happened: "_s + missing.join(u", "_s)));
}

// Creates the application object and runs the slots. The class with Q_OBJECT is defined in a
// source file, so moc's output has to be included after it.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
