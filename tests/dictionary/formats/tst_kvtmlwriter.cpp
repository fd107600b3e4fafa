// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/progress.h"
#include "xmltree.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file's bytes; "#crlf" after the name turns its line ends into CR LF, "#bom" puts a byte-order
// mark before it.
QByteArray fileBytes(const QString &name)
{
    QFile file(name.section(u'#', 0, 0));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (name.endsWith(u"#crlf"))
        bytes.replace("\n", "\r\n");
    else if (name.endsWith(u"#bom"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QHash<QString, XmlNode> entriesById(const XmlNode &root)
{
    QHash<QString, XmlNode> entries;
    if (const XmlNode *section = root.child(u"entries"_s)) {
        for (const XmlNode &entry : section->children)
            entries.insert(entry.attribute(u"id"_s), entry);
    }
    return entries;
}

QStringList entryOrder(const XmlNode &root)
{
    QStringList ids;
    if (const XmlNode *section = root.child(u"entries"_s)) {
        for (const XmlNode &entry : section->children)
            ids.append(entry.attribute(u"id"_s));
    }
    return ids;
}

// A lesson's references in the order of their ids, in the places they take: a move reorders
// them (tst_kvtmllessons), which is no change of what the lesson holds.
void sortLessonReferences(XmlNode &node)
{
    QList<XmlNode> references;
    for (const XmlNode &child : std::as_const(node.children)) {
        if (node.name == u"container" && child.name == u"entry")
            references.append(child);
    }
    std::stable_sort(references.begin(), references.end(), [](const XmlNode &a, const XmlNode &b) {
        return a.attribute(u"id"_s).toInt() < b.attribute(u"id"_s).toInt();
    });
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
    sortLessonReferences(root);
    if (XmlNode *section = root.child(u"entries"_s))
        section->children.clear();
    const auto refersTo = [&](const XmlNode &node) {
        return node.name == u"entry" && ids.contains(node.attribute(u"id"_s));
    };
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
    for (const XmlNode &child : node.children) {
        if (child.name == u"entries")
            continue;
        if (child.name == u"entry")
            ids.append(child.attribute(u"id"_s));
        collectReferences(child, ids);
    }
}

// The lesson that holds the entry directly, by name, or empty.
QString lessonOf(const XmlNode &node, const QString &id)
{
    for (const XmlNode &child : node.children) {
        if (child.name != u"container")
            continue;
        for (const XmlNode &entry : child.children) {
            if (entry.name == u"entry" && entry.attribute(u"id"_s) == id)
                return child.childText(u"name"_s);
        }
        if (const QString found = lessonOf(child, id); !found.isEmpty())
            return found;
    }
    return {};
}

QString firstLesson(const XmlNode &root)
{
    const XmlNode *lessons = root.child(u"lessons"_s);
    const XmlNode *first = lessons ? lessons->child(u"container"_s) : nullptr;
    return first ? first->childText(u"name"_s) : QString();
}

void setTranslationText(XmlNode &entry, int position, const QString &text)
{
    int seen = 0;
    for (XmlNode &translation : entry.children) {
        if (translation.name != u"translation" || seen++ != position)
            continue;
        XmlNode *node = translation.child(u"text"_s);
        node->children = { { {}, {}, text, {} } };
    }
}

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
    void keepsWhatTheEditsDoNotTouch();
    void keepsTheLineEnds_data();
    void keepsTheLineEnds();
    void writesTheSideShownAfterInverse();
    void keepsEntriesLeftOutInPlace();
    void writesANewFile();

private:
    static void addFiles();
};

void TestKvtmlWriter::addFiles()
{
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
    if (bytes.isEmpty())
        QSKIP("The file is not installed.");
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(!read.format.kvtml.isNull());

    const KvtmlSaved saved
        = KvtmlWriter::write(read.format.kvtml, PairRows(read.list, read.format.kvtml.pairEntries));
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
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
    progress.setAnswerGrade(1, progress.answerGrade(1).answered(true, false, 1700000000));
    const KvtmlSaved saved = KvtmlWriter::write(
        read.format.kvtml, PairRows(read.list, read.format.kvtml.pairEntries), progress);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QVERIFY(saved.document.bytes != bytes);
    // Every line outside a grade's is the file's, byte for byte, in its order.
    const auto withoutGrades = [](const QByteArray &file) {
        QList<QByteArray> kept;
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
    QVERIFY(read.list.count() >= 10);
    const QList<qint32> entries = read.format.kvtml.pairEntries;

    // One text edited, one pair deleted, one added, one moved.
    PairModel model;
    model.open(read.list, entries);
    const QString editedText = u"edited <&> \"text\""_s;
    QVERIFY(model.setText(0, 0, editedText));
    QVERIFY(model.deletePairs({ 3 }));
    QVERIFY(model.insertPairAbove(2));
    QVERIFY(model.setText(2, 0, u"new <question>"_s));
    QVERIFY(model.setText(2, 1, u"new & answer"_s));
    QVERIFY(model.movePairs(0, 1, 1));

    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const QString edited = QString::number(entries.at(0));
    const QString deleted = QString::number(entries.at(3));
    const QString added = QString::number(saved.document.pairEntries.at(2));
    QVERIFY(!QList<qint32>(entries).contains(saved.document.pairEntries.at(2)));

    // Read back, the pairs are the rows and the entries left out are still left out.
    const DictionaryReadResult reread = KvtmlReader::read(saved.document.bytes);
    QVERIFY2(reread.error.isEmpty(), qPrintable(reread.error));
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
    setTranslationText(expected[edited], 0, editedText);
    const QHash<QString, XmlNode> entriesWritten = entriesById(written.root);
    QCOMPARE(entryOrder(written.root).size(), entriesWritten.size()); // ids unique
    QCOMPARE(entriesWritten.size(), expected.size() + 1);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(entriesWritten.value(it.key()).dump(), it.value().dump());
    const XmlNode newEntry = entriesWritten.value(added);
    QCOMPARE(newEntry.children.size(), 2);
    QCOMPARE(newEntry.children.at(0).attribute(u"id"_s), u"0"_s);
    QCOMPARE(newEntry.children.at(0).childText(u"text"_s), u"new <question>"_s);
    QCOMPARE(newEntry.children.at(1).attribute(u"id"_s), u"1"_s);
    QCOMPARE(newEntry.children.at(1).childText(u"text"_s), u"new & answer"_s);

    // Everything else is as it was, without the deleted entry's references.
    QCOMPARE(withoutEntries(written.root, { added }).dump(),
             withoutEntries(original.root, { deleted }).dump());
    QStringList references;
    collectReferences(written.root, references);
    for (const QString &id : std::as_const(references))
        QVERIFY2(entriesWritten.contains(id), qPrintable(id));

    // The pair added is in the lesson of the row above it: the edited one, moved down.
    if (written.root.child(u"lessons"_s)) {
        QString lesson = lessonOf(*original.root.child(u"lessons"_s), edited);
        if (lesson.isEmpty())
            lesson = lessonOf(*original.root.child(u"lessons"_s), QString::number(entries.at(1)));
        if (lesson.isEmpty())
            lesson = firstLesson(original.root);
        QCOMPARE(lessonOf(*written.root.child(u"lessons"_s), added), lesson);
    }
}

// One save that edits, deletes and adds: what it does not touch stays as it was written, and the
// sections that refer to entries follow.
void TestKvtmlWriter::keepsWhatTheEditsDoNotTouch()
{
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
    QVERIFY(model.setText(0, 1, u"Rüde"_s)); // dog's answer: its question stays CDATA
    QVERIFY(model.deletePairs({ 2 })); // poison, with its false friend pair
    QVERIFY(model.insertPairAbove(0)); // above every other row: in the first lesson
    QVERIFY(model.setText(0, 0, u"cat"_s));
    QVERIFY(model.setText(0, 1, u"Katze"_s));

    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    const QByteArray &written = saved.document.bytes;
    QVERIFY2(written.contains("<text><![CDATA[dog]]></text>"), written.constData());
    QVERIFY2(written.contains("<!-- the false friends follow -->"), written.constData());
    const XmlDocument xml = parseXml(written);
    QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
    QCOMPARE(entryOrder(xml.root), (QStringList { u"3"_s, u"0"_s, {}, u"1"_s })); // {}: the comment
    QCOMPARE(lessonOf(*xml.root.child(u"lessons"_s), u"3"_s), u"First"_s);
    QVERIFY(xml.root.child(u"falsefriends"_s)->children.isEmpty());
    QCOMPARE(KvtmlReader::read(written).list.lines(),
             (QStringList { u"cat"_s, u"Katze"_s, u"dog"_s, u"Rüde"_s, u"gift"_s, u"Geschenk"_s }));
}

void TestKvtmlWriter::keepsTheLineEnds_data()
{
    QTest::addColumn<QString>("path");
    const QString data = QStringLiteral(GLOSSO_TEST_DATA);
    QTest::newRow("LF") << data + u"/threelanguages.kvtml"_s;
    QTest::newRow("CR LF") << data + u"/threelanguages.kvtml#crlf"_s;
    QTest::newRow("CR LF, Parley's feature test") << data + u"/feature_test_document.kvtml#crlf"_s;
}

// Every element written into a file, a grade, an edited entry and a new one, ends its lines as
// the file's own lines end, save after save.
void TestKvtmlWriter::keepsTheLineEnds()
{
    QFETCH(QString, path);
    const QByteArray bytes = fileBytes(path);
    const bool crlf = path.endsWith(u"#crlf");
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    QVERIFY(model.setText(0, 1, u"edited"_s));
    QVERIFY(model.deletePairs({ 2 }));
    QVERIFY(model.setText(model.pairCount(), 0, u"new"_s));
    QVERIFY(model.setText(model.pairCount() - 1, 1, u"neu"_s));
    Progress progress = Progress::notPractised(model.rows().count());
    const Grade grade { 0, 3, 1, 0, 1'600'000'000, 0 };
    progress.setAnswerGrade(0, grade); // the edited pair
    progress.setAnswerGrade(1, grade); // one only answered
    progress.setAnswerGrade(model.rows().count() - 1, grade); // the new pair

    KvtmlDocument document = read.format.kvtml;
    for (int save = 1; save <= 2; ++save) {
        const KvtmlSaved saved = KvtmlWriter::write(document, model.rows(), progress);
        QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
        const QByteArray &written = saved.document.bytes;
        QVERIFY(written.contains("<currentgrade>3</currentgrade>"));
        if (crlf)
            QCOMPARE(written.count("\r\n"), written.count('\n'));
        else
            QVERIFY(!written.contains('\r'));
        document = saved.document;
        progress.setAnswerGrade(1, { 0, 4, 2, 0, 1'600'000'100, 0 });
    }
}

void TestKvtmlWriter::writesTheSideShownAfterInverse()
{
    const QByteArray bytes = fileBytes(QStringLiteral(GLOSSO_TEST_DATA "/threelanguages.kvtml"));
    DictionaryReadResult read = KvtmlReader::read(bytes);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    KvtmlDocument document = read.format.kvtml;
    document.swapped = true;
    PairModel model;
    model.open(read.list.inverted(), document.pairEntries);
    QCOMPARE(model.rows().text(0, 0), u"Hund"_s);
    QVERIFY(model.setText(0, 0, u"Rüde"_s));
    QVERIFY(model.setText(model.pairCount(), 0, u"Vogel"_s));
    QVERIFY(model.setText(model.pairCount() - 1, 1, u"bird"_s));

    const KvtmlSaved saved = KvtmlWriter::write(document, model.rows());
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QVERIFY(saved.document.swapped);
    const DictionaryReadResult reread = KvtmlReader::read(saved.document.bytes);
    QCOMPARE(reread.list.line(0), u"dog"_s);
    QCOMPARE(reread.list.line(1), u"Rüde"_s);
    QCOMPARE(reread.list.line(reread.list.count() - 2), u"bird"_s);
    QCOMPARE(reread.list.line(reread.list.count() - 1), u"Vogel"_s);
}

void TestKvtmlWriter::keepsEntriesLeftOutInPlace()
{
    // bird (id 3) has no German and was not shown; deleting its neighbours keeps it.
    const QByteArray bytes = fileBytes(QStringLiteral(GLOSSO_TEST_DATA "/threelanguages.kvtml"));
    const DictionaryReadResult read = KvtmlReader::read(bytes);
    QCOMPARE(read.format.leftOut, 1);
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    QCOMPARE(model.rows().text(2, 0), u"to go"_s);
    QCOMPARE(model.rows().text(3, 0), u"tree"_s);
    QVERIFY(model.deletePairs({ 2, 3 }));
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    const XmlDocument written = parseXml(saved.document.bytes);
    QCOMPARE(entryOrder(written.root), (QStringList { u"0"_s, u"1"_s, u"3"_s, u"6"_s, u"7"_s }));
    QCOMPARE(lessonOf(*written.root.child(u"lessons"_s), u"3"_s), u"Birds"_s);
    // The antonym pair held the tree and goes with it; the verb's word type is empty.
    QVERIFY(written.root.child(u"antonym"_s)->children.isEmpty());
    QCOMPARE(written.root.child(u"wordtypes"_s)->children.at(1).children.size(), 2);

    // A second save of the saved file deletes from it too.
    KvtmlDocument document = saved.document;
    model.open(KvtmlReader::read(document.bytes).list, document.pairEntries);
    QVERIFY(model.deletePairs({ 0 }));
    const KvtmlSaved again = KvtmlWriter::write(document, model.rows());
    QCOMPARE(entryOrder(parseXml(again.document.bytes).root),
             (QStringList { u"1"_s, u"3"_s, u"6"_s, u"7"_s }));
}

void TestKvtmlWriter::writesANewFile()
{
    PairRows rows(DictionaryList::fromText(u"dog\nHund\nfish <&> chips\nFisch\u0001 & Pommes\n"_s));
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
    QCOMPARE(read.format.kvtml.pairEntries, (QList<qint32> { 0, 1 }));
    const XmlDocument written = parseXml(saved.document.bytes);
    QCOMPARE(written.root.attribute(u"version"_s), u"2.0"_s);
    QVERIFY(!written.root.child(u"lessons"_s));
}

QTEST_GUILESS_MAIN(TestKvtmlWriter)
#include "tst_kvtmlwriter.moc"
