// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairmodel.h"

#include "dictionary/editing/clipboardrows.h"

#include <algorithm>

PairModel::PairModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

// The history goes with the old rows, as its steps name rows and cells of those. The opened state
// counts as saved, at an undo depth of 0.
void PairModel::open(const DictionaryList &lines, const QList<qint32> &entries)
{
    beginResetModel();
    m_rows = PairRows(lines, entries);
    m_undo.clear();
    m_redo.clear();
    m_savedDepth = 0;
    endResetModel();
    emit changed();
}

// An empty name makes headerData fall back to the plain "Question" or "Answer".
void PairModel::setLanguages(const QString &question, const QString &answer)
{
    m_questionLanguage = question;
    m_answerLanguage = answer;
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

// One row more than there are pairs: the last is the empty row where a new pair is typed. Code
// that takes a row from the view must therefore expect an index equal to m_rows.count().
int PairModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.count() + 1);
}

// The column is announced to the views on the first call; a later call just replaces the function.
// The function gets -1 for a row that is no unchanged pair.
void PairModel::showLevels(std::function<QString(qsizetype pair)> level)
{
    const bool added = !m_level;
    if (added)
        beginInsertColumns({}, 2, 2);
    m_level = std::move(level);
    if (added)
        endInsertColumns();
}

void PairModel::showLessons(std::function<QString(qsizetype pair, qint32 entry)> lesson)
{
    const bool added = !m_lesson;
    // The lessons come after the levels when those are shown, and take their place at 2 when they
    // are not.
    const int column = m_level ? 3 : 2;
    if (added)
        beginInsertColumns({}, column, column);
    m_lesson = std::move(lesson);
    if (added)
        endInsertColumns();
}

qsizetype PairModel::unchangedPair(const PairRows::Row &row)
{
    // A row still holding both lines of the pair it was opened or saved with is that pair; an
    // edited or added one is none yet.
    const bool unchanged
        = row.question >= 0 && row.question % 2 == 0 && row.answer == row.question + 1;
    return unchanged ? row.question / 2 : -1;
}

int PairModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2 + (m_level ? 1 : 0) + (m_lesson ? 1 : 0);
}

QVariant PairModel::data(const QModelIndex &index, int role) const
{
    // Tested before column 2, because the lesson column is column 2 itself when no levels are
    // shown.
    if (index.isValid() && index.column() == lessonColumn()) {
        if (role != Qt::DisplayRole || index.row() >= m_rows.count())
            return {};
        const PairRows::Row row = m_rows.row(index.row());
        return m_lesson(unchangedPair(row), row.entry);
    }
    if (index.isValid() && index.column() == 2) {
        if (role != Qt::DisplayRole || index.row() >= m_rows.count())
            return {};
        // A row still holding both lines of the pair it was opened or saved with has that
        // pair's grade; an edited or added one has none yet.
        return m_level(unchangedPair(m_rows.row(index.row())));
    }
    // The row for a new pair holds no cells in m_rows, so it has to be answered here, before the
    // row is looked up; an empty string shows as an empty cell.
    if (!index.isValid() || index.row() >= m_rows.count())
        return (role == Qt::DisplayRole || role == Qt::EditRole) ? QVariant(QString()) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows.text(index.row(), index.column()).toString();
    case AskableRole:
        return m_rows.isAskable(index.row());
    case Qt::ToolTipRole:
        if (!m_rows.isAskable(index.row()))
            return tr("This pair cannot be asked: its question or its answer is empty.");
        return {};
    default:
        return {};
    }
}

bool PairModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The flags keep out the level and lesson columns, so setText gets 0 or 1 as the column.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags PairModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() >= 2)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant PairModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < m_rows.count() ? QVariant(section + 1) : QVariant(QStringLiteral("*"));
    if (section == lessonColumn())
        return tr("Lesson");
    if (section == 2)
        return tr("Level");
    if (section == 0)
        return m_questionLanguage.isEmpty() ? tr("Question") : m_questionLanguage;
    return m_answerLanguage.isEmpty() ? tr("Answer") : m_answerLanguage;
}

// A row equal to the count is the one for a new pair: text typed there inserts a pair with its
// other cell left empty.
bool PairModel::setText(qsizetype row, int column, const QString &text)
{
    if (row < 0 || row > m_rows.count() || column < 0 || column > 1)
        return false;
    const PairRows::Cell cell = m_rows.cellFor(text);
    if (row == m_rows.count()) {
        // Leaving the new pair's row without typing anything must not add a pair.
        if (cell == PairRows::emptyCell)
            return false;
        PairRows::Row pair;
        (column == 0 ? pair.question : pair.answer) = cell;
        record(apply({ PairStep::insert(row, { pair }) }));
        return true;
    }
    // Confirming a cell with the text it already had leaves no step to undo, and keeps the redo
    // list.
    if (m_rows.cellText(cell) == m_rows.text(row, column))
        return false;
    record(apply({ PairStep::setCell(row, column, cell) }));
    return true;
}

// A row equal to the count is allowed and puts the empty pair after the last one.
bool PairModel::insertPairAbove(qsizetype row)
{
    if (row < 0 || row > m_rows.count())
        return false;
    record(apply({ PairStep::insert(row, { PairRows::Row() }) }));
    return true;
}

bool PairModel::deletePairs(QList<qsizetype> rows)
{
    // A selection may name a row once for each cell, in any order, and include the row for a new
    // pair. The runs below need the rows sorted, single and within the pairs.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](qsizetype row) { return row < 0 || row >= m_rows.count(); });
    if (rows.isEmpty())
        return false;
    // One step a run of neighbouring rows, the lowest first, so that each step's rows are
    // still where they were selected.
    PairChange change;
    // Rows 1, 2 and 5 become a removal of 1 row at 5, then one of 2 rows at 1.
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) == rows.at(begin) - 1)
            --begin;
        change.append(PairStep::remove(rows.at(begin), end - begin));
        end = begin;
    }
    record(apply(change));
    return true;
}

// Moves a block by one place, within the pairs: with 5 pairs, rows 3 and 4 cannot go down, as 3 +
// 2 + 1 is more than 5, so nothing passes the row for a new pair.
bool PairModel::movePairs(qsizetype first, qsizetype count, qsizetype delta)
{
    if (count <= 0 || first < 0 || (delta != -1 && delta != 1) || first + delta < 0
        || first + count + delta > m_rows.count())
        return false;
    record(apply({ PairStep::move(first, count, delta) }));
    return true;
}

// Fields fill the cells from column on, and those past the answer are dropped. The whole paste is
// one change, so one undo takes it back.
bool PairModel::paste(qsizetype row, int column, const QString &text)
{
    const QList<QStringList> records = parsePastedRows(text);
    if (records.isEmpty() || row < 0 || row > m_rows.count() || column < 0 || column > 1)
        return false;
    PairChange change;
    QList<PairRows::Row> added;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QStringList &fields = records.at(i);
        const qsizetype target = row + i;
        // Nothing is applied until the loop is over, so the count stays the same throughout. Three
        // records pasted at row 4 of 5 pairs overwrite row 4 and add two pairs.
        if (target < m_rows.count()) {
            for (int field = 0; field < fields.size() && column + field < 2; ++field)
                change.append(
                    PairStep::setCell(target, column + field, m_rows.cellFor(fields.at(field))));
        } else {
            PairRows::Row pair;
            for (int field = 0; field < fields.size() && column + field < 2; ++field)
                (column + field == 0 ? pair.question : pair.answer)
                    = m_rows.cellFor(fields.at(field));
            added.append(pair);
        }
    }
    // The steps before this one set cells and leave the number of rows alone, so the count is
    // still the right place when this step is applied.
    if (!added.isEmpty())
        change.append(PairStep::insert(m_rows.count(), added));
    record(apply(change));
    return true;
}

// Rows are copied in table order, whatever order they were selected in, and the row for a new pair
// is left out.
QString PairModel::copy(QList<qsizetype> rows) const
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<QStringList> records;
    for (const qsizetype row : std::as_const(rows)) {
        if (row >= 0 && row < m_rows.count())
            records.append({ m_rows.text(row, 0).toString(), m_rows.text(row, 1).toString() });
    }
    return copiedRowsText(records);
}

void PairModel::undo()
{
    if (m_undo.isEmpty())
        return;
    // Applying a change yields the one that reverses it, which is just what redo needs. This does
    // not go through record, which would clear the redo list.
    m_redo.append(apply(m_undo.takeLast()));
    emit changed();
}

void PairModel::redo()
{
    if (m_redo.isEmpty())
        return;
    m_undo.append(apply(m_redo.takeLast()));
    emit changed();
}

// The saved state is remembered as a length of the undo list, so undoing or redoing back to that
// length reaches it again.
void PairModel::markSaved()
{
    m_savedDepth = m_undo.size();
    emit changed();
}

// Unlike open, this keeps the undo and redo lists and resets no view.
void PairModel::readFrom(const DictionaryList &lines, const QList<qint32> &entries)
{
    // The history's cells keep their own texts, as the lines they name go.
    for (QList<PairChange> *history : { &m_undo, &m_redo }) {
        for (PairChange &change : *history) {
            for (PairStep &step : change) {
                step.cell = m_rows.ownCell(step.cell);
                for (PairRows::Row &row : step.rows)
                    row = { m_rows.ownCell(row.question), m_rows.ownCell(row.answer), row.entry };
            }
        }
    }
    // Has to come last: the cells above are turned into their own texts while m_rows still has the
    // lines they name.
    m_rows.readFrom(lines, entries);
}

void PairModel::record(const PairChange &inverse)
{
    // A state past the saved one that is given up can no longer be reached.
    if (m_savedDepth > m_undo.size())
        m_savedDepth = -1;
    m_undo.append(inverse);
    // The undone changes name rows as they were before this one, so they no longer fit.
    m_redo.clear();
    emit changed();
}

// Steps run in order and their inverses are prepended: A then B gives undo B, then undo A. Each
// inverse thus meets the rows just as its step left them.
PairChange PairModel::apply(const PairChange &change)
{
    PairChange inverse;
    inverse.reserve(change.size());
    for (const PairStep &step : change)
        inverse.prepend(applyStep(step));
    return inverse;
}

// Changes m_rows together with the signals the views need, and builds the inverse from what was
// there before.
PairStep PairModel::applyStep(const PairStep &step)
{
    switch (step.kind) {
    case PairStep::SetCell: {
        const PairRows::Cell old = m_rows.setCell(step.row, step.column, step.cell);
        // The mark of a pair that cannot be asked shows on both cells.
        emit dataChanged(index(int(step.row), 0), index(int(step.row), 1));
        return PairStep::setCell(step.row, step.column, old);
    }
    case PairStep::Insert:
        // An insertion at the end meets the row for a new pair, which appendRows treats apart.
        if (step.row == m_rows.count())
            appendRows(step.rows);
        else
            insertAt(step.row, step.rows);
        return PairStep::remove(step.row, step.rows.size());
    case PairStep::Remove: {
        QList<PairRows::Row> removed;
        // A removal that reaches the last pair mirrors appendRows, so undoing an added pair also
        // keeps the row being typed in.
        if (step.row + step.count == m_rows.count())
            removed = removeLastRows(step.count);
        else
            removed = removeAt(step.row, step.count);
        return PairStep::insert(step.row, removed);
    }
    case PairStep::Move: {
        const int first = int(step.row);
        const int last = first + int(step.count) - 1;
        // Qt names the row the moved ones go before, counted before the move.
        const int before = step.delta < 0 ? first + int(step.delta) : last + 1 + int(step.delta);
        beginMoveRows({}, first, last, {}, before);
        m_rows.move(step.row, step.count, step.delta);
        endMoveRows();
        // The inverse starts from where the rows are now, not from where they were.
        return PairStep::move(step.row + step.delta, step.count, -step.delta);
    }
    }
    return step;
}

void PairModel::insertAt(qsizetype at, const QList<PairRows::Row> &rows)
{
    // Qt takes the last new row itself and not the one after it, hence the 1 taken off.
    beginInsertRows({}, int(at), int(at + rows.size()) - 1);
    m_rows.insert(at, rows);
    endInsertRows();
}

QList<PairRows::Row> PairModel::removeAt(qsizetype at, qsizetype count)
{
    beginRemoveRows({}, int(at), int(at + count) - 1);
    QList<PairRows::Row> removed = m_rows.remove(at, count);
    endRemoveRows();
    return removed;
}

void PairModel::appendRows(const QList<PairRows::Row> &rows)
{
    // The row for a new pair becomes the first pair added and empty rows come after it, so
    // that a cell typed there, and the editor on it, stay where they are.
    const qsizetype first = m_rows.count();
    // With 5 pairs and 2 added, the views are told of new rows 6 and 7. Row 5, until now the one
    // for a new pair, stays and becomes a pair, and row 7 is the new empty one.
    beginInsertRows({}, int(first) + 1, int(first + rows.size()));
    m_rows.insert(first, QList<PairRows::Row>(rows.size()));
    endInsertRows();
    // Filled in after the insertion has ended, as a plain change of data that covers row 5 of the
    // example as well.
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_rows.replace(first + i, rows.at(i));
    emit dataChanged(index(int(first), 0), index(int(first + rows.size()) - 1, 1));
}

// With 7 pairs and 2 removed, rows 5 and 6 are emptied and rows 6 and 7 are reported gone; row 5
// stays as the row for a new pair.
QList<PairRows::Row> PairModel::removeLastRows(qsizetype count)
{
    // The reverse: the rows are emptied first, and the empty rows after the first go.
    const qsizetype first = m_rows.count() - count;
    QList<PairRows::Row> removed;
    removed.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Kept before the row is emptied, since the caller puts these rows into the step that
        // undoes the removal.
        removed.append(m_rows.row(first + i));
        m_rows.replace(first + i, PairRows::Row());
    }
    emit dataChanged(index(int(first), 0), index(int(first + count) - 1, 1));
    beginRemoveRows({}, int(first) + 1, int(first + count));
    // This takes out the pairs from first on, while the views were told of the rows one further
    // down. All of them are empty by now, so what is left looks the same either way.
    m_rows.remove(first, count);
    endRemoveRows();
    return removed;
}
