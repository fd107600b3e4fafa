// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/progress.h"
#include "xmltree.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Pair = std::pair<QString, QString>;
using Pairs = QList<Pair>;

// The same operations on a plain list, undone by going back to the list before.
class PlainPairs
{
public:
    explicit PlainPairs(Pairs pairs)
        : m_pairs(std::move(pairs))
    { }

    const Pairs &pairs() const { return m_pairs; }
    // One call stands for one undo step of the model, however many pairs it touches. A new change
    // drops the steps that could be redone, so the model has to do the same.
    void change(const std::function<void(Pairs &)> &operation)
    {
        m_undo.append(m_pairs);
        m_redo.clear();
        operation(m_pairs);
    }
    void undo()
    {
        // With nothing to undo the list stays as it is, and the model must do nothing then either,
        // since random steps often ask for an undo too many.
        if (!m_undo.isEmpty()) {
            m_redo.append(m_pairs);
            m_pairs = m_undo.takeLast();
        }
    }
    void redo()
    {
        if (!m_redo.isEmpty()) {
            m_undo.append(m_pairs);
            m_pairs = m_redo.takeLast();
        }
    }

private:
    Pairs m_pairs;
    // Whole copies of the list are kept instead of reversed operations, so undoing here can't go
    // wrong in the way the model's might.
    QList<Pairs> m_undo;
    QList<Pairs> m_redo;
};

Pairs pairsOf(const PairRows &rows)
{
    Pairs pairs;
    // Rows with an empty cell are included, unlike in askableLines(), because the model keeps them
    // while they are being edited.
    for (qsizetype row = 0; row < rows.count(); ++row)
        pairs.append({ rows.text(row, 0).toString(), rows.text(row, 1).toString() });
    return pairs;
}

QStringList askableLines(const Pairs &pairs)
{
    QStringList lines;
    for (const Pair &pair : pairs) {
        // A pair with an empty side can't be asked, so a reader leaves it out of its list. Such a
        // pair must not be expected when the file is read back.
        if (!pair.first.isEmpty() && !pair.second.isEmpty())
            lines << pair.first << pair.second;
    }
    return lines;
}

void collectReferences(const XmlNode &node, QStringList &ids)
{
    for (const XmlNode &child : node.children) {
        // The elements in the entries section are also named entry, but there they define ids.
        // Collecting them would make each id look like a reference to itself.
        if (child.name == u"entries")
            continue;
        if (child.name == u"entry")
            ids.append(child.attribute(u"id"_s));
        // Containers can be nested, so references are gathered at any depth.
        collectReferences(child, ids);
    }
}

} // namespace

// Random edits, saved and read back after each, against a plain list of the same edits.
class TestKvtmlRandomEdits : public QObject
{
    Q_OBJECT

private slots:
    void matchesAPlainList_data();
    void matchesAPlainList();
};

void TestKvtmlRandomEdits::matchesAPlainList_data()
{
    QTest::addColumn<quint32>("seed");
    // The seeds are fixed, so a failing row repeats the same steps on the next run.
    for (const quint32 seed : { 1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestKvtmlRandomEdits::matchesAPlainList()
{
    QFETCH(quint32, seed);
    QFile file(QStringLiteral(GLOSSO_TEST_DATA "/threelanguages.kvtml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const DictionaryReadResult read = KvtmlReader::read(file.readAll());
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    KvtmlDocument document = read.format.kvtml;
    // Without a layout at the start, the first comparison of saves with and without one would
    // compare two equal ways of saving.
    QVERIFY(!document.layout.isNull());
    // The file may already hold entries that the reader leaves out. They stay in the file through
    // the saves, so later counts are measured from here.
    const qsizetype leftOutAtFirst = read.format.leftOut;

    PairModel model;
    model.open(read.list, document.pairEntries);
    PlainPairs plain(pairsOf(model.rows()));
    QRandomGenerator random(seed);
    // Numbers the texts, so no two typed or pasted ones are alike and a row that ends up in the
    // wrong place is noticed.
    int texts = 0;
    // Most steps are noted before they are carried out, so a failure prints the edits that led to
    // it.
    QString log;

    for (int step = 0; step < 80; ++step) {
        const qsizetype count = model.pairCount();
        // Gives 0 up to bound - 1, so bound must be at least 1. Passing count + 1 lets a step also
        // hit the row just past the end.
        const auto row = [&](qsizetype bound) { return qsizetype(random.bounded(int(bound))); };
        switch (random.bounded(8)) {
        case 0: { // type into a cell, the row for a new pair included
            const qsizetype at = row(count + 1);
            const int column = random.bounded(2);
            // One text in six is empty, which makes pairs unaskable. The others carry characters
            // that XML has to escape.
            const QString text = random.bounded(6) == 0 ? QString() : u"t%1 <&>"_s.arg(++texts);
            log += u"set %1 %2 '%3'; "_s.arg(at).arg(column).arg(text);
            // The plain list changes only when the model reports a change. Otherwise it would gain
            // an undo step that the model doesn't have.
            if (model.setText(at, column, text)) {
                plain.change([&](Pairs &pairs) {
                    // Typing into the row past the end creates the pair first, with its other cell
                    // empty.
                    if (at == pairs.size())
                        pairs.append(Pair());
                    (column == 0 ? pairs[at].first : pairs[at].second) = text;
                });
            }
            break;
        }
        case 1: {
            const qsizetype at = row(count + 1);
            log += u"insert %1; "_s.arg(at);
            QVERIFY(model.insertPairAbove(at));
            plain.change([&](Pairs &pairs) { pairs.insert(at, Pair()); });
            break;
        }
        case 2: {
            // There is no row to choose from in an empty list. Leaving the switch still runs the
            // comparison at the end of the step.
            if (count == 0)
                break;
            const qsizetype first = row(count);
            // Up to three rows are deleted, fewer near the end: with 5 pairs and first at 4, last
            // stays 4.
            const qsizetype last = qMin(count - 1, first + row(3));
            log += u"delete %1-%2; "_s.arg(first).arg(last);
            QList<qsizetype> rows;
            for (qsizetype at = first; at <= last; ++at)
                rows.append(at);
            QVERIFY(model.deletePairs(rows));
            plain.change([&](Pairs &pairs) { pairs.remove(first, last - first + 1); });
            break;
        }
        case 3: {
            if (count < 2)
                break;
            // The last row is never chosen, so a move down has a neighbour to pass, and row 0 can
            // only go down.
            const qsizetype first = row(count - 1);
            const qsizetype delta = first == 0 || random.bounded(2) ? 1 : -1;
            log += u"move %1 by %2; "_s.arg(first).arg(delta);
            QVERIFY(model.movePairs(first, 1, delta));
            plain.change([&](Pairs &pairs) { pairs.move(first, first + delta); });
            break;
        }
        case 4: {
            const qsizetype at = row(count + 1);
            const QString a = u"p%1"_s.arg(++texts);
            const QString b = u"p%1"_s.arg(++texts);
            log += u"paste %1; "_s.arg(at);
            // Two lines of two cells each, pasted as a single step to undo.
            QVERIFY(model.paste(at, 0, a + u'\t' + a + u"\n"_s + b + u'\t' + b + u'\n'));
            plain.change([&](Pairs &pairs) {
                for (const QString &text : { a, b }) {
                    // The comparison counts as 0 for a and 1 for b, giving the row of each. With 5
                    // pairs and a paste at row 4, a overwrites the last pair and b is appended.
                    if (at + (text == b) < pairs.size())
                        pairs[at + (text == b)] = { text, text };
                    else
                        pairs.append({ text, text });
                }
            });
            break;
        }
        case 5:
            log += u"undo; "_s;
            model.undo();
            plain.undo();
            break;
        case 6:
            log += u"redo; "_s;
            model.redo();
            plain.redo();
            break;
        default: { // save, and go on from the file saved as the program does
            // Some words answered since the last save, now one way, now the other.
            Progress progress = Progress::notPractised(model.pairCount());
            if (random.bounded(2))
                progress = progress.inverted();
            for (qsizetype pair = 0; pair < model.pairCount(); ++pair) {
                if (random.bounded(3) == 0)
                    progress.setAnswerGrade(pair, Grade().answered(random.bounded(2), false, 1e9));
            }
            log += u"save; "_s;
            const KvtmlSaved saved = KvtmlWriter::write(document, model.rows(), progress);
            QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
            // The entries' layout, kept to save faster, changes nothing a save writes, and the
            // layout a save leaves is the one reading the file gives.
            KvtmlDocument unlaid = document;
            unlaid.layout = {};
            const KvtmlSaved slow = KvtmlWriter::write(unlaid, model.rows(), progress);
            QVERIFY2(slow.document.bytes == saved.document.bytes, qPrintable(log));
            QVERIFY2(KvtmlReader::read(saved.document.bytes).format.kvtml.layout
                         == saved.document.layout,
                     qPrintable(log));
            QVERIFY2(!saved.document.layout.isNull(), qPrintable(log));
            document = saved.document;
            // The model takes over the entry ids that the save gave, so the next save finds new
            // pairs under their ids. The plain list keeps its history here, so an undo must still
            // reach back past the save.
            model.readFrom(pairLines(model.rows()), document.pairEntries);

            const DictionaryReadResult reread = KvtmlReader::read(document.bytes);
            QVERIFY2(reread.error.isEmpty(), qPrintable(reread.error + u'\n' + log));
            QVERIFY2(reread.list.lines() == askableLines(plain.pairs()), qPrintable(log));
            // Of 5 pairs with 2 unaskable there are 6 askable lines, so 5 - 6 / 2 = 2. These pairs
            // must be counted as left out, which shows they are still in the file.
            const qsizetype unaskable
                = plain.pairs().size() - askableLines(plain.pairs()).size() / 2;
            QCOMPARE(reread.format.leftOut, leftOutAtFirst + unaskable);
            // Entry ids are unique and every reference names one.
            const XmlDocument xml = parseXml(document.bytes);
            QSet<QString> ids;
            for (const XmlNode &entry : xml.root.child(u"entries"_s)->children) {
                const QString id = entry.attribute(u"id"_s);
                QVERIFY2(!ids.contains(id), qPrintable(id + u'\n' + log));
                ids.insert(id);
            }
            QStringList references;
            collectReferences(xml.root, references);
            for (const QString &id : std::as_const(references))
                QVERIFY2(ids.contains(id), qPrintable(id + u'\n' + log));
            break;
        }
        }
        // Checked after each step, also when nothing was changed, so the log ends with the step
        // that made the two lists differ.
        QVERIFY2(pairsOf(model.rows()) == plain.pairs(), qPrintable(log));
    }
}

QTEST_GUILESS_MAIN(TestKvtmlRandomEdits)
#include "tst_kvtmlrandomedits.moc"
