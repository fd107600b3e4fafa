// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlinpractice.h"
#include "dictionary/formats/kvtmlreader.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A KVTML file's lessons as read (nested, in practice or not, holding entries left out) and
// the choice of lessons in practice written back into the file's bytes, nothing else changed.
class TestKvtmlInPractice : public QObject
{
    Q_OBJECT

private slots:
    void readsLessons_data();
    void readsLessons();
    void writesInPractice_data();
    void writesInPractice();
    void refusesWhatItCannotPlace_data();
    void refusesWhatItCannotPlace();
};

namespace {

// Entries 0 to 4 asking a to e; entry 2 has no answer and is left out on reading.
QByteArray document(const QByteArray &lessons)
{
    QByteArray entries;
    // The answer is the question's letter in upper case, 32 lower in ASCII: a is 97 and A is 65.
    // Entry 2 gets an empty text, so entries 3 and 4 are read as pairs 2 and 3.
    for (int id = 0; id < 5; ++id) {
        const char word = char('a' + id);
        entries += "    <entry id=\"" + QByteArray::number(id) + "\">\n"
            + "      <translation id=\"0\"><text>" + word + "</text></translation>\n"
            + "      <translation id=\"1\"><text>"
            + (id == 2 ? QByteArray() : QByteArray(1, char(word - 32)))
            + "</text></translation>\n    </entry>\n";
    }
    // The lessons come after the entries, so a change to them moves no entry. With empty lessons
    // the file has no such section at all.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           "  <identifiers>\n    <identifier id=\"0\"/>\n    <identifier id=\"1\"/>\n"
           "  </identifiers>\n  <entries>\n"
        + entries + "  </entries>\n" + lessons + "</kvtml>\n";
}

// Each lesson as "name<parent>+" (in practice) or "name<parent>-".
QString describe(const Lessons &lessons)
{
    // Lessons are numbered in the order in which their containers open, a parent before its
    // children, and a parent of -1 means the top level. In "Food<0>-" Food lies within lesson 0
    // and is not in practice.
    QStringList described;
    for (qint32 number = 0; number < lessons.count(); ++number) {
        const Lessons::Lesson &lesson = lessons.lesson(number);
        described.append(lesson.name + u'<' + QString::number(lesson.parent) + u'>'
                         + (lesson.inPractice ? u'+' : u'-'));
    }
    return described.join(u' ');
}

QString pairLessons(const Lessons &lessons, qsizetype pairs)
{
    QStringList numbers;
    // A pair in no lesson shows as -1.
    for (qsizetype pair = 0; pair < pairs; ++pair)
        numbers.append(QString::number(lessons.lessonOf(pair)));
    return numbers.join(u',');
}

// Unit 1 is lesson 0, Food 1 and Unit 2 is 2. Food has no inpractice element and counts as out,
// whatever its parent says. Unit 1's own entry comes after the inner container, so the reader has
// to return to the parent once Food closes.
const QByteArray nested = "  <lessons>\n"
                          "    <container>\n"
                          "      <name>Unit 1</name>\n"
                          "      <inpractice>true</inpractice>\n"
                          "      <container>\n"
                          "        <name>Food</name>\n"
                          "        <entry id=\"1\"/>\n"
                          "        <entry id=\"2\"/>\n"
                          "      </container>\n"
                          "      <entry id=\"0\"/>\n"
                          "    </container>\n"
                          "    <container>\n"
                          "      <name>Unit 2</name>\n"
                          "      <inpractice>false</inpractice>\n"
                          "      <entry id=\"3\"/>\n"
                          "    </container>\n"
                          "  </lessons>\n";

} // namespace

void TestKvtmlInPractice::readsLessons_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lessons");
    QTest::addColumn<QString>("pairLessons"); // of the four pairs read (entry 2 is left out)
    // An empty text stands for an empty bit array, which asks for all pairs.
    QTest::addColumn<QString>("inPractice"); // the pairs a test asks, one bit each; "": all

    // Entry 4 is in no lesson: it counts as in practice.
    QTest::newRow("nested") << document(nested) << u"Unit 1<-1>+ Food<0>- Unit 2<-1>-"_s
                            << u"0,1,2,-1"_s << u"1001"_s;
    QTest::newRow("no lessons") << document({}) << QString() << u"-1,-1,-1,-1"_s << QString();
    // With no lesson in practice there would be nothing to choose by, so all pairs are asked, pair
    // 0 of the lesson that is out among them.
    QTest::newRow("all out: every pair")
        << document("  <lessons><container><name>A</name><entry id=\"0\"/></container>"
                    "</lessons>\n")
        << u"A<-1>-"_s << u"0,-1,-1,-1"_s << QString();
    // Entry 4 is pair 3, since entry 2 was left out. The name comes last in its container here and
    // is still found.
    QTest::newRow("all in: every pair")
        << document("  <lessons><container><inpractice>true</inpractice><entry id=\"4\"/>"
                    "<name>B</name></container></lessons>\n")
        << u"B<-1>+"_s << u"-1,-1,-1,0"_s << QString();
    // Entry 3 is pair 2 and stays with A, which is in practice. B being out, the bits are given in
    // full although all of them are set.
    QTest::newRow("an entry named twice keeps its first lesson")
        << document("  <lessons><container><name>A</name><inpractice>true</inpractice>"
                    "<entry id=\"3\"/></container><container><name>B</name><entry id=\"3\"/>"
                    "</container></lessons>\n")
        << u"A<-1>+ B<-1>-"_s << u"-1,-1,0,-1"_s << u"1111"_s;
    // Entry 77 does not exist and is passed over, yet A keeps its number 0. Pair 0 is therefore in
    // lesson 1, which is out, and is the one pair not asked.
    QTest::newRow("a reference to no entry")
        << document("  <lessons><container><name>A</name><inpractice>true</inpractice>"
                    "<entry id=\"77\"/></container><container><name>B</name><entry id=\"0\"/>"
                    "</container></lessons>\n")
        << u"A<-1>+ B<-1>-"_s << u"1,-1,-1,-1"_s << u"0111"_s;
    // Here lessons are counted from 1, so m="2" is lesson 1, and an entry without m is in none.
    // The query attribute plays the part of inpractice.
    QTest::newRow("KVTML 1") << QByteArray(
        "<?xml version=\"1.0\"?>\n<kvtml>\n"
        " <lesson><desc no=\"1\" query=\"1\">One</desc>"
        "<desc no=\"2\">Two</desc></lesson>\n"
        " <e m=\"2\"><o>a</o><t>A</t></e>\n <e m=\"1\"><o>b</o><t>B</t></e>\n"
        " <e><o>c</o><t>C</t></e>\n <e m=\"1\"><o>d</o><t>D</t></e>\n</kvtml>\n")
                             << u"One<-1>+ Two<-1>-"_s << u"1,0,-1,0"_s << u"0111"_s;
}

void TestKvtmlInPractice::readsLessons()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lessons);
    QFETCH(QString, pairLessons);
    QFETCH(QString, inPractice);
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Four pairs of two lines, in the KVTML 1 row as well.
    QCOMPARE(read.list.count(), 8);
    QCOMPARE(describe(read.lessons), lessons);
    // The :: is needed because QFETCH has declared a local text of the same name, which hides the
    // function.
    QCOMPARE(::pairLessons(read.lessons, 4), pairLessons);
    // The array may have fewer bits than there are pairs, namely none, so the loop goes by its own
    // size.
    const QBitArray asked = read.lessons.pairsInPractice();
    QString bits;
    for (qsizetype pair = 0; pair < asked.size(); ++pair)
        bits += asked.testBit(pair) ? u'1' : u'0';
    QCOMPARE(bits, inPractice);
}

void TestKvtmlInPractice::writesInPractice_data()
{
    QTest::addColumn<QByteArray>("lessons");
    QTest::addColumn<QList<bool>>("chosen");
    QTest::addColumn<QByteArray>("written"); // the lessons section as written

    // A choice equal to what the file holds must give back the same bytes. Food, which has no
    // element, does not get one that says false.
    QTest::newRow("nothing changed") << nested << QList<bool> { true, false, false } << nested;
    // Unit 1 has the one element that says true, so the replacement touches nothing else.
    QByteArray replaced = nested;
    replaced.replace("<inpractice>true</inpractice>", "<inpractice>false</inpractice>");
    QTest::newRow("replaced") << nested << QList<bool> { false, false, false } << replaced;
    // Food had no element, so one goes on a line of its own after the name, with the name's eight
    // spaces before it.
    QByteArray inserted = nested;
    inserted.replace("<name>Food</name>\n",
                     "<name>Food</name>\n        <inpractice>true</inpractice>\n");
    QTest::newRow("put after the name, indented alike")
        << nested << QList<bool> { true, true, false } << inserted;
    // Without a name the element goes directly after the container's opening tag, and no line
    // break is added where the file has none.
    const QByteArray bare = "  <lessons><container><entry id=\"0\"/></container></lessons>\n";
    QTest::newRow("a lesson without a name")
        << bare << QList<bool> { true }
        << QByteArray("  <lessons><container><inpractice>true</inpractice><entry id=\"0\"/>"
                      "</container></lessons>\n");
    // The first inpractice element after A opens stands behind B's container and still belongs to
    // A. B's new element goes in before it, so the place of A's has to be reckoned with the bytes
    // added.
    const QByteArray late = "  <lessons><container><name>A</name><container><name>B</name>"
                            "</container><inpractice>false</inpractice></container></lessons>\n";
    QTest::newRow("a parent's element after its child")
        << late << QList<bool> { true, true }
        << QByteArray("  <lessons><container><name>A</name><container><name>B</name>"
                      "<inpractice>true</inpractice></container><inpractice>true</inpractice>"
                      "</container></lessons>\n");
}

void TestKvtmlInPractice::writesInPractice()
{
    QFETCH(QByteArray, lessons);
    QFETCH(QList<bool>, chosen);
    QFETCH(QByteArray, written);
    const DictionaryReadResult read = KvtmlReader::read(document(lessons));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // A copy, since write() changes the document it is given.
    KvtmlDocument saved = read.format.kvtml;
    const bool entriesBefore = !saved.layout.isNull();
    // The last argument is the choice the bytes hold now, which the writer needs to see what
    // changes. An empty text means success.
    QCOMPARE(KvtmlInPractice::write(saved, chosen, read.lessons.inPractice()), QString());
    // Compares the whole file, so a byte changed outside the lessons fails too.
    QCOMPARE(saved.bytes, document(written));
    // Read again, the file holds the choice; the entries' places stay known, being before.
    const DictionaryReadResult again = KvtmlReader::read(saved.bytes);
    QCOMPARE(again.lessons.inPractice(), chosen);
    QCOMPARE(!saved.layout.isNull(), entriesBefore);
}

void TestKvtmlInPractice::refusesWhatItCannotPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<bool>>("written");

    // The bytes are all ASCII and would read the same either way; the declaration alone makes the
    // writer refuse.
    QByteArray latin1 = document(nested);
    latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    QTest::newRow("not UTF-8") << latin1 << QList<bool> { true, false, false };
    // The file has three lessons and the lists have two, so the choice cannot be matched to the
    // containers.
    QTest::newRow("other lessons") << document(nested) << QList<bool> { true, false };
}

void TestKvtmlInPractice::refusesWhatItCannotPlace()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<bool>, written);
    KvtmlDocument document;
    document.bytes = bytes;
    QList<bool> chosen = written;
    // One lesson has to differ, or there would be nothing to write and so no reason to refuse.
    chosen.first() = !chosen.first();
    QVERIFY(!KvtmlInPractice::write(document, chosen, written).isEmpty());
    // A refusal leaves the document as it was, with no half of the change in it.
    QCOMPARE(document.bytes, bytes);
}

QTEST_GUILESS_MAIN(TestKvtmlInPractice)
#include "tst_kvtmlinpractice.moc"
