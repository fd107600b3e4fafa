// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Two entries in one lesson; the declaration, the entries' texts and the lesson's name given.
QString document(const QString &declaration, const QString &first, const QString &lesson)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a %2 inside the first text would stay
    // as it is. Both texts go in unescaped, which lets rows put entities such as &nbsp; into the
    // file. An empty declaration leaves a file that starts with a newline.
    return declaration
        + QStringLiteral(
              "\n"
              "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
              "<kvtml version=\"2.0\">\n"
              "  <identifiers>\n"
              "    <identifier id=\"0\"><name>English</name></identifier>\n"
              "    <identifier id=\"1\"><name>German</name></identifier>\n"
              "  </identifiers>\n"
              "  <entries>\n"
              "    <entry id=\"0\">\n"
              "      <translation id=\"0\"><text>%1</text></translation>\n"
              "      <translation id=\"1\"><text>door</text></translation>\n"
              "    </entry>\n"
              "    <entry id=\"1\">\n"
              "      <translation id=\"0\"><text>cat</text></translation>\n"
              "      <translation id=\"1\"><text>Katze</text></translation>\n"
              "    </entry>\n"
              "  </entries>\n"
              "  <lessons>\n"
              "    <container><name>%2</name><entry id=\"0\"/><entry id=\"1\"/></container>\n"
              "  </lessons>\n"
              "</kvtml>\n")
              .arg(first, lesson);
}

const QString utf8Declaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s;

} // namespace

// Every file that opens can be saved in place, whatever its encoding and the entities it uses
// without declaring them, which KDE's reader takes.
class TestKvtmlEncodings : public QObject
{
    Q_OBJECT

private slots:
    void savesWhatOpens_data();
    void savesWhatOpens();
    void namesWhyEntriesCannotBeWrittenBack_data();
    void namesWhyEntriesCannotBeWrittenBack();
};

void TestKvtmlEncodings::savesWhatOpens_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstQuestion"); // as the file reads
    QTest::addColumn<QString>("encoding");

    // The ü tells the encodings apart: it is C3 BC in UTF-8 and FC in ISO-8859-1. Read with the
    // wrong one, the first question no longer matches.
    const QString tuer = u"Tür"_s;
    QTest::newRow("UTF-8") << document(utf8Declaration, tuer, u"L"_s).toUtf8() << tuer
                           << u"UTF-8"_s;
    // The mark must not end up in the text or change the encoding reported.
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xEF\xBB\xBF" + document(utf8Declaration, tuer, u"L"_s).toUtf8() << tuer << u"UTF-8"_s;
    // Read as the declaration says, as KDE's reader reads it.
    QTest::newRow("UTF-8 declared as ISO-8859-1")
        << document(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"_s, tuer, u"L"_s).toUtf8()
        << u"TÃ¼r"_s << u"ISO-8859-1"_s;
    // The declaration is the same as in the row above, but here the bytes agree with it, so FC
    // reads as ü.
    QTest::newRow("ISO-8859-1")
        << document(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"_s, tuer, u"L"_s).toLatin1()
        << tuer << u"ISO-8859-1"_s;
    // The declaration names no byte order, while the encoding expected in the rows does. The
    // reader has to take the order from the bytes.
    const QString utf16
        = document(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"_s, tuer, u"Lektion"_s);
    QStringEncoder littleEndian(QStringEncoder::Utf16LE);
    QTest::newRow("UTF-16LE without a byte-order mark")
        << QByteArray(littleEndian(utf16)) << tuer << u"UTF-16LE"_s;
    QStringEncoder withMark(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16BE with a byte-order mark")
        << QByteArray(withMark(utf16)) << tuer << u"UTF-16BE"_s;
    // With an empty declaration the mark alone says how to read the file.
    QStringEncoder markOnly(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16LE with a byte-order mark and no declaration")
        << QByteArray(markOnly(document({}, tuer, u"Lektion"_s))) << tuer << u"UTF-16LE"_s;
    // An undeclared entity reads as nothing, in an entry edited and in lessons rewritten.
    QTest::newRow("&nbsp; in the entry edited")
        << document(utf8Declaration, u"T&nbsp;ür"_s, u"L"_s).toUtf8() << tuer << u"UTF-8"_s;
    // The name itself is not compared; the row shows that a lesson with such a name survives being
    // rewritten by two saves.
    QTest::newRow("&eacute; in a lesson's name")
        << document(utf8Declaration, tuer, u"L&eacute;&nbsp;x"_s).toUtf8() << tuer << u"UTF-8"_s;
}

void TestKvtmlEncodings::savesWhatOpens()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstQuestion);
    QFETCH(QString, encoding);
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Lines alternate between question and answer. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(read.list.lines(), (QStringList { firstQuestion, u"door"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(read.format.encoding, encoding);
    // A null document would mean that the file can be read but not written back.
    QVERIFY(!read.format.kvtml.isNull());

    // One entry edited, one deleted, one pair added to the lesson, and saved twice, as a
    // session does.
    PairModel model;
    // The entry ids tie each row to its place in the file, so the writer can tell an edited entry
    // from a new one.
    model.open(read.list, read.format.kvtml.pairEntries);
    // Column 0 is the question and column 1 the answer.
    model.setText(0, 1, u"Tor"_s);
    model.deletePairs({ 1 });
    // After the deletion one row is left, so 1 is the place just past it and the new pair goes to
    // the end. The two lines below rely on that number.
    model.insertPairAbove(1);
    model.setText(1, 0, u"cow"_s);
    model.setText(1, 1, u"Kuh"_s);
    const KvtmlSaved first = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    // The rows take the entries the save gave them, as the window's do.
    model.open(pairLines(model.rows()), first.document.pairEntries);
    // The second save works on the first one's document and changes the pair that save added. The
    // ü also has to be written in whatever encoding the document keeps.
    model.setText(1, 1, u"Kühe"_s);
    const KvtmlSaved second = KvtmlWriter::write(first.document, model.rows());
    QVERIFY2(second.error.isEmpty(), qPrintable(second.error));

    const DictionaryReadResult again = KvtmlReader::read(second.document.bytes);
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    QCOMPARE(again.list.lines(), (QStringList { firstQuestion, u"Tor"_s, u"cow"_s, u"Kühe"_s }));
    // The search is for plain ASCII bytes, and it has to succeed for the UTF-16 rows too, where
    // the characters of the file opened were two bytes wide.
    QVERIFY(second.document.bytes.contains("<container>"));
    // The added pair gets id 2: the id 1 of the deleted entry is not given out again.
    QCOMPARE(again.format.kvtml.pairEntries, (QList<qint32> { 0, 2 }));
}

void TestKvtmlEncodings::namesWhyEntriesCannotBeWrittenBack_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("reason");
    // The part before the bar becomes the first entry's id and the part after it the second's, so
    // both entries are 4 here.
    QTest::newRow("two entries of one id") << u"4|4"_s << u"the id 4"_s;
    // An id that is not a number counts as none.
    QTest::newRow("an entry of no id") << u"0|x"_s << u"no id"_s;
}

void TestKvtmlEncodings::namesWhyEntriesCannotBeWrittenBack()
{
    QFETCH(QString, ids);
    QFETCH(QString, reason);
    QString bytes = document(utf8Declaration, u"dog"_s, u"L"_s);
    // The closing "> in the pattern spares the lesson's references, which end in "/>. The second
    // replacement runs on the result of the first, so a first id of 1 would be replaced again.
    bytes.replace(u"entry id=\"0\">"_s, u"entry id=\"%1\">"_s.arg(ids.section(u'|', 0, 0)));
    bytes.replace(u"entry id=\"1\">"_s, u"entry id=\"%1\">"_s.arg(ids.section(u'|', 1, 1)));
    const DictionaryReadResult read = KvtmlReader::read(bytes.toUtf8());
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Both entries are still read as pairs; it is writing back that is ruled out.
    QCOMPARE(read.list.count(), 4);
    // The null document goes with a message naming the obstacle, while the read itself reports no
    // error.
    QVERIFY(read.format.kvtml.isNull());
    QVERIFY2(read.format.writeBackObstacle.contains(reason),
             qPrintable(read.format.writeBackObstacle));
}

QTEST_GUILESS_MAIN(TestKvtmlEncodings)
#include "tst_kvtmlencodings.moc"
