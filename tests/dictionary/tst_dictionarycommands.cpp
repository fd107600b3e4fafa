// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "numberedlines.h"
#include "unprivilegedfileaccess.h"
#include "writefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Start-up, Load, Inverse and the rating, as the window asks for them.
class TestDictionaryCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void startsWithTheDefault();
    void startsEmptyWhenTheDefaultFails();
    void startsWithANamedFile_data();
    void startsWithANamedFile();
    void loadsAndRates_data();
    void loadsAndRates();
    void failedLoadChangesNothingButThePath();
    void inverts_data();
    void inverts();
    void testsKeepThePairsTheyBeganWith();
    void savesInPlaceOnlyWhatItWritesWhole_data();
    void savesInPlaceOnlyWhatItWritesWhole();
    void savesInPlaceWhereTheLinkLeads_data();
    void savesInPlaceWhereTheLinkLeads();
    void editedPairsAreMarkedUntilSaved();

private:
    QString writeLines(const QString &name, const QStringList &lines) const;
    static QStringList pairTexts(const PairList &pairs);

    // Replaced before each test, which deletes the folder of the test before along with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Four lines that make two whole pairs, so nothing is left over unless a test adds a line.
const QStringList dogCat { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };

} // namespace

// A new folder for each test and each data row, so files and permissions left by one cannot reach
// the next.
void TestDictionaryCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

QString TestDictionaryCommands::writeLines(const QString &name, const QStringList &lines) const
{
    // The leading colons call the helper from the header; without them the name would find this
    // member function, which hides it.
    return ::writeLines(m_dir->filePath(name), lines);
}

// Writes each pair as "question=answer", so that a whole list can be compared at once and a
// failure shows the words.
QStringList TestDictionaryCommands::pairTexts(const PairList &pairs)
{
    QStringList texts;
    for (const WordPair &pair : pairs)
        texts.append(pair.question().toString() + u'=' + pair.answer().toString());
    return texts;
}

void TestDictionaryCommands::startsWithTheDefault()
{
    Dictionary dictionary;
    const DictionaryUpdate update
        = dictionary.startWith(readDictionaryFile(writeLines(u"dic.dct"_s, dogCat)));
    QVERIFY(update.rowsChanged);
    // The default dictionary is shown by this name, not by its path.
    QCOMPARE(update.status, u"Default Dictionary"_s);
    // Only Load rates.
    QVERIFY(!update.rating);
    QCOMPARE(update.error, QString());
    QCOMPARE(dictionary.list().lines(), dogCat);
    QCOMPARE(pairTexts(dictionary.pairs()), (QStringList { u"dog=Hund"_s, u"cat=Katze"_s }));
    // Nobody chose this file in a dialog, so it must not become the place where the dialog opens.
    QCOMPARE(dictionary.lastConfirmedPath(), QString());
}

void TestDictionaryCommands::startsEmptyWhenTheDefaultFails()
{
    Dictionary dictionary;
    // The folder "Res" is never made in this test, so the read is sure to fail.
    const QString missing = m_dir->filePath(u"Res/dic.dct"_s);
    const DictionaryUpdate update = dictionary.startWith(readDictionaryFile(missing));
    // The list was empty before and stays so, which leaves the view no rows to change. The status
    // still names the default dictionary.
    QVERIFY(!update.rowsChanged);
    QCOMPARE(update.status, u"Default Dictionary"_s);
    // The error names the file in quotes, so the user can see which path was tried.
    QVERIFY2(update.error.contains(u'"' + missing + u'"'), qPrintable(update.error));
    QVERIFY(dictionary.list().isEmpty());
    QVERIFY(dictionary.pairs().isEmpty());
}

void TestDictionaryCommands::startsWithANamedFile_data()
{
    // A row sets which of the two files exist; the named one is tried first and the default is the
    // fallback.
    QTest::addColumn<bool>("named"); // the named file exists
    QTest::addColumn<bool>("relative"); // it is named relative to the working folder
    QTest::addColumn<bool>("fallback"); // the default dictionary exists
    QTest::newRow("named file") << true << false << true;
    QTest::newRow("named relative to the working folder") << true << true << true;
    QTest::newRow("named file missing: the default") << false << false << true;
    QTest::newRow("named relative and missing") << false << true << true;
    QTest::newRow("both missing") << false << false << false;
}

// A file named at start is shown as Load shows it; when it fails, start-up goes on as without it.
void TestDictionaryCommands::startsWithANamedFile()
{
    QFETCH(bool, named);
    QFETCH(bool, relative);
    QFETCH(bool, fallback);

    const QString fullPath = m_dir->filePath(u"words.dct"_s);
    if (named)
        writeLines(u"words.dct"_s, numberedLines(10));
    const QString defaultPath = m_dir->filePath(u"Res/dic.dct"_s);
    if (fallback) {
        QVERIFY(QDir(m_dir->path()).mkdir(u"Res"_s));
        writeLines(u"Res/dic.dct"_s, dogCat);
    }
    // Worked out from the current folder, since that is what the program resolves a relative name
    // against.
    const QString path = relative ? QDir::current().relativeFilePath(fullPath) : fullPath;
    int defaultReads = 0;
    // The default is handed over as a function, not as a result, so that it is read only when
    // needed; the counter shows whether it was.
    const auto readDefault = [&] {
        ++defaultReads;
        return readDictionaryFile(defaultPath);
    };

    Dictionary dictionary;
    const DictionaryUpdate update
        = dictionary.startWithFile(path, readDictionaryFile(path), readDefault);

    // The dialog reopens at the named file, by its full path, whether or not it was read.
    QCOMPARE(dictionary.lastConfirmedPath(), fullPath);
    if (named) {
        QCOMPARE(update.error, QString());
        QVERIFY(update.rowsChanged);
        QCOMPARE(update.status, fullPath);
        QVERIFY(update.rating);
        // Ten lines make five pairs, and 100 - 5 is 95. A file named at start is rated as Load
        // does it, unlike the default.
        QCOMPARE(update.rating->progress, 95);
        QCOMPARE(update.rating->text, u"Effectivity: High"_s);
        QCOMPARE(dictionary.list().lines(), numberedLines(10));
        // With the named file read, the default must not be touched at all.
        QCOMPARE(defaultReads, 0);
        return;
    }
    QCOMPARE(defaultReads, 1);
    const QStringList errors = update.error.split(u'\n');
    // One line for each file that failed, the named one first: a single line when the default
    // could step in, two when it failed as well.
    QCOMPARE(errors.size(), fallback ? 1 : 2);
    // The message gives the full path even when the file was named by a relative one.
    QVERIFY2(errors.at(0).contains(u'"' + fullPath + u'"'), qPrintable(update.error));
    QVERIFY(errors.at(0).contains(u"No such file or directory"_s));
    if (!fallback)
        QVERIFY2(errors.at(1).contains(u'"' + defaultPath + u'"'), qPrintable(update.error));
    QCOMPARE(update.status, u"Default Dictionary"_s);
    QVERIFY(!update.rating);
    // Only a default that was read brings rows; with both files missing the dictionary stays empty
    // and the view has nothing to update.
    QCOMPARE(update.rowsChanged, fallback);
    QCOMPARE(dictionary.list().lines(), fallback ? dogCat : QStringList());
    const QStringList pairs
        = fallback ? QStringList { u"dog=Hund"_s, u"cat=Katze"_s } : QStringList();
    QCOMPARE(pairTexts(dictionary.pairs()), pairs);
}

void TestDictionaryCommands::loadsAndRates_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("rating");
    // The thresholds are the rating's, tested with it; here that Load rates the pairs it built.
    QTest::newRow("10 lines") << 10 << 5 << 95 << u"Effectivity: High"_s;
    // 81 lines make 40 pairs, so the bar is at 100 - 40 = 60 and the text turns Low. The rating
    // goes by pairs, not by lines.
    QTest::newRow("81 lines: the last is in no pair") << 81 << 40 << 60 << u"Effectivity: Low"_s;
    // An empty file is a successful load: no error, and rated High with the bar full.
    QTest::newRow("empty file") << 0 << 0 << 100 << u"Effectivity: High"_s;
}

void TestDictionaryCommands::loadsAndRates()
{
    QFETCH(int, lines);
    QFETCH(int, pairs);
    QFETCH(int, bar);
    QFETCH(QString, rating);

    Dictionary dictionary;
    const QString path = writeLines(u"list.dct"_s, numberedLines(lines));
    // A relative path is shown as the full one.
    const QString relative = QDir::current().relativeFilePath(path);
    const DictionaryUpdate update = dictionary.loadDictionary(relative);

    QCOMPARE(update.error, QString());
    QVERIFY(update.rowsChanged);
    QCOMPARE(update.status, path);
    QVERIFY(update.rating);
    QCOMPARE(update.rating->progress, bar);
    QCOMPARE(update.rating->text, rating);
    QCOMPARE(dictionary.list().lines(), numberedLines(lines));
    QCOMPARE(dictionary.pairs().size(), pairs);
    // The last pair shows that pairing ran to the end: with 81 lines it is "word 78=word 79", and
    // "word 80" is in none. An empty list has no last element to ask for.
    if (pairs > 0)
        QCOMPARE(pairTexts(dictionary.pairs()).constLast(),
                 u"word %1=word %2"_s.arg(2 * pairs - 2).arg(2 * pairs - 1));
    // Load keeps the path as it was given, here the relative one, though the status shows it in
    // full. Start-up with a named file differs and keeps the full path.
    QCOMPARE(dictionary.lastConfirmedPath(), relative);
}

// Loads a good file first, so that there is something a failed load could wrongly clear.
void TestDictionaryCommands::failedLoadChangesNothingButThePath()
{
    Dictionary dictionary;
    dictionary.loadDictionary(writeLines(u"ten.dct"_s, numberedLines(10)));
    const QStringList rows = dictionary.list().lines();
    const QStringList pairs = pairTexts(dictionary.pairs());

    const QString missing = m_dir->filePath(u"nowhere.dct"_s);
    const DictionaryUpdate update = dictionary.loadDictionary(missing);
    QVERIFY2(update.error.contains(u'"' + missing + u'"'), qPrintable(update.error));
    QVERIFY(update.error.contains(u"No such file or directory"_s));
    QVERIFY(!update.rowsChanged);
    // Unset, not empty: the window is to leave the status it shows, which still names the
    // dictionary in use.
    QVERIFY(!update.status);
    QVERIFY(!update.rating);
    QCOMPARE(dictionary.list().lines(), rows);
    QCOMPARE(pairTexts(dictionary.pairs()), pairs);
    // The dialog reopens at the name confirmed last, readable or not.
    QCOMPARE(dictionary.lastConfirmedPath(), missing);
}

void TestDictionaryCommands::inverts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("pairs");

    // Two pairs and a line without a partner, the case in which inverting loses something.
    const QStringList five = dogCat + QStringList { u"Maus"_s };
    QTest::newRow("four lines") << dogCat << 1
                                << QStringList { u"Hund"_s, u"dog"_s, u"Katze"_s, u"cat"_s }
                                << QStringList { u"Hund=dog"_s, u"Katze=cat"_s };
    QTest::newRow("four lines twice")
        << dogCat << 2 << dogCat << QStringList { u"dog=Hund"_s, u"cat=Katze"_s };
    QTest::newRow("five lines: the last goes")
        << five << 1 << QStringList { u"Hund"_s, u"dog"_s, u"Katze"_s, u"cat"_s }
        << QStringList { u"Hund=dog"_s, u"Katze=cat"_s };
    // Ends with four lines and not five: the first swap drops "Maus", and the second cannot bring
    // it back.
    QTest::newRow("five lines twice")
        << five << 2 << dogCat << QStringList { u"dog=Hund"_s, u"cat=Katze"_s };
    // A single line is no pair, so inverting leaves nothing.
    QTest::newRow("one line") << QStringList { u"Maus"_s } << 1 << QStringList() << QStringList();
    QTest::newRow("empty") << QStringList() << 1 << QStringList() << QStringList();
}

void TestDictionaryCommands::inverts()
{
    QFETCH(QStringList, lines);
    QFETCH(int, times);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, pairs);

    Dictionary dictionary;
    const QString path = writeLines(u"list.dct"_s, lines);
    dictionary.loadDictionary(path);
    for (int i = 0; i < times; ++i) {
        const DictionaryUpdate update = dictionary.invertDictionary();
        // Reported for an empty dictionary as well, so the caller can refresh its view without
        // looking at the size.
        QVERIFY(update.rowsChanged);
        // Inverse rates nothing and names no other file.
        QVERIFY(!update.status);
        QVERIFY(!update.rating);
        QCOMPARE(update.error, QString());
    }
    QCOMPARE(dictionary.list().lines(), rows);
    QCOMPARE(pairTexts(dictionary.pairs()), pairs);
    // An inverted dictionary still belongs to the file it was loaded from.
    QCOMPARE(dictionary.lastConfirmedPath(), path);
}

void TestDictionaryCommands::testsKeepThePairsTheyBeganWith()
{
    Dictionary dictionary;
    dictionary.loadDictionary(writeLines(u"list.dct"_s, dogCat));
    // Stands for a running test, which holds its own PairList while the window goes on changing
    // the dictionary.
    const PairList began = dictionary.pairs();

    dictionary.invertDictionary();
    // Neither the swap nor, below, the load of another file may reach into the list already handed
    // out.
    QCOMPARE(pairTexts(began), (QStringList { u"dog=Hund"_s, u"cat=Katze"_s }));
    dictionary.loadDictionary(writeLines(u"other.dct"_s, { u"sun"_s, u"Sonne"_s }));
    QCOMPARE(pairTexts(began), (QStringList { u"dog=Hund"_s, u"cat=Katze"_s }));
    QCOMPARE(pairTexts(dictionary.pairs()), QStringList { u"sun=Sonne"_s });
}

void TestDictionaryCommands::savesInPlaceOnlyWhatItWritesWhole_data()
{
    QTest::addColumn<int>("kind");
    // Set when the file has content beyond the pairs that were read from it; leftOut counts
    // records that were not taken in. Writing the pairs back would lose either.
    QTest::addColumn<bool>("holdsMore");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("reason"); // a word of what Save As says

    // An empty reason stands for "no obstacle", so it goes with the rows that can be saved in
    // place.
    QTest::newRow(".dct") << int(DictionaryKind::LinePairs) << false << 0 << true << QString();
    QTest::newRow("csv") << int(DictionaryKind::Csv) << false << 0 << true << QString();
    QTest::newRow("tab-separated")
        << int(DictionaryKind::TabSeparated) << false << 0 << true << QString();
    // The same kind can be saved above; it is the extra columns that rule it out here.
    QTest::newRow("csv with more columns")
        << int(DictionaryKind::Csv) << true << 0 << false << u"more than its pairs"_s;
    QTest::newRow("tab-separated, rows left out")
        << int(DictionaryKind::TabSeparated) << false << 2 << false << u"2 records"_s;
    // These two are refused for their kind alone, with nothing more held and nothing left out.
    QTest::newRow("KVTML") << int(DictionaryKind::Kvtml) << false << 0 << false << u"KVTML"_s;
    QTest::newRow("Anki") << int(DictionaryKind::Anki) << false << 0 << false << u"Anki"_s;
}

// The file on disk is plain lines in a writable folder throughout. The format is set by hand in
// the result of the read, so no real Anki or KVTML file is needed and file rights play no part in
// the answer.
void TestDictionaryCommands::savesInPlaceOnlyWhatItWritesWhole()
{
    QFETCH(int, kind);
    QFETCH(bool, holdsMore);
    QFETCH(int, leftOut);
    QFETCH(bool, inPlace);
    QFETCH(QString, reason);

    const QString path = writeLines(u"words"_s, dogCat);
    DictionaryReadResult read = readDictionaryFile(path);
    read.format.kind = DictionaryKind(kind);
    read.format.holdsMore = holdsMore;
    read.format.leftOut = leftOut;
    Dictionary dictionary;
    // This form of Load takes a result that was read before and does not have to find out the
    // format again, so the values set above are the ones that count.
    QVERIFY(dictionary.loadDictionary(path, read).error.isEmpty());
    QCOMPARE(dictionary.canSaveInPlace(), inPlace);
    const QString obstacle = dictionary.saveInPlaceObstacle();
    // The two answers must agree: where saving in place is possible the obstacle is empty, and
    // otherwise it names the cause.
    QVERIFY2(reason.isEmpty() ? obstacle.isEmpty() : obstacle.contains(reason),
             qPrintable(obstacle));
}

void TestDictionaryCommands::savesInPlaceWhereTheLinkLeads_data()
{
    QTest::addColumn<bool>("linkInReadOnly"); // else the file is in the read-only folder
    QTest::addColumn<bool>("inPlace");
    // What counts is the folder of the file the link points to, not the folder of the link,
    // because that is where the file is written.
    QTest::newRow("a link in a read-only folder to a writable file") << true << true;
    QTest::newRow("a link in a writable folder to a file in a read-only one") << false << false;
}

void TestDictionaryCommands::savesInPlaceWhereTheLinkLeads()
{
    QFETCH(bool, linkInReadOnly);
    QFETCH(bool, inPlace);
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(u"writable"_s) && dir.mkdir(u"readonly"_s));
    const QString file
        = writeLines(linkInReadOnly ? u"writable/words.dct"_s : u"readonly/words.dct"_s, dogCat);
    const QString link
        = dir.filePath(linkInReadOnly ? u"readonly/link.dct"_s : u"writable/link.dct"_s);
    // The link is made while its folder can still be written to; the permissions below would
    // prevent it.
    QVERIFY(QFile::link(file, link));
    // Others may write in the writable folder, and only enter the read-only one.
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(UnprivilegedFileAccess::openFolder(m_dir->path()));
    QVERIFY(QFile::setPermissions(dir.filePath(u"writable"_s), all));
    // The file itself can be written by others in both rows. In the second row saving is still
    // refused, so the folder's permissions must decide as well.
    QVERIFY(QFile::setPermissions(file,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther));
    QVERIFY(QFile::setPermissions(dir.filePath(u"readonly"_s),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    Dictionary dictionary;
    // Loaded by the link's path and before the rights are given up, so any refusal below comes
    // from the question of saving and not from reading.
    QVERIFY(dictionary.loadDictionary(link).error.isEmpty());
    {
        // The block limits the reduced rights to this one question; they have to be back before
        // the permissions are changed again.
        const UnprivilegedFileAccess unprivileged;
        // Where permissions are not enforced, both rows would seem writable and the second would
        // fail for no fault of the dictionary.
        if (!unprivileged.binds())
            QSKIP("file permissions do not bind here");
        QCOMPARE(dictionary.canSaveInPlace(), inPlace);
    }
    // Files in a folder without write permission cannot be deleted, which would leave the
    // temporary folder behind.
    QVERIFY(QFile::setPermissions(dir.filePath(u"readonly"_s), all));
}

void TestDictionaryCommands::editedPairsAreMarkedUntilSaved()
{
    const QString path = writeLines(u"words.dct"_s, dogCat);
    Dictionary dictionary;
    QVERIFY(dictionary.loadDictionary(path).error.isEmpty());
    QVERIFY(!dictionary.isUnsaved());

    // False keeps the link to the file that was loaded, so the status still shows its path, with
    // the mark. Five lines go in: "cow" has no partner, so it stays in the list but is in no pair.
    const DictionaryUpdate edited
        = dictionary.adoptEdited(DictionaryList::fromText(u"owl\nEule\nbee\nBiene\ncow"_s), false);
    QVERIFY(edited.rowsChanged);
    QCOMPARE(edited.status, path + u" (not saved)"_s);
    QCOMPARE(pairTexts(dictionary.pairs()), QStringList({ u"owl=Eule"_s, u"bee=Biene"_s }));
    QCOMPARE(dictionary.list().count(), 5);
    QVERIFY(dictionary.isUnsaved());
    // Inverting sets no status, so the "(not saved)" mark already shown stays, and it does not
    // count as saving either.
    QCOMPARE(dictionary.invertDictionary().status, std::nullopt);
    QVERIFY(dictionary.isUnsaved());

    const QString other = m_dir->filePath(u"other.dct"_s);
    // Tells the dictionary that its words are now in another file, as after Save As. This ends the
    // unsaved state and moves both the dictionary's path and the dialog's to the new name.
    QCOMPARE(dictionary.markSaved(other, SourceFormat()).status, other);
    QVERIFY(!dictionary.isUnsaved());
    QCOMPARE(dictionary.lastConfirmedPath(), other);
    QCOMPARE(dictionary.path(), other);

    // A new dictionary forgets the file it came from, and Save cannot write over it.
    QCOMPARE(dictionary.adoptEdited({}, true).status, u"New dictionary (not saved)"_s);
    QVERIFY(!dictionary.canSaveInPlace());
    QVERIFY(dictionary.saveInPlaceObstacle().contains(u"no file"_s));
}

QTEST_GUILESS_MAIN(TestDictionaryCommands)
#include "tst_dictionarycommands.moc"
