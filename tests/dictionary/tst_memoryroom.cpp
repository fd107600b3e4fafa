// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaryfile.h"
#include "memoryroom.h"

#include <QFile>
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
};

namespace {

constexpr qint64 mebibyte = 1024 * 1024;

// Lowers the soft address-space limit for a scope; it can be raised back up to the hard one.
class AddressSpaceLimit
{
public:
    // Only the soft limit changes: the copy keeps the saved hard limit, so the destructor may
    // raise the soft one again without privileges.
    explicit AddressSpaceLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(bytes);
        m_set = setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    // Runs also when a failed QVERIFY returns early from the test, so the lowered limit does not
    // reach the tests after it.
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    // A copy would restore the limit when it is destroyed, while the first object's scope still
    // counts on the lowered one.
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_saved {};
    bool m_set = false;
};

} // namespace

// In the facts and in the result -1 stands for unknown. Each limit leaves its limit minus its use,
// and the smallest known figure is the room.
void TestMemoryRoom::takesTheLeastRoom_data()
{
    QTest::addColumn<qint64>("addressSpaceLimit");
    QTest::addColumn<qint64>("addressSpaceUsed");
    QTest::addColumn<qint64>("groupLimit");
    QTest::addColumn<qint64>("groupUsed");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("room");

    QTest::newRow("nothing known") << -1LL << -1LL << -1LL << -1LL << -1LL << -1LL;
    // A use without its limit says nothing: the 500 and the 7 are passed over and the free 900
    // remains.
    QTest::newRow("only free memory") << -1LL << 500LL << -1LL << 7LL << 900LL << 900LL;
    // 1000 - 800 leaves 200, less than the group's 5000 - 100 = 4900 and the 900 available.
    QTest::newRow("address space is least") << 1000LL << 800LL << 5000LL << 100LL << 900LL << 200LL;
    QTest::newRow("group is least") << 1000LL << 100LL << 5000LL << 4800LL << 900LL << 200LL;
    QTest::newRow("free memory is least") << 1000LL << 100LL << 5000LL << 100LL << 50LL << 50LL;
    // 1000 - 1200 would be -200; the room stops at 0, which also keeps it apart from the -1 for
    // unknown.
    QTest::newRow("over a limit already") << 1000LL << 1200LL << -1LL << -1LL << 900LL << 0LL;
    // A limit whose use is unknown counts in full, so 300 is the room rather than 900.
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

    // Set relative to the present use, since a fixed limit could lie below what the process has
    // already mapped.
    const qint64 limit = before.addressSpaceUsed + 512 * mebibyte;
    const AddressSpaceLimit lowered(limit);
    QVERIFY(lowered.isSet());
    const MemoryFacts facts = MemoryFacts::ofThisProcess();
    QCOMPARE(facts.addressSpaceLimit, limit);
    const qint64 room = memoryRoom(facts);
    // The room can fall somewhat short of 512 MiB, as the process may map more between the two
    // readings. The test also needs over 400 MiB left by the other facts.
    QVERIFY2(room > 400 * mebibyte && room <= 512 * mebibyte, qPrintable(QString::number(room)));
}

void TestMemoryRoom::refusesWhatWillNotFit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.dct"_s);
    {
        // The inner scope closes the file, which writes out what is still buffered before its size
        // matters below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 10 bytes and two lines a pair: a block is 1,000,000 bytes and 200,000 lines.
        const QByteArray block = QByteArray("word\nWort\n").repeated(100'000);
        for (int i = 0; i < 40; ++i) // 40 MB
            QCOMPARE(file.write(block), block.size());
    }

    const qint64 used = MemoryFacts::ofThisProcess().addressSpaceUsed;
    {
        // Reading takes about three times the file; here there is room for about one.
        const AddressSpaceLimit lowered(used + 48 * mebibyte);
        QVERIFY(lowered.isSet());
        const DictionaryReadResult read = ReadDictionaryFile(path);
        QVERIFY(!read.error.isEmpty());
        QVERIFY(read.list.isEmpty());
        QVERIFY2(read.error.startsWith(u"Cannot read file \""_s + path + u"\". It needs about "_s),
                 qPrintable(read.error));
        QVERIFY2(read.error.contains(u" MiB of memory, and only about "_s)
                     && read.error.endsWith(u" MiB are free."_s),
                 qPrintable(read.error));
    }
    // With room enough the same file reads.
    const DictionaryReadResult read = ReadDictionaryFile(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // 40 blocks of 200,000 lines; the lowered limit ended with the scope above.
    QCOMPARE(read.list.count(), 8'000'000);
}

QTEST_GUILESS_MAIN(TestMemoryRoom)
#include "tst_memoryroom.moc"
