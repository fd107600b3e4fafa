// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QThread>
#include <csignal>
#include <sys/types.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QLocale::Language)

// The speech-dispatcher engine the package recommends, where it is installed: Qt finds it and
// it has voices for the languages of the starter lists.
class TestSpeechd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hasVoices_data();
    void hasVoices();
    void acceptsAWord();

private:
    std::unique_ptr<QTextToSpeech> m_engine;
};

void TestSpeechd::initTestCase()
{
    if (!QTextToSpeech::availableEngines().contains(u"speechd"_s))
        QSKIP("qt6-speech-speechd-plugin is not installed");
    m_engine = std::make_unique<QTextToSpeech>(u"speechd"_s);
    QCOMPARE(m_engine->engine(), u"speechd"_s);
    QVERIFY2(m_engine->state() != QTextToSpeech::Error, qPrintable(m_engine->errorString()));
}

void TestSpeechd::hasVoices_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    QTest::newRow("German") << QLocale::German;
    QTest::newRow("French") << QLocale::French;
    QTest::newRow("Spanish") << QLocale::Spanish;
    QTest::newRow("Russian") << QLocale::Russian;
}

void TestSpeechd::hasVoices()
{
    QFETCH(QLocale::Language, language);
    const QList<QLocale> locales = m_engine->availableLocales();
    QVERIFY2(
        std::any_of(locales.cbegin(), locales.cend(),
                    [language](const QLocale &locale) { return locale.language() == language; }),
        "no voice: is speech-dispatcher-espeak-ng installed?");
}

void TestSpeechd::acceptsAWord()
{
    QSignalSpy errors(m_engine.get(), &QTextToSpeech::errorOccurred);
    m_engine->setLocale(QLocale(QLocale::German));
    m_engine->say(u"Hund"_s);
    // Without a sound device it may stay speaking; it must not fail.
    QTest::qWait(500);
    QCOMPARE(errors.size(), 0);
    QVERIFY2(m_engine->state() != QTextToSpeech::Error, qPrintable(m_engine->errorString()));
    m_engine->stop();
}

namespace {

// Whether the process runs with the given runtime folder: the daemon spawned for this test does,
// one the user started (whose pid a stale or shared pid file may name) does not.
bool runsIn(pid_t pid, const QString &runtimeFolder)
{
    QFile environment(u"/proc/%1/environ"_s.arg(pid));
    if (!environment.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = "XDG_RUNTIME_DIR=" + QFile::encodeName(runtimeFolder);
    const QList<QByteArray> variables = environment.readAll().split('\0');
    return variables.contains(wanted);
}

// Ends the daemon the engine started in runtimeFolder, which would otherwise outlive the test:
// it does not notice that its folder is gone and may not even heed SIGTERM. Any other process
// is left alone.
void endDaemon(const QString &runtimeFolder)
{
    QFile pidFile(runtimeFolder + u"/speech-dispatcher/pid/speech-dispatcher.pid"_s);
    if (!pidFile.open(QIODevice::ReadOnly))
        return;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toLong());
    if (pid <= 1 || !runsIn(pid, runtimeFolder))
        return;
    ::kill(pid, SIGTERM);
    QDeadlineTimer deadline(2000);
    while (::kill(pid, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(50);
    if (::kill(pid, 0) == 0)
        ::kill(pid, SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    // A daemon of its own, in a fresh folder: one left stuck by an earlier run would hang the
    // engine's start.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    int result = 0;
    {
        QCoreApplication app(argc, argv);
        TestSpeechd test;
        result = QTest::qExec(&test, argc, argv);
    }
    endDaemon(runtime.path());
    return result;
}
#include "tst_speechd.moc"
