// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/dictionaryfile.h"
#include "files/filesizelimit.h"
#include "files/safesave.h"
#include "loweredfilesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Pairs = QList<std::pair<QString, QString>>;

// Turning pairs into each kind's bytes and writing them so that nothing is ever lost.
class TestPairSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keepsTheFormItWasReadIn_data();
    void keepsTheFormItWasReadIn();
    void roundTrips_data();
    void roundTrips();
    void writesFieldsAsTheirReaderTakesThem_data();
    void writesFieldsAsTheirReaderTakesThem();
    void findsCharactersTheCodePageLacks();
    void replacesKeepingPermissions();
    void replacesTheTargetOfALink();
    void failsLeavingTheOldFile_data();
    void failsLeavingTheOldFile();

private:
    // Destroying a QTemporaryDir deletes its folder, so each new one that init() puts here also
    // clears away what the row before it wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Rows from pairs, as typed into the editor.
PairRows rowsOf(const Pairs &pairs)
{
    PairRows rows;
    for (const auto &[question, answer] : pairs) {
        PairRows::Row row;
        row.question = rows.cellFor(question);
        row.answer = rows.cellFor(answer);
        rows.insert(rows.count(), { row });
    }
    return rows;
}

Pairs pairsOf(const PairRows &rows)
{
    Pairs pairs;
    for (qsizetype row = 0; row < rows.count(); ++row)
        pairs.append({ rows.text(row, 0).toString(), rows.text(row, 1).toString() });
    return pairs;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a text that none of the tests writes, so it cannot pass for an
    // empty file or for the expected words.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Writes the bytes as they are, with no text mode that could change line ends. A failed check
// returns from this helper only: the row is marked as failed, but the caller runs on. The file is
// flushed and closed as it goes out of scope, so the path can be read right after the call.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Each of these but the last holds something a kind could spoil: separators, quotes, a tab, outer
// spaces, other scripts, combining accents that must not be composed, an empty side. A plain pair
// follows the half-empty ones, so that if an empty line were skipped in a .dct, the questions and
// answers after it would pair up wrongly and show it.
const Pairs awkwardPairs {
    { u"dog, cat; cow"_s, u"Hund, Katze; Kuh"_s },
    { u"\"quoted\" word"_s, u"say \"hi\""_s },
    { u"tab\there"_s, u"  leading spaces"_s },
    { u"trailing "_s, u"Ελληνικά"_s },
    { u"русский язык"_s, u"e\u0301te\u0301 (combining)"_s },
    { u"日本語"_s, QString() },
    { QString(), u"no question"_s },
    { u"last"_s, u"pair"_s },
};

// The awkward pairs as Load reads them back from a .csv: trimmed, rows without a question or
// an answer left out.
const Pairs awkwardFromCsv {
    { u"dog, cat; cow"_s, u"Hund, Katze; Kuh"_s },
    { u"\"quoted\" word"_s, u"say \"hi\""_s },
    { u"tab\there"_s, u"leading spaces"_s },
    { u"trailing"_s, u"Ελληνικά"_s },
    { u"русский язык"_s, u"e\u0301te\u0301 (combining)"_s },
    { u"last"_s, u"pair"_s },
};

// And from a .tsv, which holds no tab within a field.
Pairs awkwardFromTsv()
{
    Pairs pairs = awkwardFromCsv;
    // Index 2 is the pair with the tab, so this line depends on the order of awkwardFromCsv.
    pairs[2].first = u"tab here"_s;
    return pairs;
}

} // namespace

// QTest runs this before each test function and, where there is data, before each row, so no row
// sees the files of another.
void TestPairSaving::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPairSaving::keepsTheFormItWasReadIn_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("UTF-8, LF") << QByteArray("dog\nHund\ncat\nKatze\n");
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it: the d of the first word would otherwise be read as part of \xBF.
    QTest::newRow("UTF-8 with a mark, CR LF, no last end")
        << QByteArray("\xEF\xBB\xBF"
                      "d\xC3\xA9j\xC3\xA0\r\nschon\r\ncat");
    QTest::newRow("CR only") << QByteArray("dog\rHund\rcat\rKatze\r");
    // The length is given because a QByteArray made from a plain literal ends at its first zero
    // byte. It counts 2 bytes of mark, 10 for the first line with its CR LF and 8 for the second,
    // 20 in all.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "d\0o\0g\0\r\0\n\0H\0u\0n\0d\0",
                                             20);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0d\0o\0g\0\n\0H\0u\0n\0d\0\n", 20);
    // No mark names the encoding, and F1 followed by EE is not valid UTF-8, so the reader has to
    // settle on another encoding and hand it on in the format for the bytes to come out the same.
    QTest::newRow("Windows-1251, CR LF")
        << QByteArray("\xF1\xEE\xE1\xE0\xEA\xE0\r\ndog\r\n\xEA\xEE\xF8\xEA\xE0\r\ncat\r\n");
    // Five lines for three pairs: two empty ones, q with an empty answer, and last with no line
    // for its answer. Writing a sixth, empty line to complete that pair would change the bytes.
    QTest::newRow("empty lines and an unpaired last one") << QByteArray("\n\nq\n\nlast\n");
    QTest::newRow("LF, no last end") << QByteArray("dog\nHund\ncat\nKatze");
    QTest::newRow("LF, no last end, unpaired last line") << QByteArray("dog\nHund\ncat");
}

void TestPairSaving::keepsTheFormItWasReadIn()
{
    QFETCH(QByteArray, bytes);

    const QString path = m_dir->filePath(u"words.dct"_s);
    write(path, bytes);
    const DictionaryReadResult read = readDictionaryFile(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const PairRows rows(read.list);
    const EncodedPairs encoded = encodePairs(rows, read.format);
    QVERIFY(encoded.encodable);
    QCOMPARE(encoded.bytes, bytes);
    // Written from the text already built for the program's lines, as a save does.
    const DictionaryList built = pairLines(rows);
    const EncodedPairs fromBuilt = encodePairs(rows, read.format, built.text());
    QVERIFY(fromBuilt.encodable);
    QCOMPARE(fromBuilt.bytes, bytes);
}

void TestPairSaving::roundTrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<bool>("finalLineEnd"); // as the file read had it
    QTest::addColumn<Pairs>("loaded"); // as Load reads the saved file back

    const auto lines = int(DictionaryKind::LinePairs);
    const auto csv = int(DictionaryKind::Csv);
    const auto tsv = int(DictionaryKind::TabSeparated);
    QTest::newRow(".dct") << lines << awkwardPairs << true << awkwardPairs;
    QTest::newRow(".csv") << csv << awkwardPairs << true << awkwardFromCsv;
    QTest::newRow(".tsv") << tsv << awkwardPairs << true << awkwardFromTsv();
    // Quizlet's quotes are text: saved again and again, they stay as they are.
    const Pairs quoted { { u"\"hi\""_s, u"sag \"hallo\""_s }, { u"a, b"_s, u"c; d"_s } };
    QTest::newRow(".tsv with quotes and commas") << tsv << quoted << true << quoted;
    const Pairs endsUnpaired { { u"a"_s, u"b"_s }, { u"c"_s, QString() } };
    QTest::newRow(".dct ending with no answer") << lines << endsUnpaired << true << endsUnpaired;
    const Pairs endsEmpty { { u"a"_s, u"b"_s }, { QString(), QString() } };
    QTest::newRow(".dct ending with an empty row") << lines << endsEmpty << true << endsEmpty;
    QTest::newRow(".csv ending with an empty row")
        << csv << endsEmpty << true << Pairs { endsEmpty.constFirst() };
    // An empty row has no text of its own, so in a .dct only line ends can tell that it is there.
    // With the last line end left off as well, the row must still come back.
    QTest::newRow(".dct without a last end, ending with an empty row")
        << lines << endsEmpty << false << endsEmpty;
    QTest::newRow(".dct with nothing") << lines << Pairs {} << true << Pairs {};
}

void TestPairSaving::roundTrips()
{
    QFETCH(int, kind);
    QFETCH(Pairs, pairs);
    QFETCH(bool, finalLineEnd);
    QFETCH(Pairs, loaded);

    const auto dictionaryKind = DictionaryKind(kind);
    SourceFormat format = plainFormat(dictionaryKind);
    format.finalLineEnd = finalLineEnd;
    const QString suffix = dictionaryKind == DictionaryKind::Csv ? u".csv"_s
        : dictionaryKind == DictionaryKind::TabSeparated         ? u".tsv"_s
                                                                 : u".dct"_s;
    const QString path = m_dir->filePath(u"saved"_s + suffix);
    // Saved, read back and saved again, as Ctrl+S does after Load: nothing grows or changes.
    Pairs saved = pairs;
    // The second round saves what the first one loaded, so the expected pairs must reproduce
    // themselves: from a .csv "  leading spaces" comes back as "leading spaces" in the first round
    // and has to stay so in the second. The first round also creates the file, while the second
    // replaces one.
    for (int round = 0; round < 2; ++round) {
        const EncodedPairs encoded = encodePairs(rowsOf(saved), format);
        QVERIFY(encoded.encodable);
        // An empty text means that the save went through; a failed save returns its error instead.
        QCOMPARE(saveFileSafely(path, encoded.bytes), QString());
        const DictionaryReadResult read = readDictionaryFile(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.format.kind, dictionaryKind);
        saved = pairsOf(PairRows(read.list));
        QCOMPARE(saved, loaded);
        // This compares with the original pairs, which only a .dct gives back whole: the other
        // kinds trim fields and drop half-empty rows, so their lines can differ.
        if (dictionaryKind == DictionaryKind::LinePairs) {
            // Load's lines are those of the saved file.
            QCOMPARE(pairLines(rowsOf(pairs)).lines(), read.list.lines());
        }
    }
}

void TestPairSaving::writesFieldsAsTheirReaderTakesThem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("bytes");

    const auto csv = int(DictionaryKind::Csv);
    const auto tsv = int(DictionaryKind::TabSeparated);
    QTest::newRow("csv plain") << csv << u"dog"_s << u"Hund"_s << QByteArray("dog,Hund\r\n");
    // A field with a separator or a quote is wrapped in quotes, and its own quotes are doubled:
    // say "x" becomes "say ""x""".
    QTest::newRow("csv comma and quote")
        << csv << u"a, b"_s << u"say \"x\""_s << QByteArray("\"a, b\",\"say \"\"x\"\"\"\r\n");
    QTest::newRow("csv semicolon") << csv << u"a;b"_s << QString() << QByteArray("\"a;b\",\r\n");
    // The tab-separated reader takes no quotes: nothing is quoted, a tab cannot be written.
    QTest::newRow("tsv tab and space") << tsv << u"a\tb"_s << u" c"_s << QByteArray("a b\t c\n");
    QTest::newRow("tsv comma") << tsv << u"a,b"_s << u"c"_s << QByteArray("a,b\tc\n");
    QTest::newRow("tsv quotes") << tsv << u"\"hi\""_s << u"sag \"hallo\""_s
                                << QByteArray("\"hi\"\tsag \"hallo\"\n");
}

void TestPairSaving::writesFieldsAsTheirReaderTakesThem()
{
    QFETCH(int, kind);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QByteArray, bytes);

    // The expected bytes also pin down the separator and line end that plainFormat brings: comma
    // and CR LF for .csv, tab and LF for .tsv.
    QCOMPARE(encodePairs(rowsOf({ { question, answer } }), plainFormat(DictionaryKind(kind))).bytes,
             bytes);
}

void TestPairSaving::findsCharactersTheCodePageLacks()
{
    SourceFormat format = plainFormat(DictionaryKind::LinePairs);
    format.encoding = u"WINDOWS-1251"_s;
    QVERIFY(encodePairs(rowsOf({ { u"кошка"_s, u"cat"_s } }), format).encodable);
    QVERIFY(!encodePairs(rowsOf({ { u"кошка"_s, u"猫"_s } }), format).encodable);
    // Windows-1251 has neither letter, and they must not pass by being turned into a plain e and
    // u.
    QVERIFY(!encodePairs(rowsOf({ { u"é"_s, u"ü"_s } }), format).encodable);
}

void TestPairSaving::replacesKeepingPermissions()
{
    const QString path = m_dir->filePath(u"words.dct"_s);
    write(path, "old\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    QCOMPARE(saveFileSafely(path, "new\n"), QString());
    QCOMPARE(contents(path), QByteArray("new\n"));
    // The user's bits repeat the owner's for whoever runs the test.
    const auto notUser = QFile::Permissions::fromInt(0xF0FF);
    // QFile keeps one hex digit each for owner, user, group and other. When its owner runs the
    // test the file reads as 0x6640, and the mask leaves 0x6040: the owner's read and write and
    // the group's read, as set above.
    QCOMPARE(QFile::permissions(path) & notUser, permissions);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { u"words.dct"_s });
}

void TestPairSaving::replacesTheTargetOfALink()
{
    const QString target = m_dir->filePath(u"target.dct"_s);
    const QString link = m_dir->filePath(u"link.dct"_s);
    write(target, "old\n");
    QVERIFY(QFile::link(target, link));

    QCOMPARE(saveFileSafely(link, "new\n"), QString());
    // Renaming the new file over the link itself would leave a plain file there and the old words
    // in the target, so the link, where it points and the target's contents are each checked.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(contents(target), QByteArray("new\n"));
}

void TestPairSaving::failsLeavingTheOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("file-size limit") << u"limit"_s;
    QTest::newRow("read-only folder") << u"read-only"_s;
    QTest::newRow("folder removed") << u"removed"_s;
    QTest::newRow("name of a folder") << u"folder"_s;
}

void TestPairSaving::failsLeavingTheOldFile()
{
    QFETCH(QString, fault);

    const QString folder = m_dir->filePath(u"folder"_s);
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + u"/words.dct"_s;
    const QByteArray old("old words\n");
    write(path, old);
    // 256 KiB is far past the 4096 bytes allowed below, so that save is sure to run into the
    // limit.
    const QByteArray bytes(256 * 1024, 'x');
    QString error;

    if (fault == u"limit") {
        // In a child, which meets the signal as the program does (with its default disposition
        // until the program's start changes it), so that a save the signal ends fails the row
        // instead of the whole test.
        QVERIFY(hasDefaultDisposition(SIGXFSZ));
        // The limit and the signal's disposition belong to a process: changed in the child, they
        // cannot touch the test's own writes or later rows.
        const pid_t child = fork();
        if (child == 0) {
            // This comes before the limit is set, because SIGXFSZ by default ends the process at
            // the first write past it; the save can report EFBIG only if that write fails instead.
            failWritesPastFileSizeLimit();
            const FileSizeLimit limit(4096);
            const QString childError = saveFileSafely(path, bytes);
            const bool named = childError.contains(path)
                && childError.contains(QString::fromLocal8Bit(std::strerror(EFBIG)));
            // Exit code 2 says that the limit could not be set, 0 that the error names both the
            // path and the reason, 1 that it does not. _exit leaves at once, without destructors
            // or exit handlers, so the child neither goes on with the test nor removes the folder
            // its parent still uses.
            _exit(!limit.isSet() ? 2 : named ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the save ended the process");
        QCOMPARE(WEXITSTATUS(status), 0);
        error = path; // the child saw the error naming the file and the reason
    } else if (fault == u"read-only") {
        // QTemporaryDir makes its folder for the owner alone. Others must be able to enter it, or
        // the unprivileged child below would fail before it reached the read-only folder and prove
        // nothing about it.
        QVERIFY(QFile::setPermissions(m_dir->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (geteuid() != 0) {
            error = saveFileSafely(path, bytes);
        } else {
            // A folder's permissions do not bind root: the save runs in a child that has
            // become an unprivileged user, and tells whether it failed.
            const passwd *nobody = getpwnam("nobody");
            QVERIFY(nobody);
            const pid_t child = fork();
            if (child == 0) {
                // The group goes first: once setuid has given up root, setgid would no longer be
                // allowed. Exit code 2 keeps a failed change of user apart from a save that did
                // not fail as expected, which is 1.
                const bool dropped = setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
                _exit(!dropped ? 2 : saveFileSafely(path, bytes).contains(path) ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
            error = path; // the child saw the error naming the file
        }
        // Deleting words.dct needs write permission on its folder, so without this QTemporaryDir
        // could not clear up.
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else if (fault == u"removed") {
        QVERIFY(QDir(folder).removeRecursively());
        error = saveFileSafely(path, bytes);
        QVERIFY(!QFileInfo::exists(folder));
    } else if (fault == u"folder") {
        path = folder;
        error = saveFileSafely(path, bytes);
        QVERIFY(QFileInfo(folder).isDir());
    }

    QVERIFY2(error.contains(path), qPrintable(error));
    // Those two rows have no old file to compare: one removed it along with its folder, and in the
    // other the path is the folder itself.
    if (fault != u"removed" && fault != u"folder") {
        QCOMPARE(contents(path), old);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList { u"words.dct"_s });
    }
}

QTEST_GUILESS_MAIN(TestPairSaving)
#include "tst_pairsaving.moc"
