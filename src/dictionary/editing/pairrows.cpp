// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairrows.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;

// Typed texts are numbered downwards from -2, below the empty cell.
qsizetype typedIndex(PairRows::Cell cell)
{
    // Its own inverse, matching what cellFor hands out: cell -2 is index 0, cell -5 is index 3.
    return -cell - 2;
}

} // namespace

PairRows::PairRows(const DictionaryList &lines, const QList<qint32> &entries)
    : m_lines(lines)
{
    const qsizetype lineCount = lines.count();
    // Room to grow, taken up only as rows come: an insert then moves the rows after it within
    // the block instead of copying all of them into a new one.
    const qsizetype pairCount = (lineCount + 1) / 2;
    m_rows.reserve(pairCount + pairCount / 4 + 64);
    for (qsizetype line = 0; line < lineCount; line += 2) {
        const Row row { line, line + 1 < lineCount ? line + 1 : emptyCell,
                        entries.value(line / 2, -1) };
        m_rows.append(row);
        if (!isAskable(row))
            ++m_unaskable;
    }
}

QStringView PairRows::cellText(Cell cell) const
{
    if (cell >= 0)
        return m_lines.line(cell);
    if (cell == emptyCell)
        return {};
    return m_typed.at(typedIndex(cell));
}

QStringView PairRows::text(qsizetype row, int column) const
{
    const Row &pair = m_rows.at(row);
    return cellText(column == 0 ? pair.question : pair.answer);
}

PairRows::Cell PairRows::cellFor(const QString &text)
{
    // No text is stored for an empty cell, so clearing cells does not grow m_typed.
    if (text.isEmpty())
        return emptyCell;
    QString line = text;
    // The pair goes first, so that a Windows line break becomes one space and not two.
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    m_typedSize += line.size();
    m_typed.append(line);
    // Texts are only ever appended, so a cell number keeps naming the same text: the first gives
    // -2, the second -3.
    return -(m_typed.size() - 1) - 2;
}

PairRows::Cell PairRows::ownCell(Cell cell)
{
    // Only cells naming a line depend on m_lines; typed and empty ones come back as they are.
    return cell >= 0 ? cellFor(m_lines.lineText(cell)) : cell;
}

QList<qint32> PairRows::entries() const
{
    QList<qint32> entries;
    entries.reserve(m_rows.size());
    for (const Row &row : m_rows)
        entries.append(row.entry);
    return entries;
}

void PairRows::readFrom(const DictionaryList &lines, const QList<qint32> &entries)
{
    // Three rows come from six lines, or from five when the last has no answer.
    Q_ASSERT(lines.count() == 2 * count() || lines.count() == 2 * count() - 1);
    Q_ASSERT(entries.isEmpty() || entries.size() == count());
    const qsizetype lineCount = lines.count();
    for (qsizetype row = 0; row < count(); ++row) {
        const qint32 entry = entries.isEmpty() ? m_rows.at(row).entry : entries.at(row);
        m_rows[row] = { 2 * row, 2 * row + 1 < lineCount ? 2 * row + 1 : emptyCell, entry };
    }
    m_lines = lines;
}

bool PairRows::holdsPairs(qsizetype pairCount) const
{
    const qsizetype rows = count();
    return pairCount == rows || (pairCount == rows - 1 && text(rows - 1, 1).isEmpty());
}

bool PairRows::isAskable(const Row &row) const
{
    // Compares texts and not cells, since a line of the opened list can be empty too.
    return !cellText(row.question).isEmpty() && !cellText(row.answer).isEmpty();
}

PairRows::Cell PairRows::setCell(qsizetype row, int column, Cell cell)
{
    Row &pair = m_rows[row];
    const bool wasAskable = isAskable(pair);
    Cell &target = column == 0 ? pair.question : pair.answer;
    const Cell old = target;
    target = cell;
    // pair is a reference and already holds the new cell here. A pair losing its answer adds 1 -
    // 0, one regaining it adds 0 - 1.
    m_unaskable += int(wasAskable) - int(isAskable(pair));
    return old;
}

void PairRows::insert(qsizetype at, const QList<Row> &rows)
{
    // Opens the whole gap at once, so the rows behind it move a single time however many come in.
    m_rows.insert(at, rows.size(), Row());
    std::copy(rows.cbegin(), rows.cend(), m_rows.begin() + at);
    for (const Row &row : rows) {
        if (!isAskable(row))
            ++m_unaskable;
    }
}

void PairRows::replace(qsizetype index, const Row &row)
{
    // Has to run before the assignment, while the old row can still be read.
    m_unaskable += int(isAskable(m_rows.at(index))) - int(isAskable(row));
    m_rows[index] = row;
}

QList<PairRows::Row> PairRows::remove(qsizetype at, qsizetype count)
{
    QList<Row> removed = m_rows.mid(at, count);
    m_rows.remove(at, count);
    for (const Row &row : removed) {
        if (!isAskable(row))
            --m_unaskable;
    }
    return removed;
}

void PairRows::move(qsizetype first, qsizetype count, qsizetype delta)
{
    const auto begin = m_rows.begin();
    // Moving rows 3 and 4 up by one rotates 2..4, and old row 2 lands at 4. The caller keeps the
    // target range inside the rows. No row enters or leaves, so m_unaskable is untouched.
    if (delta < 0)
        std::rotate(begin + first + delta, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + first + count + delta);
}
