// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlmerge.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// In seconds. Dates in these tests are base plus whole days, so the rows and the expected pairs
// can speak of day 1 or day 2.
constexpr qint64 day = 24 * 60 * 60;
constexpr qint64 base = 1700000000; // when the file was last practised in both programs

// The grade and the error count are fixed, so two grades made here differ in count and date alone,
// the two values that pairsOf shows.
QString gradeXml(int count, qint64 date)
{
    return u"<grade><currentgrade>2</currentgrade><count>%1</count><errorcount>0</errorcount>"
           "<date>%2</date></grade>"_s.arg(count)
               .arg(KvtmlGrade::dateText(date));
}

// The grade goes into the second translation, so it belongs to the answer. Left out, it adds
// nothing and the entry counts as not practised.
QString entryXml(int id, const QString &question, const QString &answer, const QString &grade = {})
{
    // The three texts go in with one arg() call, which fills all places in a single pass, so a
    // percent sign with a digit in a word is not taken for a place.
    return u"    <entry id=\"%1\">\n"
           "      <translation id=\"0\"><text>%2</text></translation>\n"
           "      <translation id=\"1\"><text>%3</text>%4</translation>\n"
           "    </entry>\n"_s.arg(id)
               .arg(question, answer, grade);
}

// dog, cat and cow, the dog's answer practised twice; every entry in one lesson.
QString document(const QString &entries, const QString &lessonEntries)
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           "  <information><title>Animals</title></information>\n"
           "  <identifiers>\n"
           "    <identifier id=\"0\"><name>English</name></identifier>\n"
           "    <identifier id=\"1\"><name>German</name></identifier>\n"
           "  </identifiers>\n"
           "  <entries>\n%1  </entries>\n"
           "  <lessons><container><name>Farm</name>%2</container></lessons>\n"
           "</kvtml>\n"_s.arg(entries, lessonEntries);
}

// These constants are built in the order they stand in, and baseFile is joined from the four above
// it, so it has to stay last.
const QString dogEntry = entryXml(0, u"dog"_s, u"Hund"_s, gradeXml(2, base));
const QString catEntry = entryXml(1, u"cat"_s, u"Katze"_s);
const QString cowEntry = entryXml(2, u"cow"_s, u"Kuh"_s);
const QString lesson = u"<entry id=\"0\"/><entry id=\"1\"/><entry id=\"2\"/>"_s;
const QString baseFile = document(dogEntry + catEntry + cowEntry, lesson);

// The program's changes, one a line: "edit ROW COLUMN TEXT", "add QUESTION ANSWER",
// "delete ROW", "move ROW DELTA", "answer ROW COUNT DAYS" (the answer's grade).
void applyOurs(const QString &ours, PairModel &model, Progress &progress)
{
    for (const QString &line : ours.split(u'\n', Qt::SkipEmptyParts)) {
        // Words are split at single spaces, so a text in a command can't hold a space itself.
        const QStringList word = line.split(u' ');
        // For "add" the second word is a text, which toInt() turns into 0. That does no harm,
        // since "add" doesn't use the row.
        const int row = word.value(1).toInt();
        if (word.at(0) == u"edit") {
            QVERIFY(model.setText(row, word.at(2).toInt(), word.at(3)));
        } else if (word.at(0) == u"add") {
            // The count is taken before the insertion and so names the row just past the end: the
            // new pair is appended, then its two cells are filled.
            const int at = int(model.pairCount());
            QVERIFY(model.insertPairAbove(at));
            model.setText(at, 0, word.at(1));
            model.setText(at, 1, word.at(2));
        } else if (word.at(0) == u"delete") {
            QVERIFY(model.deletePairs({ row }));
        } else if (word.at(0) == u"move") {
            QVERIFY(model.movePairs(row, 1, word.at(2).toInt()));
        } else if (word.at(0) == u"answer") {
            // Starting from the grade already there keeps the fields that the command doesn't
            // name. The count is set, not added to: "answer 0 3 1" leaves the dog with count 3,
            // dated one day after base.
            Grade grade = progress.answerGrade(row);
            grade.count = word.at(2).toInt();
            grade.date = base + word.at(3).toInt() * day;
            progress.setAnswerGrade(row, grade);
        }
    }
}

// Each pair as "question|answer", with "@COUNT+DAYS" for an answer practised.
QStringList pairsOf(const DictionaryReadResult &read)
{
    QStringList pairs;
    for (qsizetype pair = 0; pair < read.list.count() / 2; ++pair) {
        QString text = read.list.lineText(2 * pair) + u'|' + read.list.lineText(2 * pair + 1);
        const Grade grade = read.progress.answerGrade(pair);
        // An answer without a date has not been practised and gets no suffix. The untouched dog,
        // with count 2 at base, reads "dog|Hund@2+0".
        if (grade.date)
            text += u"@%1+%2"_s.arg(grade.count).arg((*grade.date - base) / day);
        pairs.append(text);
    }
    return pairs;
}

} // namespace

// A save into a file that another program saved since keeps both programs' changes.
class TestKvtmlMerge : public QObject
{
    Q_OBJECT

private slots:
    void keepsBothSidesChanges_data();
    void keepsBothSidesChanges();
};

void TestKvtmlMerge::keepsBothSidesChanges_data()
{
    QTest::addColumn<QString>("theirs"); // the file as the other program saved it
    QTest::addColumn<QString>("ours");
    // The enum travels through the table as an int and is cast back where merge() is called.
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("pairs"); // after the save, read again
    // An empty summary means that the row doesn't check it, not that the merge must have none.
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("conflicts");

    const QString owl = entryXml(3, u"owl"_s, u"Eule"_s);
    const int ours = int(KvtmlMerge::Keep::Ours);
    const int theirs = int(KvtmlMerge::Keep::Theirs);
    // Theirs is dated day 2 with count 5 and ours day 1 with count 3, so the later grade is kept
    // whole and gives @5+2.
    QTest::newRow("their grade newer") << document(
        entryXml(0, u"dog"_s, u"Hund"_s, gradeXml(5, base + 2 * day)) + catEntry + cowEntry, lesson)
                                       << u"answer 0 3 1"_s << ours
                                       << QStringList { u"dog|Hund@5+2"_s, u"cat|Katze"_s,
                                                        u"cow|Kuh"_s }
                                       << u"1 grade kept"_s << 0;
    // Counts never go down: theirs counted more answers, ours is the later one.
    QTest::newRow("our grade newer")
        << document(entryXml(0, u"dog"_s, u"Hund"_s, gradeXml(9, base + 1 * day)) + catEntry
                        + cowEntry,
                    lesson)
        << u"answer 0 3 2"_s << ours
        << QStringList { u"dog|Hund@9+2"_s, u"cat|Katze"_s, u"cow|Kuh"_s } << QString() << 0;
    // The owl keeps its place between cat and cow, and our bee goes to the end. The summary counts
    // just the word that came from the other program.
    QTest::newRow("an entry added on each side")
        << document(dogEntry + catEntry + owl + cowEntry, lesson + u"<entry id=\"3\"/>"_s)
        << u"add bee Biene"_s << ours
        << QStringList { u"dog|Hund@2+0"_s, u"cat|Katze"_s, u"owl|Eule"_s, u"cow|Kuh"_s,
                         u"bee|Biene"_s }
        << u"1 word added"_s << 0;
    // An edit here outweighs a deletion there: the cat returns to its old place. Their lesson no
    // longer names it, so the reference has to be put back as well, which the loop at the end of
    // the test checks.
    QTest::newRow("deleted there, edited here")
        << document(dogEntry + cowEntry, u"<entry id=\"0\"/><entry id=\"2\"/>"_s)
        << u"edit 1 1 Kater"_s << ours
        << QStringList { u"dog|Hund@2+0"_s, u"cat|Kater"_s, u"cow|Kuh"_s } << QString() << 0;
    // The cat was not changed here, so their deletion stands, while our edit of another row is
    // kept.
    QTest::newRow("deleted there, untouched here")
        << document(dogEntry + cowEntry, u"<entry id=\"0\"/><entry id=\"2\"/>"_s)
        << u"edit 0 0 hound"_s << ours << QStringList { u"hound|Hund@2+0"_s, u"cow|Kuh"_s }
        << u"1 word deleted"_s << 0;
    // A deletion here stands even though the other program changed the entry, and it isn't counted
    // as a conflict.
    QTest::newRow("deleted here, edited there")
        << document(dogEntry + catEntry + entryXml(2, u"cow"_s, u"Rind"_s), lesson) << u"delete 2"_s
        << ours << QStringList { u"dog|Hund@2+0"_s, u"cat|Katze"_s } << QString() << 0;
    // Texts are merged cell by cell, so one entry can take its question from us and its answer
    // from them without a conflict.
    QTest::newRow("each edits another text")
        << document(dogEntry + entryXml(1, u"cat"_s, u"Mieze"_s) + cowEntry, lesson)
        << u"edit 1 0 kitten\nedit 0 1 Köter"_s << ours
        << QStringList { u"dog|Köter@2+0"_s, u"kitten|Mieze"_s, u"cow|Kuh"_s }
        << u"1 text changed"_s << 0;
    // The order comes from our rows and the text from their file, matched by entry rather than by
    // position.
    QTest::newRow("moved here, edited there")
        << document(dogEntry + catEntry + entryXml(2, u"cow"_s, u"Rind"_s), lesson)
        << u"move 2 -1"_s << ours
        << QStringList { u"dog|Hund@2+0"_s, u"cow|Rind"_s, u"cat|Katze"_s } << u"1 text changed"_s
        << 0;
    QString deactivatedCat = catEntry;
    deactivatedCat.replace(u"<entry id=\"1\">"_s,
                           u"<entry id=\"1\"><deactivated>true</deactivated>"_s);
    // The expected pairs don't show whether an entry is active. The comparison of activePairs() at
    // the end of the test covers it.
    QTest::newRow("deactivated there")
        << document(dogEntry + deactivatedCat + cowEntry, lesson) << u"answer 0 3 1"_s << ours
        << QStringList { u"dog|Hund@3+1"_s, u"cat|Katze"_s, u"cow|Kuh"_s } << QString() << 0;
    // Shared by the next two rows, which differ in the side kept. The conflict is counted
    // whichever side wins.
    const QString mieze = document(dogEntry + entryXml(1, u"cat"_s, u"Mieze"_s) + cowEntry, lesson);
    QTest::newRow("both edit one text, ours kept")
        << mieze << u"edit 1 1 Kater"_s << ours
        << QStringList { u"dog|Hund@2+0"_s, u"cat|Kater"_s, u"cow|Kuh"_s } << QString() << 1;
    QTest::newRow("both edit one text, theirs kept")
        << mieze << u"edit 1 1 Kater"_s << theirs
        << QStringList { u"dog|Hund@2+0"_s, u"cat|Mieze"_s, u"cow|Kuh"_s } << QString() << 1;
}

void TestKvtmlMerge::keepsBothSidesChanges()
{
    QFETCH(QString, theirs);
    QFETCH(QString, ours);
    QFETCH(int, keep);
    QFETCH(QStringList, pairs);
    QFETCH(QString, summary);
    QFETCH(int, conflicts);

    // This is the state both programs started from. Our changes are made on the model read from
    // it, theirs arrive as a whole file, and the merge tells by comparing with it who changed
    // what.
    const DictionaryReadResult read = KvtmlReader::read(baseFile.toUtf8());
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    Progress progress = read.progress;
    applyOurs(ours, model, progress);
    // The grades follow the rows as the window's do.
    const PairList before(read.list);
    // Until here the grades stand at the rows as first read. Comparing the lists before and after
    // carries each to its pair's new row, as after "move 2 -1".
    progress = progress.following(before, PairList(pairLines(model.rows())));

    const DictionaryReadResult disk = KvtmlReader::read(theirs.toUtf8());
    QVERIFY2(disk.error.isEmpty(), qPrintable(disk.error));
    const KvtmlMerge merged = KvtmlMerge::merge(read.format.kvtml, model.rows(), progress, disk,
                                                KvtmlMerge::Keep(keep));
    QCOMPARE(merged.conflicts.size(), conflicts);
    // The wording before the expected end is left unchecked.
    if (!summary.isEmpty())
        QVERIFY2(merged.summary().endsWith(summary), qPrintable(merged.summary()));
    // Lines, entries and grades are all taken from the merge, because they share one row order
    // that may differ from the model's.
    const KvtmlSaved saved = KvtmlWriter::write(
        merged.document, PairRows(merged.lines, merged.entries), merged.progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const DictionaryReadResult again = KvtmlReader::read(saved.document.bytes);
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    QCOMPARE(pairsOf(again), pairs);
    // What the other program wrote beside the entries stays, and every entry is in the lesson.
    QVERIFY(saved.document.bytes.contains("<title>Animals</title>"));
    // The closing slash makes this match a reference in the lesson: the entries themselves are
    // written with an open start tag, <entry id="0">.
    for (const qint32 entry : again.format.kvtml.pairEntries)
        QVERIFY2(saved.document.bytes.contains(u"<entry id=\"%1\"/>"_s.arg(entry).toUtf8()),
                 qPrintable(QString::number(entry)));
    // The program's view after the save is the file's.
    QCOMPARE(merged.lines.lines(), again.list.lines());
    QCOMPARE(merged.progress.activePairs(), again.progress.activePairs());
}

QTEST_GUILESS_MAIN(TestKvtmlMerge)
#include "tst_kvtmlmerge.moc"
