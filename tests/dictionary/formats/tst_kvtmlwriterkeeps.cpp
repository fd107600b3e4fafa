// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a KVTML save keeps as the file had it (comments, CDATA, line ends, entries left out, the
// side shown after inverse), and a new file written from scratch.
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/progress.h"
#include "kvtmlsamples.h"
#include "xmltree.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The tests up to the last read a file, edit it through PairModel and save against the
// KvtmlDocument that the read returned. The last one has no such document and uses writeNew.
class TestKvtmlWriterKeeps : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatTheEditsDoNotTouch();
    void keepsTheLineEnds_data();
    void keepsTheLineEnds();
    void writesTheSideShownAfterInverse();
    void keepsEntriesLeftOutInPlace();
    void writesANewFile();
};

// One save that edits, deletes and adds: what it does not touch stays as it was written, and the
// sections that refer to entries follow.
void TestKvtmlWriterKeeps::keepsWhatTheEditsDoNotTouch()
{
    // Spelled out here because the checks look for its exact bytes: a CDATA question, a comment
    // between two entries, two lessons, and a pair in falsefriends that joins an entry that is
    // kept with one that is deleted.
    const QByteArray bytes
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
          "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
          "  <identifiers>\n"
          "    <identifier id=\"0\"><name>English</name></identifier>\n"
          "    <identifier id=\"1\"><name>German</name></identifier>\n"
          "  </identifiers>\n"
          "  <entries>\n"
          "    <entry id=\"0\">\n"
          "      <translation id=\"0\"><text><![CDATA[dog]]></text></translation>\n"
          "      <translation id=\"1\"><text>Hund</text></translation>\n"
          "    </entry>\n"
          "    <!-- the false friends follow -->\n"
          "    <entry id=\"1\">\n"
          "      <translation id=\"0\"><text>gift</text></translation>\n"
          "      <translation id=\"1\"><text>Geschenk</text></translation>\n"
          "    </entry>\n"
          "    <entry id=\"2\">\n"
          "      <translation id=\"0\"><text>poison</text></translation>\n"
          "      <translation id=\"1\"><text>Gift</text></translation>\n"
          "    </entry>\n"
          "  </entries>\n"
          "  <lessons>\n"
          "    <container><name>First</name><entry id=\"0\"/><entry id=\"1\"/></container>\n"
          "    <container><name>Second</name><entry id=\"2\"/></container>\n"
          "  </lessons>\n"
          "  <falsefriends>\n"
          "    <pair><entry id=\"1\"/><entry id=\"2\"/></pair>\n"
          "  </falsefriends>\n"
          "</kvtml>\n";
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    // The order of the edits matters, as each row number is the one valid at that moment: dog,
    // gift, poison becomes dog, gift, and then cat, dog, gift.
    QVERIFY(model.setText(0, 1, u"Rüde"_s)); // dog's answer: its question stays CDATA
    QVERIFY(model.deletePairs({ 2 })); // poison, with its false friend pair
    QVERIFY(model.insertPairAbove(0)); // above every other row: in the first lesson
    QVERIFY(model.setText(0, 0, u"cat"_s));
    QVERIFY(model.setText(0, 1, u"Katze"_s));

    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const QByteArray &written = saved.document.bytes;
    // Belongs to the entry whose answer was changed. It holds only if the edit replaces the one
    // text and does not write the whole entry anew.
    QVERIFY2(written.contains("<text><![CDATA[dog]]></text>"), written.constData());
    QVERIFY2(written.contains("<!-- the false friends follow -->"), written.constData());
    const XmlDocument xml = parseXml(written);
    QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
    // The new entry gets id 3 although 2 was deleted, so the id of a deleted entry is not used
    // again in this save. The comment keeps its place between entries 0 and 1.
    QCOMPARE(entryOrder(xml.root), (QStringList { u"3"_s, u"0"_s, {}, u"1"_s })); // {}: the comment
    QCOMPARE(lessonOf(*xml.root.child(u"lessons"_s), u"3"_s), u"First"_s);
    // The whole pair is gone, though its other half, entry 1, is still in the file. The section
    // itself stays, now empty.
    QVERIFY(xml.root.child(u"falsefriends"_s)->children.isEmpty());
    QCOMPARE(KvtmlReader::read(written).list.lines(),
             (QStringList { u"cat"_s, u"Katze"_s, u"dog"_s, u"Rüde"_s, u"gift"_s, u"Geschenk"_s }));
}

void TestKvtmlWriterKeeps::keepsTheLineEnds_data()
{
    QTest::addColumn<QString>("path");
    const QString data = QStringLiteral(GLOSSO_TEST_DATA);
    QTest::newRow("LF") << data + u"/threelanguages.kvtml"_s;
    QTest::newRow("CR LF") << data + u"/threelanguages.kvtml#crlf"_s;
    QTest::newRow("CR LF, Parley's feature test") << data + u"/feature_test_document.kvtml#crlf"_s;
}

// Every element written into a file, a grade, an edited entry and a new one, ends its lines as
// the file's own lines end, save after save.
void TestKvtmlWriterKeeps::keepsTheLineEnds()
{
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    // The sample's path tells which line ends to expect; the file's content is not examined for
    // it.
    const bool crlf = path.endsWith(u"#crlf");
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    QVERIFY(model.setText(0, 1, u"edited"_s));
    QVERIFY(model.deletePairs({ 2 }));
    // Writing to the row just past the last one adds a pair. The count has then grown by one,
    // which is why the answer goes to pairCount() - 1.
    QVERIFY(model.setText(model.pairCount(), 0, u"new"_s));
    QVERIFY(model.setText(model.pairCount() - 1, 1, u"neu"_s));
    // Made after the edits, so that it has one place for each row as the rows now stand. The
    // grades below are set by these new row numbers.
    Progress progress = Progress::notPractised(model.rows().count());
    const Grade grade { 0, 3, 1, 0, 1'600'000'000, 0 };
    progress.setAnswerGrade(0, grade); // the edited pair
    progress.setAnswerGrade(1, grade); // one only answered
    progress.setAnswerGrade(model.rows().count() - 1, grade); // the new pair

    KvtmlDocument document = read.format.kvtml;
    // The second round saves onto the document the first one returned, so line ends that go wrong
    // only in a file already saved once are caught as well.
    for (int save = 1; save <= 2; ++save) {
        const KvtmlSaved saved = KvtmlWriter::write(document, model.rows(), progress);
        QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
        const QByteArray &written = saved.document.bytes;
        // Makes sure that grades were written at all; otherwise the check of the line ends could
        // pass without having seen one.
        QVERIFY(written.contains("<currentgrade>3</currentgrade>"));
        // Each CR LF is also counted as an LF, so the counts are equal only if no LF stands alone:
        // 10 CR LF and one bare LF would give 10 against 11.
        if (crlf)
            QCOMPARE(written.count("\r\n"), written.count('\n'));
        else
            QVERIFY(!written.contains('\r'));
        document = saved.document;
        // Gives the second save a grade that differs from the file's. The first and the last row
        // keep grade 3, so the check for it holds in both rounds.
        progress.setAnswerGrade(1, { 0, 4, 2, 0, 1'600'000'100, 0 });
    }
}

void TestKvtmlWriterKeeps::writesTheSideShownAfterInverse()
{
    const QByteArray bytes = fileBytes(QStringLiteral(GLOSSO_TEST_DATA "/threelanguages.kvtml"));
    DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    KvtmlDocument document = read.format.kvtml;
    // Tells the writer that column 0 now holds the file's second language. It must go together
    // with the inverted list below; with only one of the two, the texts would land on the wrong
    // side.
    document.swapped = true;
    PairModel model;
    model.open(read.list.inverted(), document.pairEntries);
    QCOMPARE(model.rows().text(0, 0), u"Hund"_s);
    // Column 0 is the German side here, so this edit has to reach the entry's second translation
    // and leave dog alone.
    QVERIFY(model.setText(0, 0, u"Rüde"_s));
    QVERIFY(model.setText(model.pairCount(), 0, u"Vogel"_s));
    QVERIFY(model.setText(model.pairCount() - 1, 1, u"bird"_s));

    const KvtmlSaved saved = KvtmlWriter::write(document, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // The flag has to come back with the saved document, since the rows on screen are still
    // inverted when the next save is made.
    QVERIFY(saved.document.swapped);
    // A fresh read takes the file's own order, so the English text comes first again, for the
    // edited pair and for the new one, whose German was typed in column 0.
    const DictionaryReadResult reread = KvtmlReader::read(saved.document.bytes);
    QCOMPARE(reread.list.line(0), u"dog"_s);
    QCOMPARE(reread.list.line(1), u"Rüde"_s);
    QCOMPARE(reread.list.line(reread.list.count() - 2), u"bird"_s);
    QCOMPARE(reread.list.line(reread.list.count() - 1), u"Vogel"_s);
}

void TestKvtmlWriterKeeps::keepsEntriesLeftOutInPlace()
{
    // bird (id 3) has no German and was not shown; deleting its neighbours keeps it.
    const QByteArray bytes = fileBytes(QStringLiteral(GLOSSO_TEST_DATA "/threelanguages.kvtml"));
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QCOMPARE(read.format.leftOut, 1);
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    // Make sure that the sample has these pairs at rows 2 and 3 before they are deleted by number.
    QCOMPARE(model.rows().text(2, 0), u"to go"_s);
    QCOMPARE(model.rows().text(3, 0), u"tree"_s);
    QVERIFY(model.deletePairs({ 2, 3 }));
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    const XmlDocument written = parseXml(saved.document.bytes);
    // Entry 3 has no row, so the missing row must not be taken for a deletion. It stays between 1
    // and 6, the neighbours it has left.
    QCOMPARE(entryOrder(written.root), (QStringList { u"0"_s, u"1"_s, u"3"_s, u"6"_s, u"7"_s }));
    QCOMPARE(lessonOf(*written.root.child(u"lessons"_s), u"3"_s), u"Birds"_s);
    // The antonym pair held the tree and goes with it; the verb's word type is empty.
    QVERIFY(written.root.child(u"antonym"_s)->children.isEmpty());
    // A word type that loses its entry is not removed as a pair is: the container is still there
    // with the two children it has left.
    QCOMPARE(written.root.child(u"wordtypes"_s)->children.at(1).children.size(), 2);

    // A second save of the saved file deletes from it too.
    KvtmlDocument document = saved.document;
    // Rows and entry ids have to belong to the document passed to the next write, so the model is
    // opened again from the saved bytes and the ids that came with them.
    model.open(KvtmlReader::read(document.bytes).list, document.pairEntries);
    QVERIFY(model.deletePairs({ 0 }));
    const KvtmlSaved again = KvtmlWriter::write(document, model.rows());
    // Only entry 0 is gone. Entry 3, which still has no row, has come through a second save as
    // well.
    QCOMPARE(entryOrder(parseXml(again.document.bytes).root),
             (QStringList { u"1"_s, u"3"_s, u"6"_s, u"7"_s }));
}

void TestKvtmlWriterKeeps::writesANewFile()
{
    // The lines are taken in twos, question then answer. The character U+0001 is not allowed in
    // XML 1.0, not even escaped, so it has to be dropped: the answer is read back as "Fisch &
    // Pommes". The rows carry no entry ids, as there is no file yet.
    PairRows rows(DictionaryList::fromText(u"dog\nHund\nfish <&> chips\nFisch\u0001 & Pommes\n"_s));
    // The names and codes go in the order question's name, its code, answer's name, its code. The
    // ampersand checks that names are escaped like the texts.
    const KvtmlSaved saved
        = KvtmlWriter::writeNew({ u"English"_s, u"en"_s, u"Deutsch & Co"_s, u"de"_s }, rows);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const QList<QByteArray> lines = saved.document.bytes.split('\n');
    QVERIFY(lines.at(0).startsWith("<?xml"));
    QVERIFY(lines.at(1).startsWith("<!DOCTYPE kvtml"));
    const DictionaryReadResult read = KvtmlReader::read(saved.document.bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(),
             (QStringList { u"dog"_s, u"Hund"_s, u"fish <&> chips"_s, u"Fisch & Pommes"_s }));
    QCOMPARE(read.format.questionLanguage, u"English"_s);
    QCOMPARE(read.format.answerLanguage, u"Deutsch & Co"_s);
    QCOMPARE(read.format.answerLocale, u"de"_s);
    // With no earlier file to respect, the entries are numbered from 0 in the order of the rows.
    QCOMPARE(read.format.kvtml.pairEntries, (QList<qint32> { 0, 1 }));
    const XmlDocument written = parseXml(saved.document.bytes);
    QCOMPARE(written.root.attribute(u"version"_s), u"2.0"_s);
    // Nothing in the rows names a lesson, so the section is left out altogether and not written
    // empty.
    QVERIFY(!written.root.child(u"lessons"_s));
}

QTEST_GUILESS_MAIN(TestKvtmlWriterKeeps)
#include "tst_kvtmlwriterkeeps.moc"
