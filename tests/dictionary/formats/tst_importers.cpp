// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "dictionary/formats/dictionaryfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DictionaryKind)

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
    void readsKvtml_data();
    void readsKvtml();
    void namesKvtmlLanguages();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void readsHugeOneLineCsv();
    void saysHowManyWereLeftOut_data();
    void saysHowManyWereLeftOut();

private:
    void addColumns();
    void checkRead();
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

namespace {

QByteArray utf16(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

QByteArray kvtml2(const QByteArray &identifiers, const QByteArray &entries,
                  const QByteArray &rest = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
           "<information><title>t</title></information>\n<identifiers>"
        + identifiers + "</identifiers>\n<entries>" + entries + "</entries>" + rest + "</kvtml>\n";
}

QByteArray identifier(int id, const QByteArray &name, const QByteArray &locale)
{
    return "<identifier id=\"" + QByteArray::number(id) + "\"><name>" + name + "</name><locale>"
        + locale + "</locale></identifier>";
}

const QByteArray twoLanguages = identifier(0, "English", "en") + identifier(1, "German", "de");

QByteArray entry(int id, const QByteArray &question, const QByteArray &answer)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + question
        + "</text></translation><translation id=\"1\"><text>" + answer
        + "</text></translation></entry>";
}

const QStringList dogCat { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };

} // namespace

QString TestImporters::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestImporters::addColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<DictionaryKind>("kind");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("holdsMore");
}

void TestImporters::checkRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(DictionaryKind, kind);
    QFETCH(int, leftOut);
    QFETCH(bool, holdsMore);

    const DictionaryReadResult read = ReadDictionaryFile(write(name, bytes));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), lines);
    // Inverse works on the list as on a dictionary's.
    QStringList swapped;
    for (qsizetype row = 0; row + 1 < lines.size(); row += 2)
        swapped << lines.at(row + 1) << lines.at(row);
    QCOMPARE(read.list.inverted().lines(), swapped);
    QCOMPARE(read.format.kind, kind);
    QCOMPARE(read.format.leftOut, leftOut);
    QCOMPARE(read.format.holdsMore, holdsMore);
}

void TestImporters::readsCsv_data()
{
    addColumns();
    const auto csv = DictionaryKind::Csv;
    QTest::newRow("comma") << u"w.csv"_s << "dog,Hund\ncat,Katze\n"_ba << dogCat << csv << 0
                           << false;
    QTest::newRow("quoted separator, line break and doubled quote")
        << u"w.csv"_s << "\"dog, the\",\"Hund\nder\"\n\"say \"\"hi\"\"\",sag\n"_ba
        << QStringList { u"dog, the"_s, u"Hund der"_s, u"say \"hi\""_s, u"sag"_s } << csv << 0
        << false;
    QTest::newRow("doubled quote before a separator")
        << u"w.csv"_s << "\"15\"\", wide\",Bildschirm\n"_ba
        << QStringList { u"15\", wide"_s, u"Bildschirm"_s } << csv << 0 << false;
    QTest::newRow("semicolons with a mark and CR LF")
        << u"w.csv"_s << "\xEF\xBB\xBFHund;dog, hound\r\nKatze;cat\r\n"_ba
        << QStringList { u"Hund"_s, u"dog, hound"_s, u"Katze"_s, u"cat"_s } << csv << 0 << false;
    QTest::newRow("semicolons with blank lines and a ragged row")
        << u"w.csv"_s << "dog;Hund\n  \n\ncat;Katze;x\nmouse\n"_ba << dogCat << csv << 1 << true;
    QTest::newRow("rows without a translation left out")
        << u"w.csv"_s << "dog,Hund\nmouse,\n,Pferd\ncat,Katze\n"_ba << dogCat << csv << 2 << true;
    QTest::newRow("spaces trimmed, no-break spaces plain")
        << u"w.csv"_s << " dog ,\xC2\xA0Hund\xC2\xA0im\xC2\xA0Haus \n"_ba
        << QStringList { u"dog"_s, u"Hund im Haus"_s } << csv << 0 << false;
    QTest::newRow("further columns")
        << u"w.csv"_s << "dog,Hund,noun\ncat,Katze,noun\n"_ba << dogCat << csv << 0 << true;
    QTest::newRow("UTF-16") << u"w.csv"_s << utf16(u"собака,dog\nкошка,cat"_s)
                            << QStringList { u"собака"_s, u"dog"_s, u"кошка"_s, u"cat"_s } << csv
                            << 0 << false;
    QTest::newRow("empty") << u"w.csv"_s << QByteArray() << QStringList() << csv << 0 << false;
}

void TestImporters::readsCsv()
{
    checkRead();
}

void TestImporters::readsTabSeparated_data()
{
    addColumns();
    const auto tab = DictionaryKind::TabSeparated;
    QTest::newRow("tsv") << u"w.tsv"_s << "dog\tHund\ncat\tKatze"_ba << dogCat << tab << 0 << false;
    QTest::newRow("Quizlet export")
        << u"quizlet.txt"_s << "dog\tder Hund\r\ncat\tdie Katze\r\n\"hi\"\tsag \"hallo\"\r\n"_ba
        << QStringList { u"dog"_s,       u"der Hund"_s, u"cat"_s,
                         u"die Katze"_s, u"\"hi\""_s,   u"sag \"hallo\""_s }
        << tab << 0 << false;
    QTest::newRow("tab with further columns and a row without a translation")
        << u"w.tab"_s << "dog\tHund\tx\nmouse\t \ncat\tKatze\n"_ba << dogCat << tab << 1 << true;
    QTest::newRow("txt with a line without a tab is line pairs")
        << u"w.txt"_s << "dog\tHund\ncat\n"_ba << QStringList { u"dog\tHund"_s, u"cat"_s }
        << DictionaryKind::LinePairs << 0 << false;
    QTest::newRow("dct with tabs is line pairs") << u"w.dct"_s << "dog\tHund\ncat\tKatze\n"_ba
                                                 << QStringList { u"dog\tHund"_s, u"cat\tKatze"_s }
                                                 << DictionaryKind::LinePairs << 0 << false;
    QTest::newRow("dct that looks like CSV or Anki is line pairs")
        << u"w.DCT"_s << "#separator:tab\na,b"_ba << QStringList { u"#separator:tab"_s, u"a,b"_s }
        << DictionaryKind::LinePairs << 0 << false;
    QTest::newRow("unknown extension is line pairs")
        << u"w.list"_s << "dog\tHund\n\r\n"_ba << QStringList { u"dog\tHund"_s, u""_s }
        << DictionaryKind::LinePairs << 0 << false;
}

void TestImporters::readsTabSeparated()
{
    checkRead();
}

void TestImporters::readsAnki_data()
{
    addColumns();
    const auto anki = DictionaryKind::Anki;
    QTest::newRow("export with guid, note type, deck and tags columns")
        << u"notes.txt"_s
        << "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n"
           "#tags column:6\n"
           "abc\tBasic\tGerman\tdog\t<b>der</b>&nbsp;Hund\tanimals\n"
           "def\tBasic\tGerman\t\"cat\"\tdie<br>Katze<div>(f)</div>\tanimals\n"_ba
        << QStringList { u"dog"_s, u"der Hund"_s, u"cat"_s, u"die Katze (f)"_s } << anki << 0
        << true;
    QTest::newRow("named separator, comments, entities")
        << u"a.csv"_s
        << "#separator:Semicolon\n#html:true\n# a comment\n\"rock &amp; roll\";\"caf&#233; &#xE9;t&eacute;\"\n"_ba
        << QStringList { u"rock & roll"_s, u"café ét&eacute;"_s } << anki << 0 << true;
    QTest::newRow("without html tags stay text")
        << u"a"_s << "#separator:,\n#html:false\n<b>x</b>,\"y,\"\"z\"\"\"\n"_ba
        << QStringList { u"<b>x</b>"_s, u"y,\"z\""_s } << anki << 0 << true;
    QTest::newRow("row without an answer")
        << u"a.txt"_s << "#separator:Pipe\n#html:true\ndog|Hund\nmouse|<br>\ncat|Katze\n"_ba
        << dogCat << anki << 1 << true;
    QTest::newRow("no separator given")
        << u"a.txt"_s << "#deck:German\ndog;Hund\ncat;Katze\n"_ba << dogCat << anki << 0 << true;
}

void TestImporters::readsAnki()
{
    checkRead();
}

void TestImporters::readsKvtml_data()
{
    addColumns();
    const auto kvtml = DictionaryKind::Kvtml;
    QTest::newRow("2.0") << u"w.kvtml"_s
                         << kvtml2(twoLanguages, entry(0, "dog", "Hund") + entry(1, "cat", "Katze"))
                         << dogCat << kvtml << 0 << false;
    QTest::newRow("2.0 by content, ids not trusted")
        << u"w.xml"_s
        << kvtml2(twoLanguages,
                  "<entry id=\"0\"><translation id=\"1\"><text>dog</text></translation>"
                  "<translation id=\"0\"><text> Hund\n</text></translation></entry>")
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << false;
    QTest::newRow("2.0 empty entries and lesson references")
        << u"w.kvtml"_s
        << kvtml2(twoLanguages,
                  entry(0, "dog", "Hund") + entry(1, "mouse", "") + entry(2, "", "Pferd")
                      + "<entry id=\"3\"><translation id=\"0\"><text>bird</text></translation>"
                        "</entry>"
                      + entry(4, "cat", "Katze"),
                  "<lessons><container><name>L1</name><entry id=\"0\"/><entry id=\"4\"/>"
                  "</container></lessons>")
        << dogCat << kvtml << 3 << true;
    QTest::newRow("2.0 grades and a third language")
        << u"w.kvtml"_s
        << kvtml2(twoLanguages + identifier(2, "French", "fr"),
                  "<entry id=\"0\"><translation id=\"0\"><text>dog</text><grade><currentgrade>2"
                  "</currentgrade></grade></translation><translation id=\"1\"><text>Hund</text>"
                  "</translation><translation id=\"2\"><text>chien</text></translation></entry>")
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << true;
    QTest::newRow("2.0 in UTF-16")
        << u"w.kvtml"_s
        << utf16(QString::fromUtf8(kvtml2(twoLanguages, entry(0, "собака", "dog")))
                     .replace(u"UTF-8"_s, u"UTF-16"_s))
        << QStringList { u"собака"_s, u"dog"_s } << kvtml << 0 << false;
    QTest::newRow("1.x") << u"old.kvtml"_s
                         << "<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\" cols=\"2\">\n"
                            "<e><o l=\"en\">dog</o><t l=\"de\">Hund</t></e>\n<e><o>mouse</o></e>\n"
                            "<e><o>cat</o><t>Katze</t></e></kvtml>\n"_ba
                         << dogCat << kvtml << 1 << false;
    QTest::newRow("1.x with grades")
        << u"old.kvtml"_s
        << "<?xml version=\"1.0\"?>\n<kvtml><e m=\"1\"><o>dog</o><t g=\"3\">Hund</t></e></kvtml>"_ba
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << true;
}

void TestImporters::readsKvtml()
{
    checkRead();
}

void TestImporters::namesKvtmlLanguages()
{
    const DictionaryReadResult read
        = ReadDictionaryFile(write(u"l.kvtml"_s, kvtml2(twoLanguages, entry(0, "dog", "Hund"))));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.format.questionLanguage, u"English"_s);
    QCOMPARE(read.format.answerLanguage, u"German"_s);
    QCOMPARE(read.format.questionLocale, u"en"_s);
    QCOMPARE(read.format.answerLocale, u"de"_s);
    QCOMPARE(read.format.encoding, u"UTF-8"_s);
}

void TestImporters::refusesBrokenFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unclosed quote") << u"w.csv"_s << "a,b\nc,\"d\ne,f\n"_ba << u"line 2"_s;
    QTest::newRow("unclosed quote in Anki")
        << u"a.txt"_s << "#separator:tab\na\tb\n\"c\td\n"_ba << u"line 3"_s;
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
    QTest::newRow("binary") << u"w.kvtml"_s
                            << QByteArray("\x7F"
                                          "ELF\x02\x01\x00\x00\xFF\xFE",
                                          10)
                            << u"line 1"_s;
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
    QTest::newRow("external entity")
        << u"ext.kvtml"_s
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
           "<kvtml version=\"2.0\"><entries><entry><translation><text>&x;</text></translation>"
           "<translation><text>x</text></translation></entry></entries></kvtml>"_ba
        << u"entities"_s;
    QTest::newRow("deep nesting unclosed") << u"deep.kvtml"_s
                                           << "<?xml version=\"1.0\"?><kvtml version=\"2.0\">"_ba
            + QByteArray("<a>").repeated(1'000'000)
                                           << u"line 1"_s;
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
    const QString good = write(u"good.dct"_s, "dog\nHund\ncat\nKatze\n"_ba);
    QVERIFY(dictionary.LoadDictionary(good).error.isEmpty());
    const QString path = write(name, bytes);

    const DictionaryUpdate update = dictionary.LoadDictionary(path);
    QVERIFY2(update.error.contains(u'"' + QFileInfo(path).absoluteFilePath() + u'"'),
             qPrintable(update.error));
    QVERIFY2(update.error.contains(reason, Qt::CaseInsensitive), qPrintable(update.error));
    QVERIFY(!update.rowsChanged);
    QVERIFY(!update.status);
    QVERIFY(!update.rating);
    QCOMPARE(dictionary.list().lines(), dogCat);
    QCOMPARE(dictionary.pairs().size(), 2);
}

void TestImporters::readsHugeOneLineCsv()
{
    // 100 MB without a line end: one record of many fields, the first two a pair.
    QByteArray bytes = QByteArray("dog,Hund");
    bytes += QByteArray(",x").repeated(50'000'000 - 4);
    const QString path = write(u"huge.csv"_s, bytes);
    bytes = QByteArray();
    const DictionaryReadResult read = ReadDictionaryFile(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), (QStringList { u"dog"_s, u"Hund"_s }));
    QVERIFY(read.format.holdsMore);
    QFile::remove(path);
}

void TestImporters::saysHowManyWereLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("after");

    QTest::newRow("none") << "a,b\nc,d\n"_ba << QString();
    QTest::newRow("one") << "a,b\nc,\n"_ba << u" (1 entry without a translation left out)"_s;
    QTest::newRow("three") << "a,b\n,x\nc,\n,\n"_ba
                           << u" (3 entries without a translation left out)"_s;
}

void TestImporters::saysHowManyWereLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, after);

    Dictionary dictionary;
    const QString path = write(u"words.csv"_s, bytes);
    const DictionaryUpdate update = dictionary.LoadDictionary(path);
    QVERIFY2(update.error.isEmpty(), qPrintable(update.error));
    QCOMPARE(update.status, std::optional<QString>(QFileInfo(path).absoluteFilePath() + after));
}

QTEST_GUILESS_MAIN(TestImporters)
#include "tst_importers.moc"
