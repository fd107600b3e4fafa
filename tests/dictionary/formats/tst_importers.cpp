// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "dictionary/formats/dictionaryfile.h"
#include "importfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Files of other programs read into the same list of question and answer lines a .dct gives.
class TestImporters : public QObject
{
    Q_OBJECT

private slots:
    void readsCsv_data();
    void readsCsv();
    void readsTabSeparated_data();
    void readsTabSeparated();
    void readsAnki_data();
    void readsAnki();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void readsHugeOneLineCsv();
    void saysHowManyWereLeftOut_data();
    void saysHowManyWereLeftOut();

private:
    // Shared by all the tests here. It writes each row's bytes to a file, as the importers are
    // tested on paths.
    ImportFixture m_files;
};

void TestImporters::readsCsv_data()
{
    // The columns must exist before the first row is added. After the kind, each row gives the
    // number of entries left out and whether the file holds more than the list takes from it.
    ImportFixture::addColumns();
    const auto csv = DictionaryKind::Csv;
    QTest::newRow("comma") << u"w.csv"_s << "dog,Hund\ncat,Katze\n"_ba << dogCat << csv << 0
                           << false;
    // A separator in quotes belongs to the text, a line break in quotes becomes a space, and two
    // quotes in a row stand for one.
    QTest::newRow("quoted separator, line break and doubled quote")
        << u"w.csv"_s << "\"dog, the\",\"Hund\nder\"\n\"say \"\"hi\"\"\",sag\n"_ba
        << QStringList { u"dog, the"_s, u"Hund der"_s, u"say \"hi\""_s, u"sag"_s } << csv << 0
        << false;
    QTest::newRow("CR LF in a quoted field is one space")
        << u"w.csv"_s << "\"Hund\r\nder\",dog\r\ncat,\"die\r\nKatze\"\r\n"_ba
        << QStringList { u"Hund der"_s, u"dog"_s, u"cat"_s, u"die Katze"_s } << csv << 0 << false;
    // The doubled quote does not end the field, so the comma right after it is still text: the
    // first field is 15", wide.
    QTest::newRow("doubled quote before a separator")
        << u"w.csv"_s << "\"15\"\", wide\",Bildschirm\n"_ba
        << QStringList { u"15\", wide"_s, u"Bildschirm"_s } << csv << 0 << false;
    // The comma appears in the first row only, while the semicolon splits both rows in two. The
    // byte-order mark must not become part of "Hund".
    QTest::newRow("semicolons with a mark and CR LF")
        << u"w.csv"_s << "\xEF\xBB\xBFHund;dog, hound\r\nKatze;cat\r\n"_ba
        << QStringList { u"Hund"_s, u"dog, hound"_s, u"Katze"_s, u"cat"_s } << csv << 0 << false;
    // Comma and semicolon both split these alike: the one between digits is a decimal comma.
    QTest::newRow("semicolons with a decimal comma in every row")
        << u"w.csv"_s << "1,5;anderthalb\n2,5;zweieinhalb\n"_ba
        << QStringList { u"1,5"_s, u"anderthalb"_s, u"2,5"_s, u"zweieinhalb"_s } << csv << 0
        << false;
    // Again both characters split every row in two, but here no comma stands between digits, so
    // the comma is taken as the separator.
    QTest::newRow("commas with a semicolon in every row")
        << u"w.csv"_s << "Hund;Köter,dog\nKatze;Mieze,cat\n"_ba
        << QStringList { u"Hund;Köter"_s, u"dog"_s, u"Katze;Mieze"_s, u"cat"_s } << csv << 0
        << false;
    // A comma between digits speaks against commas only outside quotes. Here those are quoted, and
    // the commas after them separate the fields.
    QTest::newRow("commas with a quoted decimal comma and a semicolon in every row")
        << u"w.csv"_s << "\"1,5\",anderthalb; eins\n\"2,5\",zweieinhalb; zwei\n"_ba
        << QStringList { u"1,5"_s, u"anderthalb; eins"_s, u"2,5"_s, u"zweieinhalb; zwei"_s } << csv
        << 0 << false;
    // Blank lines, even with spaces in them, are skipped without being counted. "mouse" has no
    // second field and is the 1 left out; the "x" in a third column is what makes the file hold
    // more.
    QTest::newRow("semicolons with blank lines and a ragged row")
        << u"w.csv"_s << "dog;Hund\n  \n\ncat;Katze;x\nmouse\n"_ba << dogCat << csv << 1 << true;
    // Either side missing leaves the row out: "mouse" lacks its answer and "Pferd" its question,
    // which makes 2.
    QTest::newRow("rows without a translation left out")
        << u"w.csv"_s << "dog,Hund\nmouse,\n,Pferd\ncat,Katze\n"_ba << dogCat << csv << 2 << true;
    // No-break spaces are trimmed at the ends like other spaces and become plain ones inside, so a
    // typed answer can match.
    QTest::newRow("spaces trimmed, no-break spaces plain")
        << u"w.csv"_s << " dog ,\xC2\xA0Hund\xC2\xA0im\xC2\xA0Haus \n"_ba
        << QStringList { u"dog"_s, u"Hund im Haus"_s } << csv << 0 << false;
    QTest::newRow("further columns")
        << u"w.csv"_s << "dog,Hund,noun\ncat,Katze,noun\n"_ba << dogCat << csv << 0 << true;
    QTest::newRow("UTF-16") << u"w.csv"_s << utf16(u"собака,dog\nкошка,cat"_s)
                            << QStringList { u"собака"_s, u"dog"_s, u"кошка"_s, u"cat"_s } << csv
                            << 0 << false;
    // An empty file is not an error; it reads as an empty list.
    QTest::newRow("empty") << u"w.csv"_s << QByteArray() << QStringList() << csv << 0 << false;
}

void TestImporters::readsCsv()
{
    m_files.checkRead();
}

void TestImporters::readsTabSeparated_data()
{
    ImportFixture::addColumns();
    const auto tab = DictionaryKind::TabSeparated;
    // The last line has no line end and must still be read.
    QTest::newRow("tsv") << u"w.tsv"_s << "dog\tHund\ncat\tKatze"_ba << dogCat << tab << 0 << false;
    // Quotes are plain text in this format, unlike in CSV: they stay in the question and in the
    // middle of the answer.
    QTest::newRow("Quizlet export")
        << u"quizlet.txt"_s << "dog\tder Hund\r\ncat\tdie Katze\r\n\"hi\"\tsag \"hallo\"\r\n"_ba
        << QStringList { u"dog"_s,       u"der Hund"_s, u"cat"_s,
                         u"die Katze"_s, u"\"hi\""_s,   u"sag \"hallo\""_s }
        << tab << 0 << false;
    // An answer of nothing but a space counts as missing, so "mouse" is left out.
    QTest::newRow("tab with further columns and a row without a translation")
        << u"w.tab"_s << "dog\tHund\tx\nmouse\t \ncat\tKatze\n"_ba << dogCat << tab << 1 << true;
    // A .txt file is read as tab-separated only if every line has a tab. A single line without one
    // makes the whole file line pairs, and the tab in the first line stays part of its text.
    QTest::newRow("txt with a line without a tab is line pairs")
        << u"w.txt"_s << "dog\tHund\ncat\n"_ba << QStringList { u"dog\tHund"_s, u"cat"_s }
        << DictionaryKind::LinePairs << 0 << false;
    // The last line counts even without a line end; ignoring it would make this file
    // tab-separated.
    QTest::newRow("txt whose last line has no tab and no end is line pairs")
        << u"w.txt"_s << "dog\tHund\ncat"_ba << QStringList { u"dog\tHund"_s, u"cat"_s }
        << DictionaryKind::LinePairs << 0 << false;
    // The text has to be decoded before lines and tabs are looked for, as each of these characters
    // takes two bytes in UTF-16.
    QTest::newRow("txt in UTF-16 whose last line has no tab is line pairs")
        << u"w.txt"_s << utf16(u"dog\tHund\r\ncat"_s) << QStringList { u"dog\tHund"_s, u"cat"_s }
        << DictionaryKind::LinePairs << 0 << false;
    // The extension settles it: what a .dct contains is not used to guess another kind.
    QTest::newRow("dct with tabs is line pairs") << u"w.dct"_s << "dog\tHund\ncat\tKatze\n"_ba
                                                 << QStringList { u"dog\tHund"_s, u"cat\tKatze"_s }
                                                 << DictionaryKind::LinePairs << 0 << false;
    // The same holds for an extension in capitals and for content that opens with an Anki header.
    QTest::newRow("dct that looks like CSV or Anki is line pairs")
        << u"w.DCT"_s << "#separator:tab\na,b"_ba << QStringList { u"#separator:tab"_s, u"a,b"_s }
        << DictionaryKind::LinePairs << 0 << false;
    // The blank second line is kept as an empty answer, since in line pairs a line's position
    // decides what it is.
    QTest::newRow("unknown extension is line pairs")
        << u"w.list"_s << "dog\tHund\n\r\n"_ba << QStringList { u"dog\tHund"_s, u""_s }
        << DictionaryKind::LinePairs << 0 << false;
}

void TestImporters::readsTabSeparated()
{
    m_files.checkRead();
}

void TestImporters::readsAnki_data()
{
    ImportFixture::addColumns();
    const auto anki = DictionaryKind::Anki;
    // The header names columns 1, 2, 3 and 6, so the question and the answer are the two that
    // remain, 4 and 5. Tags are removed, with a space for a break or a block, and the quotes
    // around "cat" are taken off.
    QTest::newRow("export with guid, note type, deck and tags columns")
        << u"notes.txt"_s
        << "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
           "#tags column:6\n"
           "abc\tBasic\tGerman\tdog\t<b>der</b>&nbsp;Hund\tanimals\n"
           "def\tBasic\tGerman\t\"cat\"\tdie<br>Katze<div>(f)</div>\tanimals\n"_ba
        << QStringList { u"dog"_s, u"der Hund"_s, u"cat"_s, u"die Katze (f)"_s } << anki << 0
        << true;
    // Columns 1 and 4 are named, which leaves 2 and 3. The CR must not stick to the header's
    // values, or the separator and the column numbers would not be understood.
    QTest::newRow("export with CR LF line ends")
        << u"notes.txt"_s
        << "#separator:tab\r\n#html:true\r\n#guid column:1\r\n#tags column:4\r\n"
           "abc\tdog\tHund\tanimals\r\ndef\tcat\tKatze\tanimals\r\n"_ba
        << dogCat << anki << 0 << true;
    // The comparison of answers is exact: a block or a break gives one space, never two.
    QTest::newRow("blocks and breaks in a row give one space")
        << u"a.txt"_s << "#separator:tab\n#html:true\n<div>a</div><div>b</div>\tc<br><br>d\n"_ba
        << QStringList { u"a b"_s, u"c d"_s } << anki << 0 << true;
    // The X of a hexadecimal reference may be a capital: 41 and 42 in hexadecimal are A and B, and
    // 67 in decimal is C.
    QTest::newRow("apostrophe and a capital X reference")
        << u"a.txt"_s << "#separator:tab\n#html:true\nit&apos;s\t&#X41;&#x42;&#67;\n"_ba
        << QStringList { u"it's"_s, u"ABC"_s } << anki << 0 << true;
    // The header makes this Anki although the file is named .csv. The separator may be given as a
    // word, lines with "# " are skipped, and a named entity the reader does not know, &eacute;
    // here, stays as written.
    QTest::newRow("named separator, comments, entities")
        << u"a.csv"_s
        << "#separator:Semicolon\n#html:true\n# a comment\n\"rock &amp; roll\";\"caf&#233; &#xE9;t&eacute;\"\n"_ba
        << QStringList { u"rock & roll"_s, u"café ét&eacute;"_s } << anki << 0 << true;
    // The separator may also be the character itself, and the file needs no extension. With html
    // set to false the tags are text, while quoting still works as in CSV.
    QTest::newRow("without html tags stay text")
        << u"a"_s << "#separator:,\n#html:false\n<b>x</b>,\"y,\"\"z\"\"\"\n"_ba
        << QStringList { u"<b>x</b>"_s, u"y,\"z\""_s } << anki << 0 << true;
    // The answer is empty once its break is removed, so the row is left out and counted. It is
    // judged after the tags are gone, not before.
    QTest::newRow("row without an answer")
        << u"a.txt"_s << "#separator:Pipe\n#html:true\ndog|Hund\nmouse|<br>\ncat|Katze\n"_ba
        << dogCat << anki << 1 << true;
    // Another header line is enough to make the file Anki; the separator is then found from the
    // rows.
    QTest::newRow("no separator given")
        << u"a.txt"_s << "#deck:German\ndog;Hund\ncat;Katze\n"_ba << dogCat << anki << 0 << true;
}

void TestImporters::readsAnki()
{
    m_files.checkRead();
}
void TestImporters::refusesBrokenFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // A part of the message that must appear, not the whole of it.
    QTest::addColumn<QString>("reason");

    // The line given is where the quote opens, not the end of the file, where its absence is
    // noticed.
    QTest::newRow("unclosed quote") << u"w.csv"_s << "a,b\nc,\"d\ne,f\n"_ba << u"line 2"_s;
    QTest::newRow("unclosed quote, CR LF")
        << u"w.csv"_s << "a,b\r\nc,\"d\r\nd\"\r\ne,\"f\r\ng,h\r\n"_ba << u"line 4"_s;
    // Header lines are counted too, so the number matches what an editor shows.
    QTest::newRow("unclosed quote in Anki")
        << u"a.txt"_s << "#separator:tab\na\tb\n\"c\td\n"_ba << u"line 3"_s;
    // The third line is 17 characters long, 9 for <entries> and 8 for </kvtml>, so the column is
    // that of the end of the tag that does not match.
    QTest::newRow("bad XML")
        << u"w.kvtml"_s << "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries></kvtml>"_ba
        << u"line 3, column 17"_s;
    QTest::newRow("one language") << u"hangman.kvtml"_s
                                  << kvtml2(identifier(0, "English", "en"), entry(0, "dog", "hint"))
                                  << u"one language"_s;
    QTest::newRow("1.x one language")
        << u"w.kvtml"_s << "<?xml version=\"1.0\"?><kvtml><e><o>dog</o></e></kvtml>"_ba
        << u"one language"_s;
    QTest::newRow("another document")
        << u"w.kvtml"_s << "<?xml version=\"1.0\"?><html/>"_ba << u"<html>"_s;
    // The length is given because the zero bytes would otherwise end the text early. The literal
    // is split so that the E is not read as another digit of the escape before it.
    QTest::newRow("binary") << u"w.kvtml"_s
                            << QByteArray("\x7F"
                                          "ELF\x02\x01\x00\x00\xFF\xFE",
                                          10)
                            << u"line 1"_s;
    // Each entity repeats the one before ten times: a is 10 characters, b 100, and i would be
    // 1,000,000,000. The file has to be refused for its entities before they are expanded.
    QTest::newRow("billion laughs")
        << u"lol.kvtml"_s
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY a \"aaaaaaaaaa\">\n"
           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
           "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
           "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
           "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
           "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
           "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n"
           "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">\n]>\n"
           "<kvtml version=\"2.0\"><entries><entry><translation><text>&i;</text></translation>"
           "<translation><text>x</text></translation></entry></entries></kvtml>"_ba
        << u"entities"_s;
    // An entity that points to another file is refused with the same reason.
    QTest::newRow("external entity")
        << u"ext.kvtml"_s
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<kvtml version=\"2.0\"><entries><entry><translation><text>&x;</text></translation>"
           "<translation><text>x</text></translation></entry></entries></kvtml>"_ba
        << u"entities"_s;
    // A million open elements must end in an ordinary error message, not in a stack used up by
    // recursion.
    QTest::newRow("deep nesting unclosed") << u"deep.kvtml"_s
                                           << "<?xml version=\"1.0\"?><kvtml version=\"2.0\">"_ba
            + QByteArray("<a>").repeated(1'000'000)
                                           << u"line 1"_s;
    // Well-formed this time, so the parser gets through the full depth and the refusal comes from
    // the missing languages instead.
    QTest::newRow("deep nesting closed") << u"deep.kvtml"_s
                                         << "<?xml version=\"1.0\"?><kvtml version=\"2.0\">"_ba
            + QByteArray("<a>").repeated(1'000'000) + QByteArray("</a>").repeated(1'000'000)
            + "</kvtml>" << u"one language"_s;
}

void TestImporters::refusesBrokenFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    Dictionary dictionary;
    const QString good = m_files.write(u"good.dct"_s, "dog\nHund\ncat\nKatze\n"_ba);
    // Loaded first so that there is something to lose: a failed load must leave this dictionary in
    // place.
    QVERIFY(dictionary.loadDictionary(good).error.isEmpty());
    const QString path = m_files.write(name, bytes);

    const DictionaryUpdate update = dictionary.loadDictionary(path);
    // The message names the file by its full path in quotes.
    QVERIFY2(update.error.contains(u'"' + QFileInfo(path).absoluteFilePath() + u'"'),
             qPrintable(update.error));
    QVERIFY2(update.error.contains(reason, Qt::CaseInsensitive), qPrintable(update.error));
    QVERIFY(!update.rowsChanged);
    // No status at all is expected, not an empty one, as the value is optional.
    QVERIFY(!update.status);
    QVERIFY(!update.rating);
    QCOMPARE(dictionary.list().lines(), dogCat);
    // The pairs are checked as well as the lines, so that neither is replaced without the other.
    QCOMPARE(dictionary.pairs().size(), 2);
}

void TestImporters::readsHugeOneLineCsv()
{
    // 100 MB without a line end: one record of many fields, the first two a pair.
    QByteArray bytes = QByteArray("dog,Hund");
    // "dog,Hund" is 8 bytes and each repeat adds 2, so 8 + 2 * 49,999,996 makes exactly
    // 100,000,000.
    bytes += QByteArray(",x").repeated(50'000'000 - 4);
    const QString path = m_files.write(u"huge.csv"_s, bytes);
    // Frees the 100 MB before the file is read, so the test does not hold them twice.
    bytes = QByteArray();
    const DictionaryReadResult read = readDictionaryFile(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), (QStringList { u"dog"_s, u"Hund"_s }));
    // The fields after the first two are not in the list, which this flag has to report.
    QVERIFY(read.format.holdsMore);
    QFile::remove(path);
}

void TestImporters::saysHowManyWereLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // What the status says after the file's path.
    QTest::addColumn<QString>("after");

    // With nothing left out the status is the path alone.
    QTest::newRow("none") << "a,b\nc,d\n"_ba << QString();
    QTest::newRow("one") << "a,b\nc,\n"_ba << u" (1 entry without a translation left out)"_s;
    // The last line is a lone separator. Both its fields are empty, yet it counts as an entry left
    // out, whereas a blank line would not.
    QTest::newRow("three") << "a,b\n,x\nc,\n,\n"_ba
                           << u" (3 entries without a translation left out)"_s;
}

void TestImporters::saysHowManyWereLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, after);

    Dictionary dictionary;
    const QString path = m_files.write(u"words.csv"_s, bytes);
    const DictionaryUpdate update = dictionary.loadDictionary(path);
    QVERIFY2(update.error.isEmpty(), qPrintable(update.error));
    // Compared with an optional, so the status must be set and match in full, including the
    // singular or plural.
    QCOMPARE(update.status, std::optional<QString>(QFileInfo(path).absoluteFilePath() + after));
}

QTEST_GUILESS_MAIN(TestImporters)
#include "tst_importers.moc"
