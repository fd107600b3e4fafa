// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "files/memoryroom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// How much memory the process may still take, and the refusal of a file that needs more.
class TestMemoryRoom : public QObject
{
    Q_OBJECT

private slots:
    void takesTheLeastRoom_data();
    void takesTheLeastRoom();
    void readsItsOwnAddressSpaceLimit();
    void refusesWhatWillNotFit();
    void readsGroupFiles_data();
    void readsGroupFiles();
    void roundsMebibytesUp_data();
    void roundsMebibytesUp();
};

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

// Lowers the soft address-space limit for a scope; it can be raised back up to the hard one.
class AddressSpaceLimit
{
public:
    // Only the soft limit changes; the hard one stays as read, so the destructor needs no
    // privilege to restore the old value. The limit binds the whole process. Asking for more than
    // the hard limit fails, and isSet() is then false.
    explicit AddressSpaceLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(bytes);
        m_set = setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    // Runs also when a failing check returns early, so the tests after it do not inherit the
    // lowered limit.
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    // A copy would restore the old limit when it ends, while the first object is still meant to
    // hold the lower one.
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    // To be checked before anything relies on the limit: a test under a limit that was not set
    // would prove nothing.
    bool isSet() const { return m_set; }

private:
    rlimit m_saved {};
    bool m_set = false;
};

} // namespace

// A value of -1 means "not known", both in the facts and in the result. The room is the least of
// limit minus use for the address space, the same for the group, and the free memory.
void TestMemoryRoom::takesTheLeastRoom_data()
{
    QTest::addColumn<qint64>("addressSpaceLimit");
    QTest::addColumn<qint64>("addressSpaceUsed");
    QTest::addColumn<qint64>("groupLimit");
    QTest::addColumn<qint64>("groupUsed");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("room");

    // With no facts the room is unknown, -1, which differs from a room of 0.
    QTest::newRow("nothing known") << -1LL << -1LL << -1LL << -1LL << -1LL << -1LL;
    // A use without its limit says nothing, so the 500 and the 7 are passed over and the free 900
    // stands.
    QTest::newRow("only free memory") << -1LL << 500LL << -1LL << 7LL << 900LL << 900LL;
    // 1000 - 800 leaves 200, against 4900 in the group and 900 free.
    QTest::newRow("address space is least") << 1000LL << 800LL << 5000LL << 100LL << 900LL << 200LL;
    QTest::newRow("group is least") << 1000LL << 100LL << 5000LL << 4800LL << 900LL << 200LL;
    QTest::newRow("free memory is least") << 1000LL << 100LL << 5000LL << 100LL << 50LL << 50LL;
    // 1000 - 1200 is -200, which becomes 0: a negative room would look like an unknown one.
    QTest::newRow("over a limit already") << 1000LL << 1200LL << -1LL << -1LL << 900LL << 0LL;
    // An unknown use is taken as nothing used, so the whole limit of 300 counts.
    QTest::newRow("group use unknown") << -1LL << -1LL << 300LL << -1LL << 900LL << 300LL;
}

void TestMemoryRoom::takesTheLeastRoom()
{
    QFETCH(qint64, addressSpaceLimit);
    QFETCH(qint64, addressSpaceUsed);
    QFETCH(qint64, groupLimit);
    QFETCH(qint64, groupUsed);
    QFETCH(qint64, available);
    QFETCH(qint64, room);

    MemoryFacts facts;
    facts.addressSpaceLimit = addressSpaceLimit;
    facts.addressSpaceUsed = addressSpaceUsed;
    facts.groupLimit = groupLimit;
    facts.groupUsed = groupUsed;
    facts.available = available;
    QCOMPARE(memoryRoom(facts), room);
}

void TestMemoryRoom::readsItsOwnAddressSpaceLimit()
{
    const MemoryFacts before = MemoryFacts::ofThisProcess();
    QVERIFY(before.addressSpaceUsed > 0);
    QVERIFY(before.available > 0);

    // Reckoned from the present use, since a fixed figure could fall below what the process has
    // already mapped.
    const qint64 limit = before.addressSpaceUsed + 512 * mebibyte;
    const AddressSpaceLimit lowered(limit);
    QVERIFY(lowered.isSet());
    const MemoryFacts facts = MemoryFacts::ofThisProcess();
    QCOMPARE(facts.addressSpaceLimit, limit);
    const qint64 room = memoryRoom(facts);
    // The process may map more between the two readings, so up to 112 MiB of the 512 may be gone.
    // memoryRoom() takes the least of its sources, so the free memory and any group limit must
    // exceed 400 MiB as well.
    QVERIFY2(room > 400 * mebibyte && room <= 512 * mebibyte, qPrintable(QString::number(room)));
}

void TestMemoryRoom::refusesWhatWillNotFit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.dct"_s);
    {
        // The inner scope closes the file, which flushes it, and releases the block before the use
        // is measured below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ten bytes repeated 100,000 times make a block of 1,000,000; forty blocks hold 8,000,000
        // lines, the count expected at the end.
        const QByteArray block = QByteArray("word\nWort\n").repeated(100'000);
        for (int i = 0; i < 40; ++i) // 40 MB
            QCOMPARE(file.write(block), block.size());
    }

    const qint64 used = MemoryFacts::ofThisProcess().addressSpaceUsed;
    {
        // Reading takes about three times the file; here there is room for about one.
        const AddressSpaceLimit lowered(used + 48 * mebibyte);
        QVERIFY(lowered.isSet());
        // The 48 MiB left are 50,331,648 bytes: enough for the 40,000,000 of the file, but not for
        // the 120,000,000 or so that reading takes. The refusal must come back as an error while
        // the limit still holds.
        const DictionaryReadResult read = readDictionaryFile(path);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(read.list.isEmpty());
        // Both amounts depend on the machine and the moment, so only the words around them are
        // compared.
        QVERIFY2(read.error.startsWith(u"Cannot read file \""_s + path + u"\". It needs about "_s),
                 qPrintable(read.error));
        QVERIFY2(read.error.contains(u" MiB of memory, and only about "_s)
                     && read.error.endsWith(u" MiB are free."_s),
                 qPrintable(read.error));
    }
    // With room enough the same file reads.
    const DictionaryReadResult read = readDictionaryFile(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.count(), 8'000'000);
}

using GroupFiles = QMap<QString, QByteArray>; // path under the root: contents

// Each row is a small file tree under a made-up root, with the limit and the use expected from it;
// -1 means "not known" or "no limit".
void TestMemoryRoom::readsGroupFiles_data()
{
    QTest::addColumn<GroupFiles>("files");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("used");

    const QString self = u"proc/self/cgroup"_s;
    // The group's path from the "0::" line, placed under the mount point; the closing slash lets
    // file names be added directly.
    const QString v2 = u"sys/fs/cgroup/user.slice/glosso.scope/"_s;
    QTest::newRow("version 2") << GroupFiles { { self, "0::/user.slice/glosso.scope\n" },
                                               { v2 + u"memory.max"_s, "536870912\n" },
                                               { v2 + u"memory.current"_s, "1048576\n" } }
                               << 536870912LL << 1048576LL;
    // The word "max" is how version 2 says "no limit"; the use is read all the same.
    QTest::newRow("version 2 without a limit")
        << GroupFiles { { self, "0::/user.slice/glosso.scope\n" },
                        { v2 + u"memory.max"_s, "max\n" },
                        { v2 + u"memory.current"_s, "4096\n" } }
        << -1LL << 4096LL;
    // Inside a container the listed path may not exist under the mount, which then shows the
    // group's own files at its top. These files also lack the final newline.
    QTest::newRow("version 2, the path not under the mount")
        << GroupFiles { { self, "0::/kubepods/pod1/c1\n" },
                        { u"sys/fs/cgroup/memory.max"_s, "268435456" },
                        { u"sys/fs/cgroup/memory.current"_s, "8192" } }
        << 268435456LL << 8192LL;
    // The named systemd line must be passed over for the "0::" one, whose tree lies under
    // "unified" here.
    QTest::newRow("version 2 under unified, in a hybrid")
        << GroupFiles { { self, "1:name=systemd:/a\n0::/a\n" },
                        { u"sys/fs/cgroup/unified/a/memory.max"_s, "1000000\n" },
                        { u"sys/fs/cgroup/unified/a/memory.current"_s, "2000\n" } }
        << 1000000LL << 2000LL;
    QTest::newRow("version 1") << GroupFiles {
        { self, "12:pids:/a\n4:memory:/a\n1:name=systemd:/a\n" },
        { u"sys/fs/cgroup/memory/a/memory.limit_in_bytes"_s, "104857600\n" },
        { u"sys/fs/cgroup/memory/a/memory.usage_in_bytes"_s, "52428800\n" }
    } << 104857600LL << 52428800LL;
    // The controller field is a list split by commas, so "memory" has to be found inside
    // "cpu,memory"; its folder is still called "memory".
    QTest::newRow("version 1, memory among other controllers")
        << GroupFiles { { self, "3:cpu,memory:/b\n" },
                        { u"sys/fs/cgroup/memory/b/memory.limit_in_bytes"_s, "7340032\n" },
                        { u"sys/fs/cgroup/memory/b/memory.usage_in_bytes"_s, "1024\n" } }
        << 7340032LL << 1024LL;
    // Version 1 says "no limit" with the largest multiple of the page size.
    QTest::newRow("version 1 without a limit") << GroupFiles {
        { self, "4:memory:/a\n" },
        { u"sys/fs/cgroup/memory/a/memory.limit_in_bytes"_s, "9223372036854771712\n" },
        { u"sys/fs/cgroup/memory/a/memory.usage_in_bytes"_s, "300\n" }
    } << -1LL << 300LL;
    QTest::newRow("use unreadable")
        << GroupFiles { { self, "0::/g\n" }, { u"sys/fs/cgroup/g/memory.max"_s, "5000\n" } }
        << 5000LL << -1LL;
    // Text that is no number gives -1 and not 0, for a limit of 0 would leave no room for any
    // file.
    QTest::newRow("limit not a number")
        << GroupFiles { { self, "0::/g\n" },
                        { u"sys/fs/cgroup/g/memory.max"_s, "lots\n" },
                        { u"sys/fs/cgroup/g/memory.current"_s, "10\n" } }
        << -1LL << 10LL;
    // The limit file is there, but no line of the group file names the memory controller, so it
    // must not be used.
    QTest::newRow("no memory controller")
        << GroupFiles { { self, "5:cpu:/a\n" },
                        { u"sys/fs/cgroup/memory/a/memory.limit_in_bytes"_s, "1000\n" } }
        << -1LL << -1LL;
    QTest::newRow("no group files") << GroupFiles { { self, "0::/g\n" } } << -1LL << -1LL;
    QTest::newRow("nothing") << GroupFiles {} << -1LL << -1LL;
}

void TestMemoryRoom::readsGroupFiles()
{
    QFETCH(GroupFiles, files);
    QFETCH(qint64, limit);
    QFETCH(qint64, used);

    QTemporaryDir root;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        // Opening a file for writing does not create its folders, so they are made first.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Closed at the end of each pass, so all contents are on disk when groupLimitAndUse()
        // reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
    QCOMPARE(groupLimitAndUse(root.path()), std::pair(limit, used));
}

// Part of a mebibyte counts as a whole one, and anything below zero as 0.
void TestMemoryRoom::roundsMebibytesUp_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing") << 0LL << u"0 MiB"_s;
    QTest::newRow("below nothing") << -5LL << u"0 MiB"_s;
    QTest::newRow("one byte") << 1LL << u"1 MiB"_s;
    QTest::newRow("one mebibyte") << 1048576LL << u"1 MiB"_s;
    QTest::newRow("a byte more") << 1048577LL << u"2 MiB"_s;
    // 3 × 1,048,576 - 1 is 3,145,727, which rounds up to 3.
    QTest::newRow("a byte less than three") << 3145727LL << u"3 MiB"_s;
    QTest::newRow("a million bytes") << 1000000LL << u"1 MiB"_s;
    // This amount does not fit in 32 bits, and it is still given in MiB, with no larger unit.
    QTest::newRow("eight gibibytes") << 8589934592LL << u"8192 MiB"_s;
}

void TestMemoryRoom::roundsMebibytesUp()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(mebibyteText(bytes), text);
}

QTEST_GUILESS_MAIN(TestMemoryRoom)
#include "tst_memoryroom.moc"
