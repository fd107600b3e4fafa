// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"
#include "fakeuiservices.h"
#include "tform1.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// The window under an address-space limit, in a child process of its own so that a crash is a
// failed test rather than a lost run: a dictionary that cannot fit is refused with one box,
// the previous list stays and a test still begins.
class TestMemoryLimit : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatWillNotFit_data();
    void refusesWhatWillNotFit();
};

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
const char *const scenarioVariable = "GLOSSO_MEMORY_LIMIT_SCENARIO";

qint64 virtualSize()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoll(line.substr(7)) * 1024;
    }
    return -1;
}

// Room for the window's own work, not for reading the big file (about three times its size).
bool limitAddressSpace()
{
    rlimit limit {};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(virtualSize() + 160 * mebibyte);
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

// 100 MB of short lines, written in blocks so that writing needs little memory.
QString writeBigDictionary(const WorkingFolder &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QByteArray block = QByteArray("word\nWort\n").repeated(100'000);
    for (int i = 0; i < 100; ++i) {
        if (file.write(block) != block.size())
            return {};
    }
    return path;
}

int fail(const QString &why)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(why));
    return 1;
}

// The child's side: "load" refuses a Load, "start" the default dictionary at start-up.
int runScenario(int argc, char **argv, const QByteArray &scenario)
{
    QApplication app(argc, argv);
    const QStringList small { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };
    const WorkingFolder folder(small);
    const WorkingDirectory cwd = folder.enter();
    const QString big
        = writeBigDictionary(folder, scenario == "start" ? u"Res/dic.dct"_s : u"big.dct"_s);
    if (big.isEmpty())
        return fail(u"cannot write the big dictionary"_s);
    FakeUiServices ui;

    if (scenario == "start") {
        if (!limitAddressSpace())
            return fail(u"cannot limit the address space"_s);
        TForm1 form(ui, QRandomGenerator(1));
        // The icon is missing too: one box names both.
        if (ui.errors.size() != 1 || !ui.errors.constFirst().contains(u"It needs about "_s)
            || !ui.errors.constFirst().contains(u'"' + big + u'"'))
            return fail(u"start-up boxes: "_s + ui.errors.join(u" | "));
        if (WindowState::of(form).rowCount != 0)
            return fail(u"the refused dictionary shows"_s);
        control<QToolButton>(form, "SpeedButton1")->click();
        if (ui.messages != QStringList { u"The dictionary has no word pairs."_s })
            return fail(u"messages: "_s + ui.messages.join(u" | "));
        return 0;
    }

    TForm1 form(ui, QRandomGenerator(1));
    ui.errors.clear(); // the missing icon
    if (!limitAddressSpace())
        return fail(u"cannot limit the address space"_s);
    const WindowState before = WindowState::of(form);
    ui.fileAnswers.append(big);
    control<QPushButton>(form, "Button8")->click();
    if (ui.errors.size() != 1 || !ui.errors.constFirst().contains(u'"' + big + u'"')
        || !ui.errors.constFirst().contains(u"It needs about "_s)
        || !ui.errors.constFirst().endsWith(u" MiB are free."_s))
        return fail(u"Load boxes: "_s + ui.errors.join(u" | "));
    if (!(WindowState::of(form) == before))
        return fail(u"the window changed: "_s + WindowState::of(form).toString());

    control<QToolButton>(form, "SpeedButton1")->click();
    const QString question = control<QLabel>(form, "Panel2")->text();
    if (question != u"dog" && question != u"cat")
        return fail(u"the write test asks "_s + question);

    // A file that fits still loads under the same limit.
    ui.fileAnswers.append(folder.writeLines(u"sun.dct"_s, { u"sun"_s, u"Sonne"_s }));
    control<QPushButton>(form, "Button8")->click();
    if (WindowState::of(form).rows != QStringList { u"sun"_s, u"Sonne"_s })
        return fail(u"a small file did not load: "_s + ui.errors.join(u" | "));
    return 0;
}

} // namespace

void TestMemoryLimit::refusesWhatWillNotFit_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::newRow("Load") << "load"_ba;
    QTest::newRow("start-up") << "start"_ba;
}

void TestMemoryLimit::refusesWhatWillNotFit()
{
    QFETCH(QByteArray, scenario);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(scenarioVariable), QString::fromLatin1(scenario));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120'000));
    const QByteArray output = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(child.exitCode() == 0, output.constData());
}

int main(int argc, char *argv[])
{
    const QByteArray scenario = qgetenv(scenarioVariable);
    if (!scenario.isEmpty())
        return runScenario(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestMemoryLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memorylimit.moc"
