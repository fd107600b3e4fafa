// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/progress.h"
#include "kvtmlsamples.h"
#include "xmltree.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Copies the entries into a hash. A repeated id keeps only its last entry, which is why
// changesOnlyTheEdits compares the hash's size with entryOrder's. A document without the section
// gives an empty hash.
QHash<QString, XmlNode> entriesById(const XmlNode &root)
{
    QHash<QString, XmlNode> entries;
    if (const XmlNode *section = root.child(u"entries"_s)) {
        for (const XmlNode &entry : section->children)
            entries.insert(entry.attribute(u"id"_s), entry);
    }
    return entries;
}

// A lesson's references in the order of their ids, in the places they take: a move reorders
// them (tst_kvtmllessons), which is no change of what the lesson holds.
void sortLessonReferences(XmlNode &node)
{
    // Filled only when the node itself is a container; for any other node it stays empty and the
    // loop below merely goes down the tree.
    QList<XmlNode> references;
    for (const XmlNode &child : std::as_const(node.children)) {
        if (node.name == u"container" && child.name == u"entry")
            references.append(child);
    }
    // The ids are compared as numbers, so 10 comes after 9 and not before it. Equal ids stay in
    // the order of the file.
    std::stable_sort(references.begin(), references.end(), [](const XmlNode &a, const XmlNode &b) {
        return a.attribute(u"id"_s).toInt() < b.attribute(u"id"_s).toInt();
    });
    // Refills the places the references stood in and leaves the other children where they are:
    // name, 4, 0 becomes name, 0, 4. The condition must be the same as in the loop above, or the
    // count of places would differ from that of the references. Containers inside containers are
    // reached through the else branch.
    qsizetype next = 0;
    for (XmlNode &child : node.children) {
        if (node.name == u"container" && child.name == u"entry")
            child = references.at(next++);
        else
            sortLessonReferences(child);
    }
}

// Everything but the entries, without the references to these entries and the pairs that held
// one, the lessons' references in the order of their ids.
XmlNode withoutEntries(XmlNode root, const QSet<QString> &ids)
{
    // The root was taken by value, so the sorting and removing here leave the caller's tree alone.
    sortLessonReferences(root);
    // Only the content goes. The section itself stays, so a save that lost it or changed its
    // attributes still fails the comparison.
    if (XmlNode *section = root.child(u"entries"_s))
        section->children.clear();
    const auto refersTo = [&](const XmlNode &node) {
        return node.name == u"entry" && ids.contains(node.attribute(u"id"_s));
    };
    // Pairs go before single references. Were the references removed first, a pair would no longer
    // name the entry and would stay behind with one half.
    root.removeIf([&](const XmlNode &node) {
        return node.name == u"pair"
            && std::any_of(node.children.cbegin(), node.children.cend(), refersTo);
    });
    root.removeIf(refersTo);
    return root;
}

// The entry ids every reference outside the entries names.
void collectReferences(const XmlNode &node, QStringList &ids)
{
    // The entries section is skipped because an entry element there is the entry itself; anywhere
    // else it is a reference. The ids come in document order, repeated when several sections name
    // the same entry.
    for (const XmlNode &child : node.children) {
        if (child.name == u"entries")
            continue;
        if (child.name == u"entry")
            ids.append(child.attribute(u"id"_s));
        collectReferences(child, ids);
    }
}

// The position counts the translation elements and does not look at their ids. The translation
// found there must have a text element.
void setTranslationText(XmlNode &entry, int position, const QString &text)
{
    int seen = 0;
    for (XmlNode &translation : entry.children) {
        // The count moves on only at a translation, since the name is tested first. With position
        // 0 the first translation compares 0 with 0 and is edited; the next compares 1 with 0 and
        // is passed over, as are the rest.
        if (translation.name != u"translation" || seen++ != position)
            continue;
        XmlNode *node = translation.child(u"text"_s);
        // All that the element held gives way to one text node, so nothing of the old text is left
        // beside the new.
        node->children = { { {}, {}, text, {} } };
    }
}

// Question and answer follow each other as in the list's lines(), so the result can be compared
// with a list read back. Rows that can't be asked are skipped, as the reader leaves such entries
// out.
QStringList askableLines(const PairRows &rows)
{
    QStringList lines;
    for (qsizetype row = 0; row < rows.count(); ++row) {
        if (rows.isAskable(row))
            lines << rows.text(row, 0).toString() << rows.text(row, 1).toString();
    }
    return lines;
}

} // namespace

// Saves the same samples three ways: unchanged, with one grade answered, and with the pairs
// edited. What the save was not asked to change is compared with the original file.
class TestKvtmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void keepsAnUnchangedFile_data();
    void keepsAnUnchangedFile();
    void answerChangesOnlyGradeLines_data();
    void answerChangesOnlyGradeLines();
    void changesOnlyTheEdits_data();
    void changesOnlyTheEdits();

private:
    // Shared by the three _data slots, so a sample added there is put through all three tests.
    static void addFiles();
};

void TestKvtmlWriter::addFiles()
{
    // Goes to fileBytes. An ending such as #crlf or #bom picks a variant of the sample's bytes.
    QTest::addColumn<QString>("path");
    const QString data = QStringLiteral(GLOSSO_TEST_DATA);
    QTest::newRow("three languages") << data + u"/threelanguages.kvtml"_s;
    QTest::newRow("Parley's feature test") << data + u"/feature_test_document.kvtml"_s;
    // Entries that stay are copied as bytes, found from where the reader counts.
    QTest::newRow("CR LF line ends") << data + u"/threelanguages.kvtml#crlf"_s;
    QTest::newRow("byte-order mark") << data + u"/feature_test_document.kvtml#bom"_s;
    // KWordQuiz's examples.
    for (const char *name :
         { "example", "fill_in_the_blank", "french_verbs", "us_states_and_capitals" })
        QTest::newRow(name) << data + u"/%1.kvtml"_s.arg(QLatin1StringView(name));
}

void TestKvtmlWriter::keepsAnUnchangedFile_data()
{
    addFiles();
}

void TestKvtmlWriter::keepsAnUnchangedFile()
{
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    // A sample that can't be found gives no bytes; the row is then skipped instead of failing.
    if (bytes.isEmpty())
        QSKIP("The file is not installed.");
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(!read.format.kvtml.isNull());

    // The rows carry the entry id of each pair beside its text. That is how the writer can tell
    // that a row is an entry the file already has.
    const KvtmlSaved saved
        = KvtmlWriter::write(read.format.kvtml, PairRows(read.list, read.format.kvtml.pairEntries));
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // The trees are compared before the bytes. QCOMPARE leaves the test at the first failure, so a
    // changed element shows up in a readable dump and the byte comparison is left to catch what a
    // parser does not see.
    const XmlDocument original = parseXml(bytes);
    const XmlDocument written = parseXml(saved.document.bytes);
    QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
    QCOMPARE(written.doctype, original.doctype);
    QCOMPARE(written.root.dump(), original.root.dump());
    // Byte for byte: its byte-order mark, line ends and the spaces in its tags.
    QCOMPARE(saved.document.bytes, bytes);
    QCOMPARE(saved.document.pairEntries, read.format.kvtml.pairEntries);
}

void TestKvtmlWriter::answerChangesOnlyGradeLines_data()
{
    addFiles();
}

void TestKvtmlWriter::answerChangesOnlyGradeLines()
{
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    Progress progress = read.progress;
    // Only pair 1 is answered. The texts passed below are those that were read, so the grade is
    // the one reason for the file to change.
    progress.setAnswerGrade(1, progress.answerGrade(1).answered(true, false, 1700000000));
    const KvtmlSaved saved = KvtmlWriter::write(
        read.format.kvtml, PairRows(read.list, read.format.kvtml.pairEntries), progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // Without this a writer that ignored the progress would pass, since the comparison below drops
    // the grades from both sides.
    QVERIFY(saved.document.bytes != bytes);
    // Every line outside a grade's is the file's, byte for byte, in its order.
    const auto withoutGrades = [](const QByteArray &file) {
        QList<QByteArray> kept;
        // Set before the line is tested and cleared after it, so the lines with the opening and
        // the closing tag are dropped along with those between. A grade written on a single line
        // sets and clears the flag in one turn, and the next line is kept again.
        bool inGrade = false;
        for (const QByteArray &line : file.split('\n')) {
            inGrade = inGrade || line.contains("<grade>");
            if (!inGrade)
                kept.append(line);
            inGrade = inGrade && !line.contains("</grade>");
        }
        return kept;
    };
    QCOMPARE(withoutGrades(saved.document.bytes), withoutGrades(bytes));
}

void TestKvtmlWriter::changesOnlyTheEdits_data()
{
    addFiles();
}

void TestKvtmlWriter::changesOnlyTheEdits()
{
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    if (bytes.isEmpty())
        QSKIP("The file is not installed.");
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // A list counts two lines for each pair, so this asks for five pairs. The edits below reach up
    // to row 3.
    QVERIFY(read.list.count() >= 10);
    const QList<qint32> entries = read.format.kvtml.pairEntries;

    // One text edited, one pair deleted, one added, one moved.
    PairModel model;
    // With rows A B C D E, deleting row 3 gives A B C E, inserting above row 2 gives A B new C E,
    // and the move gives B A new C E. So the new pair ends at row 2 and the edited one at row 1.
    model.open(read.list, entries);
    // Holds the characters that XML gives a meaning to, so a text written without escaping would
    // break the file or come back changed.
    const QString editedText = u"edited <&> \"text\""_s;
    QVERIFY(model.setText(0, 0, editedText));
    QVERIFY(model.deletePairs({ 3 }));
    QVERIFY(model.insertPairAbove(2));
    QVERIFY(model.setText(2, 0, u"new <question>"_s));
    QVERIFY(model.setText(2, 1, u"new & answer"_s));
    QVERIFY(model.movePairs(0, 1, 1));

    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // These two ids are looked up by the rows as read, before any edit; the added one by its row
    // after the edits, in the ids the save hands back.
    const QString edited = QString::number(entries.at(0));
    const QString deleted = QString::number(entries.at(3));
    const QString added = QString::number(saved.document.pairEntries.at(2));
    QVERIFY(!QList<qint32>(entries).contains(saved.document.pairEntries.at(2)));

    // Read back, the pairs are the rows and the entries left out are still left out.
    const DictionaryReadResult reread = KvtmlReader::read(saved.document.bytes);
    QVERIFY2(reread.error.isEmpty(), qPrintable(reread.error));
    // The rows are compared in the order they have after the move, so this also checks that the
    // move reached the file.
    QCOMPARE(reread.list.lines(), askableLines(model.rows()));
    QCOMPARE(reread.format.leftOut, read.format.leftOut);
    QCOMPARE(reread.format.kvtml.pairEntries, saved.document.pairEntries);

    const XmlDocument original = parseXml(bytes);
    const XmlDocument written = parseXml(saved.document.bytes);
    QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
    QCOMPARE(written.doctype, original.doctype);

    // Each entry kept is as it was, but for the one text edited.
    QHash<QString, XmlNode> expected = entriesById(original.root);
    expected.remove(deleted);
    // The operator returns a reference into the hash, so the expected entry is changed in place.
    // Position 0 is the question, the side that was edited.
    setTranslationText(expected[edited], 0, editedText);
    const QHash<QString, XmlNode> entriesWritten = entriesById(written.root);
    QCOMPARE(entryOrder(written.root).size(), entriesWritten.size()); // ids unique
    // One entry was deleted, which is already taken from expected, and one was added.
    QCOMPARE(entriesWritten.size(), expected.size() + 1);
    // An entry missing from the file comes back from value() as an empty node, whose dump differs,
    // so a lost entry fails here as a changed one does.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(entriesWritten.value(it.key()).dump(), it.value().dump());
    const XmlNode newEntry = entriesWritten.value(added);
    // Two translations also in a file of three languages: a new pair brings text for the question
    // and the answer only.
    QCOMPARE(newEntry.children.size(), 2);
    QCOMPARE(newEntry.children.at(0).attribute(u"id"_s), u"0"_s);
    QCOMPARE(newEntry.children.at(0).childText(u"text"_s), u"new <question>"_s);
    QCOMPARE(newEntry.children.at(1).attribute(u"id"_s), u"1"_s);
    QCOMPARE(newEntry.children.at(1).childText(u"text"_s), u"new & answer"_s);

    // Everything else is as it was, without the deleted entry's references.
    QCOMPARE(withoutEntries(written.root, { added }).dump(),
             withoutEntries(original.root, { deleted }).dump());
    // The comparison above allows for the deleted id alone. This one looks at each reference in
    // the saved file and fails on one that names no entry there.
    QStringList references;
    collectReferences(written.root, references);
    for (const QString &id : std::as_const(references))
        QVERIFY2(entriesWritten.contains(id), qPrintable(id));

    // The pair added is in the lesson of the row above it: the edited one, moved down.
    if (written.root.child(u"lessons"_s)) {
        // After the move the row above the new pair is the edited one, and above that is the pair
        // first read at row 1. Their lessons are tried in that order, and the file's first lesson
        // is expected when neither pair is in one.
        QString lesson = lessonOf(*original.root.child(u"lessons"_s), edited);
        if (lesson.isEmpty())
            lesson = lessonOf(*original.root.child(u"lessons"_s), QString::number(entries.at(1)));
        if (lesson.isEmpty())
            lesson = firstLesson(original.root);
        QCOMPARE(lessonOf(*written.root.child(u"lessons"_s), added), lesson);
    }
}

QTEST_GUILESS_MAIN(TestKvtmlWriter)
#include "tst_kvtmlwriter.moc"
