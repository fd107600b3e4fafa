// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/effectivity.h"
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "encodeddictionaries.h"
#include "unprivilegedfileaccess.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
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

class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void decodesEncodings_data();
    void decodesEncodings();
    void buildsPairs_data();
    void buildsPairs();
    void pairsOutliveTheirList();
    void readsFile();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void readsFileInChunksWhenNotMappable();
    void keepsTheMemoryEstimated();
    void invertsList_data();
    void invertsList();
    void findsPairsAsking_data();
    void findsPairsAsking();
    void findsPairsAskingInABigList_data();
    void findsPairsAskingInABigList();
    void ratesEffectivity_data();
    void ratesEffectivity();

private:
    static QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        return ::writeFile(dir.filePath(name), bytes);
    }
};

void TestDictionary::parsesLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QStringList abcd { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    QTest::newRow("CR LF") << "a\r\nb\r\nc\r\nd\r\n"_ba << abcd;
    QTest::newRow("LF") << "a\nb\nc\nd\n"_ba << abcd;
    QTest::newRow("CR") << "a\rb\rc\rd\r"_ba << abcd;
    QTest::newRow("no end after the last line") << "a\r\nb\r\nc\r\nd"_ba << abcd;
    QTest::newRow("mixed ends") << "a\rb\nc\r\nd"_ba << abcd;
    QTest::newRow("LF CR is two ends") << "a\n\rb"_ba << QStringList { u"a"_s, u""_s, u"b"_s };
    QTest::newRow("trailing empty line")
        << "a\r\nb\r\nc\r\nd\r\n\r\n"_ba << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u""_s };
    QTest::newRow("empty lines are lines") << "\n\nx\n"_ba << QStringList { u""_s, u""_s, u"x"_s };
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("spaces kept") << " cat \n\tKatze"_ba << QStringList { u" cat "_s, u"\tKatze"_s };
    QTest::newRow("NUL ends the text") << "a\nb\0c\nd"_ba << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("NUL first") << "\0a\nb"_ba << QStringList();
    QTest::newRow("UTF-8 mark dropped") << "\xEF\xBB\xBF"
                                           "dog\nHund"_ba
                                        << QStringList { u"dog"_s, u"Hund"_s };
    QTest::newRow("UTF-8 kept") << "Gr\xC3\xB6\xC3\x9F\x65\nsize"_ba
                                << QStringList { u"Größe"_s, u"size"_s };
    QTest::newRow("invalid UTF-8 read as Windows-1252")
        << "Gr\xF6\xDF\x65\n\x80 5"_ba << QStringList { u"Größe"_s, u"€ 5"_s };
    QTest::newRow("markup is text")
        << "<b>x</b>\nrock & roll"_ba << QStringList { u"<b>x</b>"_s, u"rock & roll"_s };
}

void TestDictionary::parsesLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(parseDictionaryBytes(bytes).lines(), lines);
    // The count taken before decoding sizes the line starts and the memory check: never
    // fewer lines than there are, and at most the one after a final line end more (or, past a
    // NUL, the lines it cuts off).
    const qsizetype counted = DictionaryList::countLines(bytes);
    QVERIFY2(counted >= lines.size(), qPrintable(QString::number(counted)));
    if (!bytes.contains('\0'))
        QVERIFY2(counted <= lines.size() + 1, qPrintable(QString::number(counted)));
}

namespace {

QByteArray utf16(const QString &text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

void TestDictionary::decodesEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");

    for (const EncodedDictionary &dictionary : encodedDictionaries())
        QTest::newRow(dictionary.name.constData())
            << dictionary.bytes << dictionary.lines.join(u"\r\n"_s) << dictionary.encoding;
    QTest::newRow("UTF-16 NUL ends the text")
        << utf16(u"a\nb\0c\nd"_s, QStringEncoder::Utf16LE) << u"a\nb"_s << u"UTF-16 LE"_s;
}

void TestDictionary::decodesEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, encoding);

    QString detected;
    QCOMPARE(decodeDictionaryBytes(bytes, &detected), text);
    QCOMPARE(detected.toUpper(), encoding.toUpper());
}

void TestDictionary::buildsPairs_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pairCount");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one unpaired line") << 1 << 0;
    QTest::newRow("four") << 4 << 2;
    QTest::newRow("five") << 5 << 2;
    QTest::newRow("three hundred") << 300 << 150;
}

void TestDictionary::buildsPairs()
{
    QFETCH(int, lineCount);
    QFETCH(int, pairCount);

    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(u"line %1"_s.arg(i));
    const qstlist pairs = BuildPairs(DictionaryList::fromText(lines.join(u'\n')));

    QCOMPARE(pairs.size(), pairCount);
    for (int k = 0; k < pairCount; ++k) {
        QCOMPARE(pairs.at(k).question().toString(), lines.at(2 * k));
        QCOMPARE(pairs.at(k).answer().toString(), lines.at(2 * k + 1));
    }
}

void TestDictionary::pairsOutliveTheirList()
{
    // Built at run time so that the text lives on the heap, where the sanitizer watches it.
    qstlist pairs;
    {
        const DictionaryList list = DictionaryList::fromText(u"dog\nHund\ncat\n"_s + u"Katze"_s);
        pairs = BuildPairs(list);
    }
    const qstlist kept = pairs;
    pairs = BuildPairs(DictionaryList::fromText(u"Maus\nmouse"_s));
    QCOMPARE(kept.at(1).question(), u"cat"_s);
    QCOMPARE(kept.at(1).answer(), u"Katze"_s);
    QCOMPARE(pairs.at(0).answer(), u"mouse"_s);
}

void TestDictionary::readsFile()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"words.dct"_s, "dog\r\nHund\r\ncat\r\nKatze\r\n"_ba);
    const QDateTime modified = QFileInfo(path).lastModified();

    const DictionaryReadResult result = ReadDictionaryFile(path);

    QVERIFY(result.error.isEmpty());
    QCOMPARE(result.format.encoding, u"UTF-8"_s);
    QCOMPARE(result.list.lines(), (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void TestDictionary::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << u"missing"_s << u"No such file or directory"_s;
    QTest::newRow("folder") << u"folder"_s << u"It is a folder"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
    QTest::newRow("device") << u"device"_s << u"not a regular file"_s;
    QTest::newRow("no permission") << u"unreadable"_s << u"Permission denied"_s;
}

void TestDictionary::refusesWhatCannotBeRead()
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
    const DictionaryReadResult result = ReadDictionaryFile(path);

    QVERIFY(result.list.isEmpty());
    QVERIFY2(result.error.contains(u'"' + QFileInfo(path).absoluteFilePath() + u'"'),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(reason, Qt::CaseInsensitive), qPrintable(result.error));
}

void TestDictionary::readsFileInChunksWhenNotMappable()
{
    // An empty file cannot be mapped and goes the reading way.
    QTemporaryDir dir;
    const DictionaryReadResult result = ReadDictionaryFile(writeFile(dir, u"empty.dct"_s, {}));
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

    const DictionaryReadResult attribute = ReadDictionaryFile(path);
    QVERIFY2(attribute.error.isEmpty(), qPrintable(attribute.error));
    QCOMPARE(attribute.list.lines(), lines);
}

void TestDictionary::keepsTheMemoryEstimated()
{
    // Short words, so that the line starts and the indexes weigh as much as the text.
    constexpr int pairs = 100'000;
    QByteArray bytes;
    for (int i = 0; i < pairs; ++i)
        bytes += "w" + QByteArray::number(i) + "\nv" + QByteArray::number(i) + '\n';
    QTemporaryDir dir;
    const QString path = writeFile(dir, u"words.dct"_s, bytes);

    const qint64 before = heapInUse();
    DictionaryReadResult read = ReadDictionaryFile(path);
    const qstlist indexed = BuildPairs(read.list);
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

void TestDictionary::invertsList_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("inverted");

    QTest::newRow("two pairs") << QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }
                               << QStringList { u"Hund"_s, u"dog"_s, u"Katze"_s, u"cat"_s };
    QTest::newRow("unpaired last line dropped")
        << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s }
        << QStringList { u"2"_s, u"1"_s, u"4"_s, u"3"_s };
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("empty lines swap too")
        << QStringList { u""_s, u"x"_s } << QStringList { u"x"_s, u""_s };
}

void TestDictionary::invertsList()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, inverted);

    const DictionaryList list = DictionaryList::fromText(lines.join(u'\n'));
    const DictionaryList once = list.inverted();
    QCOMPARE(once.lines(), inverted);
    QCOMPARE(once.inverted().lines(), lines.mid(0, lines.size() - lines.size() % 2));

    const qstlist pairs = BuildPairs(once);
    if (!pairs.isEmpty()) {
        QCOMPARE(pairs.at(0).question().toString(), inverted.at(0));
        QCOMPARE(pairs.at(0).answer().toString(), inverted.at(1));
    }
}

void TestDictionary::findsPairsAsking_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<qsizetype>>("pairs");

    const QStringList dogs { u"Hund"_s,  u"dog"_s,  u"Katze"_s, u"cat"_s, u"Hund"_s,
                             u"hound"_s, u"hund"_s, u"dog"_s,   u"Hund"_s };
    QTest::newRow("one pair") << dogs << false << u"Katze"_s << QList<qsizetype> { 1 };
    QTest::newRow("several, exact in case")
        << dogs << false << u"Hund"_s << QList<qsizetype> { 0, 2 };
    QTest::newRow("none") << dogs << false << u"dog"_s << QList<qsizetype>();
    QTest::newRow("an answer is no question") << dogs << false << u"cat"_s << QList<qsizetype>();
    QTest::newRow("inverted: by the former answers")
        << dogs << true << u"dog"_s << QList<qsizetype> { 0, 3 };
    QTest::newRow("inverted: the former questions are answers")
        << dogs << true << u"Hund"_s << QList<qsizetype>();
    QTest::newRow("empty texts") << QStringList { u""_s, u"x"_s, u""_s, u"y"_s } << false << u""_s
                                 << QList<qsizetype> { 0, 1 };
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QString::number(i % 500) << QString::number(i);
    QTest::newRow("many") << many << false << u"7"_s << QList<qsizetype> { 7, 507, 1007, 1507 };
}

void TestDictionary::findsPairsAsking()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, inverted);
    QFETCH(QString, question);
    QFETCH(QList<qsizetype>, pairs);

    const qstlist built = BuildPairs(DictionaryList::fromText(lines.join(u'\n')));
    const qstlist searched = inverted ? built.inverted() : built;
    QList<qsizetype> found;
    searched.forEachPairAsking(question, [&found](qsizetype pair) { found.append(pair); });
    QCOMPARE(found, pairs);
    for (const qsizetype pair : found)
        QCOMPARE(searched.question(pair), question);
}

void TestDictionary::findsPairsAskingInABigList_data()
{
    // Enough pairs that the index sorts buckets within buckets, and texts shared by many.
    QTest::addColumn<int>("pairCount");
    QTest::addColumn<int>("textCount");
    QTest::newRow("every question once") << 200'000 << 200'000;
    QTest::newRow("seven questions") << 100'000 << 7;
    QTest::newRow("one question") << 20'000 << 1;
}

void TestDictionary::findsPairsAskingInABigList()
{
    QFETCH(int, pairCount);
    QFETCH(int, textCount);

    // Pair p asks the number p % textCount and answers p.
    QString text;
    for (int pair = 0; pair < pairCount; ++pair)
        text += QString::number(pair % textCount) + u'\n' + QString::number(pair) + u'\n';
    const qstlist pairs = BuildPairs(DictionaryList::fromText(text));
    QCOMPARE(pairs.size(), pairCount);

    const int step = qMax(1, textCount / 1000);
    for (int asked = 0; asked < textCount; asked += step) {
        QList<qsizetype> expected;
        for (qsizetype pair = asked; pair < pairCount; pair += textCount)
            expected.append(pair);
        QList<qsizetype> found;
        pairs.forEachPairAsking(QString::number(asked),
                                [&found](qsizetype pair) { found.append(pair); });
        QCOMPARE(found, expected);
    }
    bool foundMissing = false;
    pairs.forEachPairAsking(u"missing"_s, [&foundMissing](qsizetype) { foundMissing = true; });
    QVERIFY(!foundMissing);
}

void TestDictionary::ratesEffectivity_data()
{
    QTest::addColumn<qsizetype>("pairs");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << qsizetype(0) << 100 << u"Effectivity: High"_s;
    QTest::newRow("5") << qsizetype(5) << 95 << u"Effectivity: High"_s;
    // Twenty pairs is what the Help text recommends: still high.
    QTest::newRow("20") << qsizetype(20) << 80 << u"Effectivity: High"_s;
    QTest::newRow("21") << qsizetype(21) << 79 << u"Effectivity: High"_s;
    QTest::newRow("39") << qsizetype(39) << 61 << u"Effectivity: High"_s;
    QTest::newRow("40") << qsizetype(40) << 60 << u"Effectivity: Low"_s;
    QTest::newRow("100") << qsizetype(100) << 0 << u"Effectivity: Low"_s;
    QTest::newRow("125") << qsizetype(125) << 0 << u"Effectivity: Low"_s;
    QTest::newRow("a million") << qsizetype(1'000'000) << 0 << u"Effectivity: Low"_s;
}

void TestDictionary::ratesEffectivity()
{
    QFETCH(qsizetype, pairs);
    QFETCH(int, progress);
    QFETCH(QString, text);

    const EffectivityRating rating = RateEffectivity(pairs);
    QCOMPARE(rating.progress, progress);
    QCOMPARE(rating.text, text);
}

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
