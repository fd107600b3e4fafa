// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "xmltree.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Grades written back into a KVTML file as Parley writes them: only for the translations
// answered, each in place of the one read or added after the others, everything else as it was.
class TestGradeSaving : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots, so the time zone is set before any date is
    // written or read.
    void initTestCase();
    void writesAnsweredGrades_data();
    void writesAnsweredGrades();
    void answeredEntryKeepsItsBytes_data();
    void answeredEntryKeepsItsBytes();
    void newFileGetsPractisedGrades_data();
    void newFileGetsPractisedGrades();
    void editedAndAnsweredKeepsOneGrade();
    void gradesMustFitTheRows_data();
    void gradesMustFitTheRows();
};

namespace {

constexpr qint64 answeredAt = 1270917668; // 2010-04-10T18:41:08 in Berlin
// In the order of the file's elements: pregrade 0, currentgrade 4, count 7, errorcount 2, the date
// and interval 0.
const Grade answered { 0, 4, 7, 2, answeredAt, 0 };
// Differs from the grade above in every field but the interval, and is a minute later, so a grade
// written to the wrong translation shows up.
const Grade answeredToo { 1, 0, 1, 1, answeredAt + 60, 0 };

// Three cases in one: entry 0 has a grade with a comment after it and no interval, entry 1 has no
// grade at all, and entry 2 has a complete grade on a single line. Only second translations are
// graded, which the counts and comparisons below rely on.
const char *const spacedEntries = R"(
    <entry id="0">
      <translation id="0">
        <text>dog</text>
      </translation>
      <translation id="1">
        <text>Hund</text>
        <grade>
          <pregrade>0</pregrade>
          <currentgrade>3</currentgrade>
          <count>6</count>
          <errorcount>2</errorcount>
          <date>2009-01-02T03:04:05</date>
        </grade>
        <comment>a note</comment>
      </translation>
    </entry>
    <entry id="1">
      <translation id="0">
        <text>cat</text>
      </translation>
      <translation id="1">
        <text>Katze</text>
      </translation>
    </entry>
    <entry id="2">
      <translation id="0">
        <text>bird</text>
      </translation>
      <translation id="1">
        <text>Vogel</text>
        <grade><pregrade>2</pregrade><currentgrade>0</currentgrade><count>3</count><errorcount>1</errorcount><date>2009-05-06T07:08:09</date><interval>300</interval></grade>
      </translation>
    </entry>
  )";

// The entries are put in unchanged, white space included, so tests can compare bytes. The lesson
// refers to entry 2, so the entries passed in should hold one with that id.
QByteArray document(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
           "  <information><title>animals</title></information>\n  <identifiers>"
           "<identifier id=\"0\"><name>English</name></identifier>"
           "<identifier id=\"1\"><name>German</name></identifier></identifiers>\n  <entries>"
        + entries + "</entries>\n  <lessons><container><name>one</name><entry id=\"2\"/>"
        + "</container></lessons>\n</kvtml>\n";
}

// Drops line breaks and spaces outside tags, those within texts too: <entry id="0"> keeps its
// space, while "a note" becomes "anote". Good enough for comparisons between files made from the
// same squeezed entries.
QByteArray compact(QByteArray entries)
{
    QByteArray squeezed;
    bool inTag = false;
    for (const char c : entries) {
        if (c == '<')
            inTag = true;
        if (inTag || (c != '\n' && c != ' '))
            squeezed += c;
        // Cleared only after the character is appended, as the flag is set before it above, so
        // both angle brackets count as part of the tag.
        if (c == '>')
            inTag = false;
    }
    return squeezed;
}

// The pointer leads into the tree passed in, so the document must outlive it. The root needs an
// entries element, and since the callers dereference the result at once, the id must be there.
const XmlNode *entry(const XmlNode &root, const QString &id)
{
    for (const XmlNode &node : root.child(u"entries"_s)->children) {
        if (node.attribute(u"id"_s) == id)
            return &node;
    }
    return nullptr;
}

// Counts translation elements only, from 0, whatever else stands between them; the position must
// exist. The list of pointers is temporary, but the node returned belongs to the entry's tree.
const XmlNode &translation(const XmlNode &entryNode, int position)
{
    QList<const XmlNode *> translations;
    for (const XmlNode &child : entryNode.children) {
        if (child.name == u"translation")
            translations.append(&child);
    }
    return *translations.at(position);
}

// Repeated names are kept, so comparing the list also shows a second grade, or one in the wrong
// place.
QStringList childNames(const XmlNode &node)
{
    QStringList names;
    for (const XmlNode &child : node.children)
        names.append(child.name);
    return names;
}

// A check that fails in here returns from this helper only; the calling test goes on to its next
// line. The grade passed must have a date, as it is dereferenced below.
void checkGradeElement(const XmlNode &translationNode, const Grade &grade)
{
    const XmlNode *element = translationNode.child(u"grade"_s);
    QVERIFY(element);
    const QStringList order = { u"pregrade"_s,   u"currentgrade"_s, u"count"_s,
                                u"errorcount"_s, u"date"_s,         u"interval"_s };
    // Compares the whole list, so all six elements must be there in this order, the interval even
    // when it is 0.
    QCOMPARE(childNames(*element), order);
    QCOMPARE(element->childText(u"currentgrade"_s), QString::number(grade.grade));
    QCOMPARE(element->childText(u"pregrade"_s), QString::number(grade.preGrade));
    QCOMPARE(element->childText(u"count"_s), QString::number(grade.count));
    QCOMPARE(element->childText(u"date"_s), KvtmlGrade::dateText(*grade.date));
}

} // namespace

void TestGradeSaving::initTestCase()
{
    // Dates in the file are local times without an offset, so the expected texts hold in one zone
    // only. 1270917668 is 16:41:08 UTC, which is 18:41:08 in Berlin's summer time.
    qputenv("TZ", "Europe/Berlin");
}

void TestGradeSaving::writesAnsweredGrades_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("indented") << QByteArray(spacedEntries) << false;
    QTest::newRow("on one line") << compact(spacedEntries) << false;
    // The same file as the first row, but with the list and the progress turned round before
    // saving; the file must come out the same way.
    QTest::newRow("indented, after Inverse") << QByteArray(spacedEntries) << true;
}

void TestGradeSaving::writesAnsweredGrades()
{
    QFETCH(QByteArray, entries);
    QFETCH(bool, inverted);

    const QByteArray original = document(entries);
    const DictionaryReadResult read = KvtmlReader::read(original);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // As the dictionary holds them, and the file's two translations seen through them: the
    // second is the answer as read, the question after Inverse.
    const Progress progress = inverted ? read.progress.inverted() : read.progress;
    Progress second = inverted ? progress.inverted() : progress;
    // The grades are set through these two objects, while progress is what goes to the writer
    // below. The test therefore relies on copies and inverted views of a Progress sharing one set
    // of grades.
    Progress first = second.inverted();
    // Taken before anything is answered, to compare with what is read back for the entry left
    // alone.
    const Grade untouched = second.answerGrade(2);
    second.setAnswerGrade(0, answered);
    second.setAnswerGrade(1, answeredToo);
    // Entry 1 is answered in both directions, so both its translations need a grade, with
    // different values.
    first.setAnswerGrade(1, answered);

    KvtmlDocument kvtml = read.format.kvtml;
    // Rows and progress are both in the order shown, so the writer has to be told when that is the
    // reverse of the file's order. Without this the grades would land on the opposite
    // translations.
    kvtml.swapped = inverted;
    const PairRows rows(inverted ? read.list.inverted() : read.list, kvtml.pairEntries);
    const KvtmlSaved saved = KvtmlWriter::write(kvtml, rows, progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const XmlDocument before = parseXml(original);
    const XmlDocument after = parseXml(saved.document.bytes);
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));

    // The grade read is replaced where it stood; the comment after it stays.
    const XmlNode &hund = translation(*entry(after.root, u"0"_s), 1);
    QCOMPARE(childNames(hund), (QStringList { u"text"_s, u"grade"_s, u"comment"_s }));
    checkGradeElement(hund, answered);
    // A literal text, since checkGradeElement() takes its expected date from
    // KvtmlGrade::dateText() and would not notice a mistake made there.
    QCOMPARE(hund.child(u"grade"_s)->childText(u"date"_s), u"2010-04-10T18:41:08"_s);
    // The question side of entry 0 was not answered, so it must not gain a grade element.
    QCOMPARE(translation(*entry(after.root, u"0"_s), 0),
             translation(*entry(before.root, u"0"_s), 0));
    // A translation never graded gets one after its text.
    const XmlNode &katze = translation(*entry(after.root, u"1"_s), 1);
    QCOMPARE(childNames(katze), (QStringList { u"text"_s, u"grade"_s }));
    checkGradeElement(katze, answeredToo);
    // This is the grade set through the inverted view, so it belongs to the first translation.
    checkGradeElement(translation(*entry(after.root, u"1"_s), 0), answered);
    // An entry not answered is written as it was read, byte for byte.
    QCOMPARE(*entry(after.root, u"2"_s), *entry(before.root, u"2"_s));
    // The lesson's reference ends in "/>" and so does not match this search. Comparing bytes as
    // well as trees also catches changed white space between elements.
    const qsizetype birdAt = original.indexOf("<entry id=\"2\">");
    const QByteArray bird = original.mid(birdAt, original.indexOf("</entry>", birdAt) - birdAt);
    QVERIFY(saved.document.bytes.contains(bird));
    // Everything outside the entries is as it was.
    XmlNode outsideBefore = before.root;
    XmlNode outsideAfter = after.root;
    // Only the children go, from copies of the trees; the entries element itself and its
    // attributes are still compared.
    outsideBefore.child(u"entries"_s)->children.clear();
    outsideAfter.child(u"entries"_s)->children.clear();
    QCOMPARE(outsideAfter, outsideBefore);
    QCOMPARE(after.doctype, before.doctype);

    // Read again, the grades are those answered.
    const DictionaryReadResult again = KvtmlReader::read(saved.document.bytes);
    QVERIFY(again.error.isEmpty());
    QCOMPARE(again.progress.answerGrade(0), answered);
    QCOMPARE(again.progress.answerGrade(1), answeredToo);
    QCOMPARE(again.progress.inverted().answerGrade(1), answered);
    QCOMPARE(again.progress.answerGrade(2), untouched);
    // Never answered in this direction, so it must read back as a default grade, not as a copy of
    // the other direction's.
    QCOMPARE(again.progress.inverted().answerGrade(0), Grade());
}

void TestGradeSaving::answeredEntryKeepsItsBytes_data()
{
    // The answer of entry 0 is answered; the entry written is expected as it was read, with
    // only its grade written over or added.
    QTest::addColumn<QByteArray>("read");
    // Both columns hold a single entry; the test puts it into a document itself.
    QTest::addColumn<QByteArray>("written");
    const QByteArray grade = "<grade><pregrade>0</pregrade><currentgrade>4</currentgrade>"
                             "<count>7</count><errorcount>2</errorcount>"
                             "<date>2010-04-10T18:41:08</date><interval>0</interval></grade>";
    // The layout for a grade within a translation whose children stand 8 spaces in: its own
    // children are at 10, its end tag at 8 again.
    const QByteArray indented
        = "<grade>\n          <pregrade>0</pregrade>\n          <currentgrade>4</currentgrade>"
          "\n          <count>7</count>\n          <errorcount>2</errorcount>\n          "
          "<date>2010-04-10T18:41:08</date>\n          <interval>0</interval>\n        </grade>";
    // Ends right where the first child of the answer's translation begins, so each row adds just
    // that translation's content between this and the closing part.
    const QByteArray open = "<entry id=\"0\">\n      <translation id=\"0\">\n        <text>dog"
                            "</text>\n      </translation>\n      <translation id=\"1\">\n        ";
    const QByteArray close = "\n      </translation>\n    </entry>";
    // The old element held nothing but a count; the whole of it is replaced by the six elements,
    // not merged with them.
    QTest::newRow("grade written over, indented")
        << open + "<text>Hund</text>\n        <grade><count>1</count></grade>" + close
        << open + "<text>Hund</text>\n        " + indented + close;
    // A new grade goes after the last child, here the comment, rather than straight after the
    // text.
    QTest::newRow("grade added after the last child, indented")
        << open + "<text>Hund</text>\n        <comment>n</comment>" + close
        << open + "<text>Hund</text>\n        <comment>n</comment>\n        " + indented + close;
    // With no line breaks between the elements around it, the grade is added without any either.
    QTest::newRow("grade added, on one line")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation>"
                      "<translation id=\"1\"><text>Hund</text></translation></entry>")
        << "<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation>"
           "<translation id=\"1\"><text>Hund</text>"
            + grade + "</translation></entry>";
    // No line break is put before the grade, because none stood there; only its inside is laid out
    // in lines. The XML comment after it must survive.
    QTest::newRow("empty grade element written over")
        << open + "<text>Hund</text><grade/><!-- kept -->" + close
        << open + "<text>Hund</text>" + indented + "<!-- kept -->" + close;
    // The first grade stands before the text and is replaced right there. The second one is left
    // as it was.
    QTest::newRow("only the first of two grades")
        << open + "<grade/>\n        <text>Hund</text>\n        <grade/>" + close
        << open + indented + "\n        <text>Hund</text>\n        <grade/>" + close;
    // Searching the bytes for "<grade>" would hit the text itself. The grade has to be placed by
    // the real elements, so it is added after the text.
    QTest::newRow("a text in CDATA that names a grade")
        << open + "<text><![CDATA[<grade>Hund]]></text>" + close
        << open + "<text><![CDATA[<grade>Hund]]></text>\n        " + indented + close;
    // The first 21 bytes of the closing part are a line break, 6 spaces and the 14 of
    // "</translation>", so the third translation is put between the second one's end and the
    // entry's end.
    QTest::newRow("a third translation's grade stays")
        << open + "<text>Hund</text>" + close.left(21) + "<translation id=\"2\"><text>chien"
            + "</text><grade/></translation>" + close.mid(21)
        << open + "<text>Hund</text>\n        " + indented + close.left(21)
            + "<translation id=\"2\"><text>chien</text><grade/></translation>" + close.mid(21);
}

void TestGradeSaving::answeredEntryKeepsItsBytes()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);

    // Before it, an entry of characters of two, three and four bytes, as offsets count them.
    const QByteArray before = "\n    <entry id=\"2\"><translation id=\"0\"><text>Stra\xC3\x9F"
                              "e</text></translation><translation id=\"1\"><text>\xE7\x8A\xAC"
                              "\xF0\x9F\x90\x95</text></translation></entry>\n    ";
    const QByteArray original = document(before + read + "\n  ");
    const DictionaryReadResult result = KvtmlReader::read(original);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // One pair for each entry, also where the entry has a third translation.
    QCOMPARE(result.progress.size(), 2);
    Progress progress = result.progress;
    // Pair 1, because the entry put in front is pair 0, although its id is 2.
    progress.setAnswerGrade(1, answered);
    const KvtmlSaved saved = KvtmlWriter::write(
        result.format.kvtml, PairRows(result.list, result.format.kvtml.pairEntries), progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // Cuts out the bytes from the start tag up to the end tag, so that a failure shows the entries
    // alone. What lies outside them is compared in writesAnsweredGrades().
    const auto entries = [](const QByteArray &bytes) {
        const qsizetype from = bytes.indexOf("<entries>");
        return bytes.mid(from, bytes.indexOf("</entries>") - from);
    };
    QCOMPARE(entries(saved.document.bytes), entries(document(before + written + "\n  ")));
    QCOMPARE(KvtmlReader::read(saved.document.bytes).progress.answerGrade(1), answered);
}

void TestGradeSaving::newFileGetsPractisedGrades_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::newRow("as read") << false;
    QTest::newRow("after Inverse") << true;
}

// Writes the same pairs without the file they came from, so grades cannot be kept from old bytes
// and have to be written from the progress alone.
void TestGradeSaving::newFileGetsPractisedGrades()
{
    QFETCH(bool, inverted);

    const DictionaryReadResult read = KvtmlReader::read(document(spacedEntries));
    const Progress progress = inverted ? read.progress.inverted() : read.progress;
    // List and progress must be turned round together, or each grade would belong to the other
    // side's text.
    const DictionaryList lines = inverted ? read.list.inverted() : read.list;
    const KvtmlSaved saved = KvtmlWriter::writeNew({}, PairRows(lines), progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const DictionaryReadResult again = KvtmlReader::read(saved.document.bytes);
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    // The new file's first translation is the question shown: its grades follow it.
    const Progress written = again.progress;
    for (qsizetype pair = 0; pair < 3; ++pair) {
        // Checked in both directions, so a grade written to the wrong translation fails here even
        // if its values are right.
        QCOMPARE(written.answerGrade(pair), progress.answerGrade(pair));
        QCOMPARE(written.inverted().answerGrade(pair), progress.inverted().answerGrade(pair));
    }
    // Translations never practised get no grade element, as Parley writes them.
    const XmlDocument xml = parseXml(saved.document.bytes);
    qsizetype grades = 0;
    for (const XmlNode &node : xml.root.child(u"entries"_s)->children) {
        // Adds 1 for each translation that has a grade element, 0 for the others.
        for (const XmlNode &child : node.children)
            grades += child.name == u"translation" && child.child(u"grade"_s);
    }
    // The answers of entries 0 and 2 are graded; entry 1 and all the questions are not. Turning
    // the list round moves the grades to the other translation but leaves their number.
    QCOMPARE(grades, 2);
}

// An entry both edited and answered is rewritten: its new grade stands where the old one did,
// and only there.
void TestGradeSaving::editedAndAnsweredKeepsOneGrade()
{
    const DictionaryReadResult read = KvtmlReader::read(document(spacedEntries));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    // Row 0, column 1 is the answer "Hund", the same text whose pair is graded below, so the edit
    // and the grade meet in one translation.
    QVERIFY(model.setText(0, 1, u"Rüde"_s));
    Progress progress = read.progress;
    progress.setAnswerGrade(0, answered);
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows(), progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // Kept whole while its nodes are looked at.
    const XmlDocument xml = parseXml(saved.document.bytes);
    const XmlNode &ruede = translation(*entry(xml.root, u"0"_s), 1);
    // The exact list rules out a second grade beside the old one and shows that the comment after
    // it survived the rewriting.
    QCOMPARE(childNames(ruede), (QStringList { u"text"_s, u"grade"_s, u"comment"_s }));
    QCOMPARE(ruede.childText(u"text"_s), u"Rüde"_s);
    checkGradeElement(ruede, answered);
}

void TestGradeSaving::gradesMustFitTheRows_data()
{
    QTest::addColumn<QString>("lines");
    // How many grades the progress holds, to be set against the rows that the lines make.
    QTest::addColumn<qsizetype>("pairs");
    QTest::addColumn<bool>("fits");
    QTest::newRow("a grade a row") << u"dog\nHund\ncat\nKatze\n"_s << qsizetype(2) << true;
    QTest::newRow("a last row without an answer has none")
        << u"dog\nHund\ncat\nKatze\nowl\n"_s << qsizetype(2) << true;
    // Five lines make three rows, the last with a question only. Both 2 and 3 grades fit them:
    // such a row may have a grade but does not need one.
    QTest::newRow("a last row without an answer may have one")
        << u"dog\nHund\ncat\nKatze\nowl\n"_s << qsizetype(3) << true;
    QTest::newRow("a row with an answer lacks one")
        << u"dog\nHund\ncat\nKatze\n"_s << qsizetype(1) << false;
    // Two full rows and three grades: the third has no row to go to.
    QTest::newRow("one grade too many") << u"dog\nHund\ncat\nKatze\n"_s << qsizetype(3) << false;
}

// Grades that cannot be placed fail the save, which says why, rather than a file written
// without them.
void TestGradeSaving::gradesMustFitTheRows()
{
    QFETCH(QString, lines);
    QFETCH(qsizetype, pairs);
    QFETCH(bool, fits);
    const PairRows rows(DictionaryList::fromText(lines));
    // Makes the given number of empty grades. The next line sets the first of them, so every row
    // of the table needs at least one.
    Progress progress = Progress::notPractised(pairs);
    progress.setAnswerGrade(0, answered);
    const KvtmlSaved saved
        = KvtmlWriter::writeNew({ u"English"_s, u"en"_s, u"German"_s, u"de"_s }, rows, progress);
    QCOMPARE(saved.error.isEmpty(), fits);
    if (fits)
        QCOMPARE(KvtmlReader::read(saved.document.bytes).progress.answerGrade(0).count,
                 answered.count);
    else
        QVERIFY(saved.document.bytes.isEmpty());
}

QTEST_GUILESS_MAIN(TestGradeSaving)
#include "tst_gradesaving.moc"
