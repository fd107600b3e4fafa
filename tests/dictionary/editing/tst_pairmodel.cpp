// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

using Action = std::function<void(PairModel &)>;
// Lets a column of a test table hold an action, which Qt Test stores and fetches by its metatype.
Q_DECLARE_METATYPE(Action)

// Editing pairs: each action, its undo and redo, and what the table shows.
class TestPairModel : public QObject
{
    Q_OBJECT

private slots:
    void opensPairsAndAnUnpairedLine_data();
    void opensPairsAndAnUnpairedLine();
    void actionsUndoAndRedo_data();
    void actionsUndoAndRedo();
    void readsTheSavedLinesAndKeepsItsHistory_data();
    void readsTheSavedLinesAndKeepsItsHistory();
    void undoesEverythingBackToTheOpenedRows();
    void knowsWhetherTheRowsDifferFromTheSavedOnes();
    void refusesWhatCannotBeDone();
    void copiesWhatPasteTakes();
    void showsTheLevelOfUnchangedPairs();
};

namespace {

// The rows as "question|answer".
QStringList shown(const PairModel &model)
{
    QStringList rows;
    // Goes by pairCount(), not rowCount(), which also counts the empty row at the end.
    for (qsizetype row = 0; row < model.pairCount(); ++row)
        rows.append(model.rows().text(row, 0).toString() + u"|"_s
                    + model.rows().text(row, 1).toString());
    return rows;
}

// Takes questions and answers in turn, without a line break after the last. An odd number of lines
// gives a last row without an answer.
DictionaryList linesOf(const QStringList &lines)
{
    return DictionaryList::fromText(lines.join(u'\n'));
}

// Row n has its question at 2n and its answer at 2n + 1. No side is empty, so the tests start with
// no unaskable pair.
const QStringList fourPairs { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s,
                              u"cow"_s, u"Kuh"_s,  u"owl"_s, u"Eule"_s };

} // namespace

void TestPairModel::opensPairsAndAnUnpairedLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("unaskable");

    QTest::newRow("pairs") << u"dog\nHund\ncat\nKatze"_s
                           << QStringList { u"dog|Hund"_s, u"cat|Katze"_s } << 0;
    QTest::newRow("unpaired last line")
        << u"dog\nHund\ncat"_s << QStringList { u"dog|Hund"_s, u"cat|"_s } << 1;
    // The empty first line is a question and the empty fourth line an answer, so two of the three
    // pairs cannot be asked. The line break at the end adds no row.
    QTest::newRow("empty sides") << u"\nHund\ncat\n\nowl\nEule\n"_s
                                 << QStringList { u"|Hund"_s, u"cat|"_s, u"owl|Eule"_s } << 2;
    QTest::newRow("nothing") << QString() << QStringList {} << 0;
}

void TestPairModel::opensPairsAndAnUnpairedLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(int, unaskable);

    PairModel model;
    model.open(DictionaryList::fromText(text));
    QCOMPARE(shown(model), rows);
    QCOMPARE(model.unaskableCount(), unaskable);
    // One more row, empty, takes a new pair.
    QCOMPARE(model.rowCount(), rows.size() + 1);
    QCOMPARE(model.data(model.index(int(rows.size()), 0)).toString(), QString());
    QVERIFY(!model.isModified());
    QVERIFY(!model.canUndo());
}

// Every action starts from the four pairs and must be a single step of the history, since the test
// undoes once and then expects nothing more to undo. The columns are the rows it leaves and how
// many of them lack a side.
void TestPairModel::actionsUndoAndRedo_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("unaskable");

    // A QVERIFY that fails in an action returns from the action only; the test function goes on
    // with its comparisons, though the test is already marked as failed.
    QTest::newRow("edit an answer")
        << Action([](PairModel &m) { QVERIFY(m.setData(m.index(1, 1), u"Kater"_s)); })
        << QStringList { u"dog|Hund"_s, u"cat|Kater"_s, u"cow|Kuh"_s, u"owl|Eule"_s } << 0;
    QTest::newRow("empty a question")
        << Action([](PairModel &m) { QVERIFY(m.setData(m.index(0, 0), QString())); })
        << QStringList { u"|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"owl|Eule"_s } << 1;
    // The carriage return and line feed together make one space, not two; a lone one of either
    // makes one as well.
    QTest::newRow("line breaks become spaces")
        << Action([](PairModel &m) { QVERIFY(m.setData(m.index(2, 0), u"the\r\ncow\nof\rus"_s)); })
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"the cow of us|Kuh"_s, u"owl|Eule"_s }
        << 0;
    // Row 4 is the empty one below the four pairs. Only its answer is typed, so the new pair has
    // no question and counts as unaskable.
    QTest::newRow("typing in the row below adds a pair")
        << Action([](PairModel &m) { QVERIFY(m.setData(m.index(4, 1), u"Pferd"_s)); })
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"owl|Eule"_s, u"|Pferd"_s }
        << 1;
    QTest::newRow("insert above") << Action([](PairModel &m) {
        QVERIFY(m.insertPairAbove(1));
    }) << QStringList { u"dog|Hund"_s, u"|"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"owl|Eule"_s }
                                  << 1;
    // The rows come unsorted and with 3 named twice. They mean the rows as they stood before the
    // deletion: 0 and 3 go, each once, and the old rows 1 and 2 remain.
    QTest::newRow("delete rows apart") << Action([](PairModel &m) {
        QVERIFY(m.deletePairs({ 3, 0, 3 }));
    }) << QStringList { u"cat|Katze"_s, u"cow|Kuh"_s }
                                       << 0;
    QTest::newRow("delete a run and one more") << Action([](PairModel &m) {
        QVERIFY(m.deletePairs({ 2, 0, 1 }));
    }) << QStringList { u"owl|Eule"_s } << 0;
    // The arguments are the first row, the number of rows and the distance. Rows 2 and 3 go up by
    // one together, so the pair that was above them ends below both.
    QTest::newRow("move two up") << Action([](PairModel &m) {
        QVERIFY(m.movePairs(2, 2, -1));
    }) << QStringList { u"dog|Hund"_s, u"cow|Kuh"_s, u"owl|Eule"_s, u"cat|Katze"_s }
                                 << 0;
    QTest::newRow("move one down")
        << Action([](PairModel &m) { QVERIFY(m.movePairs(0, 1, 1)); })
        << QStringList { u"cat|Katze"_s, u"dog|Hund"_s, u"cow|Kuh"_s, u"owl|Eule"_s } << 0;
    // Pasting at row 3 overwrites the owl and adds two pairs. Both kinds of line end separate
    // rows, and "elk", without a tab, gets an empty answer, which makes the one unaskable pair.
    QTest::newRow("paste fills and adds")
        << Action([](PairModel &m) { QVERIFY(m.paste(3, 0, u"bee\tBiene\r\nant\tAmeise\nelk"_s)); })
        << QStringList { u"dog|Hund"_s,  u"cat|Katze"_s,  u"cow|Kuh"_s,
                         u"bee|Biene"_s, u"ant|Ameise"_s, u"elk|"_s }
        << 1;
    // Starting in the answer column, the first cell of a line goes there and the second has no
    // column left, so it is dropped. The final line break starts no third row, and "Eule" stays.
    QTest::newRow("paste into answers")
        << Action([](PairModel &m) { QVERIFY(m.paste(1, 1, u"Kater\tignored\nRind\n"_s)); })
        << QStringList { u"dog|Hund"_s, u"cat|Kater"_s, u"cow|Rind"_s, u"owl|Eule"_s } << 0;
}

// Compares the rows and the unaskable count after the action, after undo and after redo, as the
// count has to follow the history too.
void TestPairModel::actionsUndoAndRedo()
{
    QFETCH(Action, action);
    QFETCH(QStringList, after);
    QFETCH(int, unaskable);

    PairModel model;
    // Attached before open(), so the tester watches the signals and indexes of the opening as well
    // as those of the action, undo and redo.
    const QAbstractItemModelTester tester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.open(linesOf(fourPairs));
    const QStringList before = shown(model);

    action(model);
    QCOMPARE(shown(model), after);
    QCOMPARE(model.unaskableCount(), unaskable);
    QVERIFY(model.isModified());

    model.undo();
    QCOMPARE(shown(model), before);
    QCOMPARE(model.unaskableCount(), 0);
    QVERIFY(!model.isModified());
    QVERIFY(!model.canUndo());

    model.redo();
    QCOMPARE(shown(model), after);
    QCOMPARE(model.unaskableCount(), unaskable);
    QVERIFY(!model.canRedo());
}

void TestPairModel::readsTheSavedLinesAndKeepsItsHistory_data()
{
    // Fills in the same columns and rows, so an action added there is tried across a save too.
    actionsUndoAndRedo_data();
}

// The history must still work in both directions after the model has taken its rows from newly
// read lines, whichever side of the change was saved.
void TestPairModel::readsTheSavedLinesAndKeepsItsHistory()
{
    QFETCH(Action, action);
    QFETCH(QStringList, after);
    QFETCH(int, unaskable);
    const QStringList before { u"dog|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"owl|Eule"_s };

    // Saved once changed, the change is undone; saved once undone, it is redone.
    for (const bool undoneFirst : { false, true }) {
        // Kept in a variable of its own so that isDetached() can tell later whether anything still
        // shares its data.
        QString opened = fourPairs.join(u'\n');
        PairModel model;
        model.open(DictionaryList::fromText(opened));
        action(model);
        if (undoneFirst)
            model.undo();
        const QStringList saved = undoneFirst ? before : after;

        // Hands the model its own rows as lines, so what it shows must not change; only the text
        // behind it is replaced.
        model.readFrom(pairLines(model.rows()));
        QCOMPARE(shown(model), saved);
        QCOMPARE(model.unaskableCount(), undoneFirst ? 0 : unaskable);
        // The opened text is no longer held.
        QVERIFY(opened.isDetached());

        // The first step leaves the saved rows for the other side of the change, and the second,
        // below, comes back to them.
        if (undoneFirst)
            model.redo();
        else
            model.undo();
        QCOMPARE(shown(model), undoneFirst ? after : before);
        if (undoneFirst)
            model.undo();
        else
            model.redo();
        QCOMPARE(shown(model), saved);
    }
}

void TestPairModel::undoesEverythingBackToTheOpenedRows()
{
    PairModel model;
    model.open(linesOf(fourPairs));
    QVERIFY(model.setData(model.index(0, 0), u"hound"_s));
    // Rows 1 and 2 go, leaving the edited first pair and the owl. With the empty pair inserted
    // above them there are three rows, all of which the paste overwrites. Moving row 1 down then
    // swaps "c" and "e".
    QVERIFY(model.deletePairs({ 1, 2 }));
    QVERIFY(model.insertPairAbove(0));
    QVERIFY(model.paste(0, 0, u"a\tb\nc\td\ne\tf"_s));
    QVERIFY(model.movePairs(1, 1, 1));
    const QStringList edited = shown(model);
    QCOMPARE(edited, (QStringList { u"a|b"_s, u"e|f"_s, u"c|d"_s }));

    // Five calls made the changes, so five undos must do: deleting two rows or pasting three
    // counts as one step.
    for (int step = 0; step < 5; ++step)
        model.undo();
    QCOMPARE(shown(model),
             QStringList({ u"dog|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"owl|Eule"_s }));
    QVERIFY(!model.canUndo());
    for (int step = 0; step < 5; ++step)
        model.redo();
    QCOMPARE(shown(model), edited);
}

void TestPairModel::knowsWhetherTheRowsDifferFromTheSavedOnes()
{
    PairModel model;
    model.open(linesOf(fourPairs));
    QVERIFY(model.setData(model.index(0, 1), u"Hündin"_s));
    // The saved state lies one step into the history, so undoing that step makes the rows differ
    // from it and redoing it makes them equal again.
    model.markSaved();
    QVERIFY(!model.isModified());
    model.undo();
    QVERIFY(model.isModified());
    model.redo();
    QVERIFY(!model.isModified());
    // Once the saved rows are given up for another change, no undo comes back to them.
    model.undo();
    // A new change after an undo discards the step that led to the saved rows. Undoing the
    // insertion gives the opened rows, with "Hund" where "Hündin" was saved, so the model stays
    // modified.
    QVERIFY(model.insertPairAbove(0));
    model.undo();
    QVERIFY(model.isModified());
}

// Each call would change nothing or reach outside the pairs: the same text again, a move past
// either end, rows that hold no pair, and empty text in the empty last row. A refused call must
// leave no step to undo.
void TestPairModel::refusesWhatCannotBeDone()
{
    PairModel model;
    model.open(linesOf(fourPairs));
    QVERIFY(!model.setText(0, 0, u"dog"_s));
    QVERIFY(!model.movePairs(0, 1, -1));
    QVERIFY(!model.movePairs(3, 1, 1));
    QVERIFY(!model.deletePairs({ 4, 7 }));
    QVERIFY(!model.setText(4, 0, QString()));
    QVERIFY(!model.canUndo());
    QVERIFY(!model.isModified());
}

void TestPairModel::copiesWhatPasteTakes()
{
    PairModel model;
    model.open(linesOf({ u"a b"_s, u"x\ty"_s, u"cat"_s, u"Katze"_s, u"cow"_s }));
    // The rows are asked for as 2, 0 but copied in table order. The tab inside "x\ty" becomes a
    // space, as paste would otherwise take it for the border between cells; the cow keeps its tab
    // before the empty answer.
    const QString copied = model.copy({ 2, 0 });
    QCOMPARE(copied, u"a b\tx y\ncow\t\n"_s);

    PairModel other;
    other.open({});
    QVERIFY(other.paste(0, 0, copied));
    QCOMPARE(shown(other), QStringList({ u"a b|x y"_s, u"cow|"_s }));
}

void TestPairModel::showsTheLevelOfUnchangedPairs()
{
    PairModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.open(linesOf(fourPairs));
    QCOMPARE(model.columnCount(), 2);
    // The text repeats the number the model passes in, so each check below shows which opened pair
    // a row is taken for, with -1 for none.
    model.showLevels([](qsizetype pair) { return u"level of %1"_s.arg(pair); });
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Level"_s);
    const auto level = [&model](int row) { return model.index(row, 2).data().toString(); };
    QCOMPARE(level(1), u"level of 1"_s);
    QVERIFY(!(model.flags(model.index(1, 2)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(1, 2), u"7"_s));
    QCOMPARE(level(1), u"level of 1"_s);
    // A moved pair keeps its level; an edited answer, an edited question or an added pair has
    // the level of no pair.
    QVERIFY(model.movePairs(2, 1, -1));
    QCOMPARE(level(1), u"level of 2"_s);
    QCOMPARE(level(2), u"level of 1"_s);
    QVERIFY(model.setText(0, 1, u"Hündin"_s));
    QCOMPARE(level(0), u"level of -1"_s);
    QVERIFY(model.setText(3, 0, u"eagle owl"_s));
    QCOMPARE(level(3), u"level of -1"_s);
    QVERIFY(model.insertPairAbove(1));
    QCOMPARE(level(1), u"level of -1"_s);
    QCOMPARE(level(2), u"level of 2"_s);
    // Takes back the insertion, the edited question and the edited answer, but not the move. The
    // first row has its opened answer again and with it the level of pair 0.
    model.undo();
    model.undo();
    model.undo();
    QCOMPARE(level(0), u"level of 0"_s);
    // The empty last row has none.
    QCOMPARE(model.index(int(model.pairCount()), 2).data(), QVariant());
}

QTEST_GUILESS_MAIN(TestPairModel)
#include "tst_pairmodel.moc"
