// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "unprivilegedfileaccess.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer's own count; GCC ships the runtime but not the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The bytes of the heap in use, mapped blocks included.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace

// A dictionary file read from disk: what it holds, what refuses to be read, and the memory
// the read list takes.
class TestDictionaryReading : public QObject
{
    Q_OBJECT

private slots:
    void readsFile();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void readsFileInChunksWhenNotMappable();
    void keepsTheMemoryEstimated();

private:
    static QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        return ::writeFile(dir.filePath(name), bytes);
    }
};

void TestDictionaryReading::readsFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"words.dct"_s, "dog\r\nHund\r\ncat\r\nKatze\r\n"_ba);
    const QDateTime modified = QFileInfo(path).lastModified();

    const DictionaryReadResult result = readDictionaryFile(path);

    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.format.encoding, u"UTF-8"_s);
    QCOMPARE(result.list.lines(), (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void TestDictionaryReading::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << u"missing"_s << u"No such file or directory"_s;
    QTest::newRow("folder") << u"folder"_s << u"It is a folder"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
    QTest::newRow("device") << u"device"_s << u"not a regular file"_s;
    QTest::newRow("no permission") << u"unreadable"_s << u"Permission denied"_s;
}

void TestDictionaryReading::refusesWhatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QString path = dir.filePath(kind);
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(kind));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        path = u"/dev/null"_s;
    else if (kind == u"unreadable") {
        writeFile(dir, kind, "a\nb\n"_ba);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    // Read as an ordinary user, so that the permission binds also as root.
    QVERIFY(UnprivilegedFileAccess::openFolder(dir.path()));
    const UnprivilegedFileAccess access;
    QVERIFY(access.binds());
    const DictionaryReadResult result = readDictionaryFile(path);

    QVERIFY(result.list.isEmpty());
    QVERIFY2(result.error.contains(u'"' + QFileInfo(path).absoluteFilePath() + u'"'),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(reason, Qt::CaseInsensitive), qPrintable(result.error));
}

void TestDictionaryReading::readsFileInChunksWhenNotMappable()
{
    // An empty file cannot be mapped and goes the reading way.
    QTemporaryDir dir;
    const DictionaryReadResult result = readDictionaryFile(writeFile(dir, u"empty.dct"_s, {}));
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QVERIFY(result.list.isEmpty());

    // Nor can a kernel attribute file, which claims a page's size and holds one short line.
    const QString path = u"/sys/devices/system/cpu/online"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("no /sys/devices/system/cpu/online to read");
    QVERIFY(file.size() > 0);
    if (file.map(0, file.size()))
        QSKIP("this kernel maps /sys/devices/system/cpu/online");
    std::ifstream stream(QFile::encodeName(path).toStdString());
    std::string line;
    QStringList lines;
    while (std::getline(stream, line))
        lines.append(QString::fromStdString(line));
    QCOMPARE(lines.size(), 1);

    const DictionaryReadResult attribute = readDictionaryFile(path);
    QVERIFY2(attribute.error.isEmpty(), qPrintable(attribute.error));
    QCOMPARE(attribute.list.lines(), lines);
}

void TestDictionaryReading::keepsTheMemoryEstimated()
{
    // Short words, so that the line starts and the indexes weigh as much as the text.
    constexpr int pairs = 100'000;
    QByteArray bytes;
    for (int i = 0; i < pairs; ++i)
        bytes += "w" + QByteArray::number(i) + "\nv" + QByteArray::number(i) + '\n';
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"words.dct"_s, bytes);

    const qint64 before = heapInUse();
    DictionaryReadResult read = readDictionaryFile(path);
    const PairList indexed = buildPairs(read.list);
    const qint64 kept = heapInUse() - before;
    QCOMPARE(read.list.count(), 2 * pairs);
    QCOMPARE(indexed.size(), pairs);

    // One character a byte here. The allocator's own headers and the encoding's name come on
    // top, a few kilobytes that the reading's margin covers; a structure the estimate missed
    // would add megabytes.
    const qint64 estimate = dictionaryMemory(bytes.size(), 2 * pairs);
    const QString figures = u"%1 bytes kept, %2 estimated"_s.arg(kept).arg(estimate);
    QVERIFY2(kept <= estimate + 64 * 1024, qPrintable(figures));
    QVERIFY2(kept >= estimate - estimate / 20, qPrintable(figures));
}

QTEST_GUILESS_MAIN(TestDictionaryReading)
#include "tst_dictionaryreading.moc"
