// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// 100 MB of short lines, written in blocks so that writing needs little memory; as pairs of
// lines, or tab-separated for a .tsv.
QString writeBigDictionary(const WorkingFolder &folder, const QString &name)
{
    const QByteArray pair = name.endsWith(u".tsv") ? "word\tWort\n"_ba : "word\nWort\n"_ba;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QByteArray block = pair.repeated(100'000);
    for (int i = 0; i < 100; ++i) {
        if (file.write(block) != block.size())
            return {};
    }
    return path;
}

const char *const groupVariable = "GLOSSO_MEMORY_LIMIT_GROUP";

// A memory cgroup made for the child and limited to 200 MiB, or why none can be made here.
struct LimitedGroup
{
    QString folder;
    QStringList whyNot;
};

QByteArray readSmall(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096).trimmed() : QByteArray();
}

// Makes a leaf group below the parent and limits it; empty with the reason added when that
// fails.
QString makeLeaf(const QString &parent, bool v1, QStringList &whyNot)
{
    const QString folder = parent + u"/glosso-test-%1"_s.arg(getpid());
    if (::mkdir(QFile::encodeName(folder).constData(), 0755) != 0) {
        whyNot.append(u"cannot make %1: %2"_s.arg(folder, QString::fromLocal8Bit(strerror(errno))));
        return {};
    }
    const QString limitName = v1 ? u"memory.limit_in_bytes"_s : u"memory.max"_s;
    QFile limit(folder + u'/' + limitName);
    if (limit.open(QIODevice::WriteOnly) && limit.write(QByteArray::number(200 * mebibyte)) > 0
        && limit.flush())
        return folder;
    whyNot.append(u"cannot limit %1: %2"_s.arg(limit.fileName(), limit.errorString()));
    QDir().rmdir(folder);
    return {};
}

// Version 1 limits any group of the memory controller. Version 2 gives a group a memory.max
// only when its parent lets its children have one, which a group holding processes (such as a
// login session's) cannot: the leaf goes below the nearest group above that does, which is
// the root on a stock system.
LimitedGroup makeLimitedGroup()
{
    LimitedGroup group;
    const QByteArray own = readSmall(u"/proc/self/cgroup"_s);
    if (own.isEmpty())
        group.whyNot.append(u"cannot read /proc/self/cgroup"_s);
    for (const QByteArray &line : own.split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() != 3)
            continue;
        const bool v1 = fields.at(1).split(',').contains("memory");
        if (!v1 && !fields.at(1).isEmpty())
            continue;
        const QString path = QString::fromUtf8(fields.at(2));
        if (v1) {
            group.folder = makeLeaf(u"/sys/fs/cgroup/memory"_s + path, true, group.whyNot);
        } else {
            for (const QString &mount : { u"/sys/fs/cgroup"_s, u"/sys/fs/cgroup/unified"_s }) {
                if (!QFile::exists(mount + u"/cgroup.controllers"_s))
                    continue;
                QString parent = QDir::cleanPath(mount + path);
                while (!readSmall(parent + u"/cgroup.subtree_control"_s)
                            .split(' ')
                            .contains("memory")) {
                    if (parent == mount) {
                        group.whyNot.append(u"no group of %1 from %2 up lets its children limit "
                                            "memory"_s.arg(mount, path));
                        parent.clear();
                        break;
                    }
                    parent = QFileInfo(parent).path();
                }
                if (!parent.isEmpty())
                    group.folder = makeLeaf(parent, false, group.whyNot);
                if (!group.folder.isEmpty())
                    break;
            }
        }
        if (!group.folder.isEmpty())
            return group;
    }
    return group;
}

// Charges start when the process moves in, so the group's limit leaves room for the window's
// own work, not for reading the big file.
bool joinGroup(const QString &folder)
{
    QFile procs(folder + u"/cgroup.procs"_s);
    return procs.open(QIODevice::WriteOnly) && procs.write(QByteArray::number(getpid())) > 0
        && procs.flush();
}

int fail(const QString &why)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(why));
    return 1;
}

// The child's side: "load" refuses a Load, "start" the default dictionary at start-up, both
// under an address-space limit; "group" refuses a Load under a cgroup's limit; "import" refuses
// the Load of a tab-separated file under an address-space limit.
int runScenario(int argc, char **argv, const QByteArray &scenario)
{
    QApplication app(argc, argv);
    const QStringList small { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };
    const WorkingFolder folder(small);
    const QString big = writeBigDictionary(folder,
                                           scenario == "start"        ? u"Res/dic.dct"_s
                                               : scenario == "import" ? u"big.tsv"_s
                                                                      : u"big.dct"_s);
    if (big.isEmpty())
        return fail(u"cannot write the big dictionary"_s);
    FakeUiServices ui;

    if (scenario == "start") {
        if (!limitAddressSpace())
            return fail(u"cannot limit the address space"_s);
        TForm1 form(ui, QRandomGenerator(1), folder.startup());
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

    TForm1 form(ui, QRandomGenerator(1), folder.startup());
    ui.errors.clear(); // the missing icon
    if (scenario == "group") {
        if (!joinGroup(qEnvironmentVariable(groupVariable)))
            return fail(u"cannot join the cgroup"_s);
    } else if (!limitAddressSpace()) {
        return fail(u"cannot limit the address space"_s);
    }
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
    QTest::newRow("Load of a tab-separated file") << "import"_ba;
    // Past a cgroup's limit the kernel kills the process: only refusing first can pass.
    QTest::newRow("Load in a cgroup") << "group"_ba;
}

void TestMemoryLimit::refusesWhatWillNotFit()
{
    QFETCH(QByteArray, scenario);
    QString group;
    if (scenario == "group") {
        const LimitedGroup made = makeLimitedGroup();
        if (made.folder.isEmpty()) {
            const QString why = u"no memory cgroup can be made here: "_s + made.whyNot.join(u"; ");
            QSKIP(qPrintable(why));
        }
        group = made.folder;
    }
    const auto removeGroup = qScopeGuard([&group] {
        if (!group.isEmpty())
            QDir().rmdir(group);
    });
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(groupVariable), group);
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
