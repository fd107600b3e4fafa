// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/progress.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A KVTML document of the entry and one plain entry after it, with the line end given.
QByteArray documentOf(const QByteArray &entry, const QByteArray &lineEnd)
{
    // The entry under test comes first and the fixed entry with id 9 second, so a layout has to
    // hold both, and a save has a neighbour whose place shifts when the first entry grows.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                       "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                       "<kvtml version=\"2.0\">\n  <identifiers>\n"
                       "    <identifier id=\"0\"><name>English</name></identifier>\n"
                       "    <identifier id=\"1\"><name>German</name></identifier>\n"
                       "  </identifiers>\n  <entries>\n    "
        + entry
        + "\n    <entry id=\"9\"><translation id=\"0\"><text>last</text></translation>"
          "<translation id=\"1\"><text>letzte</text></translation></entry>\n  </entries>\n"
          "</kvtml>\n";
    // The replacement runs after the entry is joined in, so line ends inside the entry change too.
    // pointsAtTheParts does the same to its own copy of the entry before it compares.
    return bytes.replace("\n", lineEnd);
}

// The first translation has no grade and the second has one, so answering both ways makes a save
// put a grade into one and write over the other.
const QByteArray indented
    = "<entry id=\"0\">\n      <translation id=\"0\">\n"
      "        <text>tree</text>\n      </translation>\n"
      "      <translation id=\"1\">\n        <text>Baum</text>\n"
      "        <grade>\n          <currentgrade>3</currentgrade>\n"
      "          <count>4</count>\n          <date>2020-01-02T03:04:05</date>\n"
      "        </grade>\n      </translation>\n    </entry>";

} // namespace

class TestKvtmlLayout : public QObject
{
    Q_OBJECT

private slots:
    // Both data functions fill the same table, so a shape added to shapes() is checked for its
    // offsets as well as for its saves.
    void pointsAtTheParts_data() { shapes(); }
    void pointsAtTheParts();
    void answeredEntriesKeepTheirLayout_data() { shapes(); }
    void answeredEntriesKeepTheirLayout();
    void twoSectionsSaveAgain();

private:
    // Kept out of the private slots because Qt Test would run it as a test of its own. It adds to
    // the current test's table, so it has to be called from a _data function.
    static void shapes();
};

void TestKvtmlLayout::shapes()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("lineEnd");
    // The texts the layout holds as bytes; null where a save must read the text to compare it.
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");

    // A default-constructed QString is null, and pointsAtTheParts tests isNull() to tell these
    // rows from those whose text can be compared.
    const QString none;
    QTest::newRow("indented as KDE writes it, the answer graded")
        << indented << QByteArray("\n") << u"tree"_s << u"Baum"_s;
    // Each line end takes two bytes here, so offsets worked out for a single LF would fall short
    // by one more byte with each line.
    QTest::newRow("the same with CR LF line ends")
        << indented << QByteArray("\r\n") << u"tree"_s << u"Baum"_s;
    QTest::newRow("no white space at all")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><text>tree</text></translation>"
                      "<translation id=\"1\"><text>Baum</text></translation></entry>")
        << QByteArray("\n") << u"tree"_s << u"Baum"_s;
    // Content ends before the white space. In this entry the first translation's content starts at
    // byte 34, its text runs from 40 to 44, and its content ends at 51, just after </text> and
    // before the line end.
    QTest::newRow("white space only before the end tags")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><text>tree</text>\n  </translation>"
                      "<translation id=\"1\"><text>Baum</text>\n  </translation>\n</entry>")
        << QByteArray("\n") << u"tree"_s << u"Baum"_s;
    // The empty element <grade/> has no end tag, which is why the grade check accepts two forms.
    // The text must also be found when it isn't the first child.
    QTest::newRow("grade before the text, and an empty grade")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><grade/><text>tree</text>"
                      "</translation><translation id=\"1\">\n <grade><count>2</count></grade>\n"
                      " <text>Baum</text>\n</translation></entry>")
        << QByteArray("\n") << u"tree"_s << u"Baum"_s;
    // Offsets count bytes, not characters: the first text has 7 characters but 12 bytes in UTF-8,
    // as ö and ß take two each and the emoji four. Counting characters would cut it short.
    QTest::newRow("letters of two, three and four bytes")
        << QByteArray("<entry id=\"0\"><translation id=\"0\">\n <text>Größe 😀</text>\n"
                      "</translation><translation id=\"1\">\n <text>величина €</text>\n"
                      " <grade><count>1</count></grade>\n</translation></entry>")
        << QByteArray("\n") << u"Größe 😀"_s << u"величина €"_s;
    // The bytes between the text tags are not the text itself: "&amp;" stands for "&", and the
    // CDATA markers are not part of the word. Both translations must therefore report no plain
    // text.
    QTest::newRow("a reference, CDATA and a comment")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><!-- c --><text>salt &amp; "
                      "pepper</text></translation><translation id=\"1\"><text><![CDATA[Salz & "
                      "Pfeffer]]></text></translation></entry>")
        << QByteArray("\n") << none << none;
    QTest::newRow("text cleaning changes, and a first text empty")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><text> tree </text></translation>"
                      "<translation id=\"1\"><text></text><text>Baum</text></translation>"
                      "</entry>")
        << QByteArray("\n") << none << none;
    // The first translation's content ends after </comparison> rather than after its text, and the
    // second begins with an image. The third translation must not disturb the two that are
    // checked.
    QTest::newRow("a third translation and other children")
        << QByteArray("<entry id=\"0\"><translation id=\"0\"><text>tree</text>"
                      "<comparison><comparative>taller</comparative></comparison>"
                      "</translation><translation id=\"1\"><image>b.png</image><text>Baum</text>"
                      "</translation><translation id=\"2\"><text>arbre</text><grade/>"
                      "</translation></entry>")
        << QByteArray("\n") << u"tree"_s << u"Baum"_s;
}

void TestKvtmlLayout::pointsAtTheParts()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);

    const QByteArray bytes = documentOf(entry, lineEnd);
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const KvtmlEntriesLayout &layout = read.format.kvtml.layout;
    // This has to hold before the entries are indexed below, since a null layout is what a
    // document gets when its entries can't be placed.
    QVERIFY(!layout.isNull());
    QCOMPARE(layout.entries.size(), 2);
    QCOMPARE(layout.entries.at(0).id, 0);
    QCOMPARE(layout.entries.at(1).id, 9);
    // The content of the entries element runs from just after its start tag to the first byte of
    // its end tag, the white space at both ends included.
    QVERIFY(QByteArrayView(bytes).sliced(layout.contentEnd).startsWith("</entries>"));
    QCOMPARE(bytes.at(layout.contentStart - 1), '>');

    const KvtmlEntryLayout &first = layout.entries.at(0);
    // An entry's start counts from the beginning of the document, but the offsets of its
    // translations count from the start of the entry. That is why everything below slices laid and
    // not bytes.
    const QByteArrayView laid = QByteArrayView(bytes).sliced(first.start, first.length);
    // replace() changes the array it is called on, so it works on a copy and leaves the fetched
    // entry as it was.
    QCOMPARE(laid, QByteArray(entry).replace("\n", lineEnd));
    const QString texts[] = { firstText, secondText };
    for (int position = 0; position < 2; ++position) {
        const KvtmlEntryLayout::Translation &translation = first.translations.at(position);
        // The end offset is exclusive, so the length is simply the difference of the two.
        const auto part = [&](qint32 start, qint32 end) {
            return laid.sliced(start, end - start).toByteArray();
        };
        if (texts[position].isNull())
            QVERIFY(!translation.hasPlainText());
        else
            QCOMPARE(QString::fromUtf8(part(translation.textStart, translation.textEnd)),
                     texts[position]);
        // A negative start marks a translation without a grade, which is allowed here. One that is
        // present must span the whole element, tags included, because a save writes over it as a
        // unit.
        if (translation.gradeStart >= 0) {
            const QByteArray grade = part(translation.gradeStart, translation.gradeEnd);
            QVERIFY2(grade.startsWith("<grade") && grade.endsWith(">"), grade.constData());
            QVERIFY(grade.endsWith("</grade>") || grade == "<grade/>");
        }
        if (translation.indentStart >= 0)
            QVERIFY(part(translation.indentStart, translation.indentEnd).trimmed().isEmpty());
        // The byte before the content closes the translation's start tag, and the last byte of the
        // content closes its last child. Just white space may lie between that child and the end
        // tag.
        QCOMPARE(laid.at(translation.contentStart - 1), '>');
        QCOMPARE(laid.at(translation.contentEnd - 1), '>');
        QVERIFY(laid.sliced(translation.contentEnd).trimmed().startsWith("</translation>"));
    }
}

void TestKvtmlLayout::answeredEntriesKeepTheirLayout()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, lineEnd);

    // Each way of answering, saved twice: a grade put in, then one written over.
    for (const int answered : { 1, 2, 3 }) {
        // Read afresh for each way of answering, so that round 1 starts from the entry as given
        // and not from grades saved by the way before.
        KvtmlDocument document = KvtmlReader::read(documentOf(entry, lineEnd)).format.kvtml;
        const DictionaryReadResult read = KvtmlReader::read(document.bytes);
        const PairRows rows(read.list, document.pairEntries);
        Progress progress = read.progress;
        for (int round = 1; round <= 2; ++round) {
            Grade grade;
            // Grade, count and date all differ between the rounds, so a value left over from round
            // 1 shows up in round 2.
            grade.grade = round;
            grade.count = round;
            grade.date = 1'600'000'000 + round;
            // The value is a set of two bits: 1 grades the inverted direction, 2 the normal one,
            // and 3 both. What is set through inverted() has to reach progress itself, because
            // progress is what gets written and its First grade is checked below.
            if (answered & 1)
                progress.inverted().setAnswerGrade(0, grade);
            if (answered & 2)
                progress.setAnswerGrade(0, grade);

            const KvtmlSaved saved = KvtmlWriter::write(document, rows, progress);
            QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
            // With its layout emptied, the same document has to be saved by reading it again. The
            // result serves as the reference that the save using the layout must match byte for
            // byte.
            KvtmlDocument unlaid = document;
            unlaid.layout = {};
            const QByteArray slow = KvtmlWriter::write(unlaid, rows, progress).document.bytes;
            const QString where = u"answered %1, round %2"_s.arg(answered).arg(round);
            QVERIFY2(saved.document.bytes == slow, qPrintable(where));
            const DictionaryReadResult reread = KvtmlReader::read(saved.document.bytes);
            // The layout a save hands back must equal the one a fresh read gives, or the next save
            // would write at wrong places.
            QVERIFY2(reread.format.kvtml.layout == saved.document.layout, qPrintable(where));
            QVERIFY2(!saved.document.layout.isNull(), qPrintable(where));
            QCOMPARE(reread.list.lines(), read.list.lines());
            if (answered & 1)
                QCOMPARE(reread.progress.grade(0, Progress::First).count, round);
            if (answered & 2)
                QCOMPARE(reread.progress.grade(0, Progress::Second).count, round);
            // Round 2 starts from what round 1 returned, so the layout made by the save is itself
            // put to use.
            document = saved.document;
        }
    }
}

// A second section of entries, which a layout cannot place: saved again and again, by reading.
void TestKvtmlLayout::twoSectionsSaveAgain()
{
    QByteArray bytes = documentOf(indented, "\n");
    // The document holds a single </entries>, and the text put in is not searched again, so
    // exactly one section is added.
    bytes.replace("</entries>",
                  "</entries>\n  <entries>\n    <entry id=\"5\"><translation "
                  "id=\"0\"><text>cat</text></translation><translation id=\"1\">"
                  "<text>Katze</text></translation></entry>\n  </entries>");
    KvtmlDocument document = KvtmlReader::read(bytes).format.kvtml;
    QVERIFY(document.layout.isNull());
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    // Pairs from both sections are listed in file order, question before answer, even though there
    // is no layout.
    QCOMPARE(read.list.lines(),
             (QStringList { u"tree"_s, u"Baum"_s, u"last"_s, u"letzte"_s, u"cat"_s, u"Katze"_s }));
    const PairRows rows(read.list, document.pairEntries);
    for (int save = 1; save <= 3; ++save) {
        const KvtmlSaved saved = KvtmlWriter::write(document, rows, read.progress);
        QVERIFY2(saved.error.isEmpty(), qPrintable(u"save %1: %2"_s.arg(save).arg(saved.error)));
        // The saved document still has two sections, so its layout stays null and the next save
        // must manage without one too.
        QVERIFY(saved.document.layout.isNull());
        QCOMPARE(KvtmlReader::read(saved.document.bytes).list.lines(), read.list.lines());
        document = saved.document;
    }
}

QTEST_GUILESS_MAIN(TestKvtmlLayout)
#include "tst_kvtmllayout.moc"
