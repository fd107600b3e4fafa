// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"

#include <QList>
#include <QString>
#include <QStringView>

// The pairs being edited, one row a pair.
//
// A cell names either a line of the list the rows were opened with or a text typed since, so
// that opening a million pairs allocates no string per pair. Typed texts are kept for the whole
// session: undo brings back the very cell a change replaced.
class PairRows
{
public:
    // A cell: a line of the opened list (>= 0), no text (emptyCell) or a typed text (below).
    using Cell = qsizetype;
    static constexpr Cell emptyCell = -1;

    struct Row
    {
        Cell question = emptyCell;
        Cell answer = emptyCell;
        // The KVTML entry the pair came from, kept through every edit, move and undo so that a
        // save rewrites that entry; -1 for a pair of no entry (added, or of another kind).
        qint32 entry = -1;
        friend bool operator==(const Row &, const Row &) = default;
    };

    PairRows() = default;
    // Pair k of the list is row k; a last line without a partner is a row with no answer.
    // entries, when given, names the entry of each pair.
    explicit PairRows(const DictionaryList &lines, const QList<qint32> &entries = {});

    qsizetype count() const { return m_rows.size(); }
    // Whether grades kept pair by pair fit these rows, row k taking pair k: a list's pairs are
    // its rows, but for a last row without an answer, which is a line of the list and no pair
    // once the rows are written as lines.
    bool holdsPairs(qsizetype pairCount) const;
    Row row(qsizetype index) const { return m_rows.at(index); }
    // The entry of each row.
    QList<qint32> entries() const;
    QStringView text(qsizetype row, int column) const;
    QStringView cellText(Cell cell) const;
    // At least as many characters as all cells hold together.
    qsizetype textSizeBound() const { return m_lines.text().size() + m_typedSize; }
    // A cell holding text; line breaks become spaces, as a list row is one line.
    Cell cellFor(const QString &text);

    // A pair with an empty side cannot be asked.
    bool isAskable(qsizetype row) const { return isAskable(m_rows.at(row)); }
    qsizetype unaskableCount() const { return m_unaskable; }

    // The same text in a cell that no later change of the opened lines touches.
    Cell ownCell(Cell cell);
    // Reads the rows off lines that hold the same pairs, as pairLines built them, and lets go of
    // the lines opened before; cells kept elsewhere must first be made own cells. entries, when
    // given, are the rows' entries from now on (a save gives added pairs theirs).
    void readFrom(const DictionaryList &lines, const QList<qint32> &entries = {});

    // Puts cell in a row's column and gives back the cell it replaced.
    Cell setCell(qsizetype row, int column, Cell cell);
    void insert(qsizetype at, const QList<Row> &rows);
    // Puts row in place of the one at index.
    void replace(qsizetype index, const Row &row);
    QList<Row> remove(qsizetype at, qsizetype count);
    // Moves count rows starting at first by delta places (the rows passed over fill the gap).
    void move(qsizetype first, qsizetype count, qsizetype delta);

private:
    bool isAskable(const Row &row) const;

    DictionaryList m_lines;
    QList<QString> m_typed;
    qsizetype m_typedSize = 0; // the characters of m_typed
    QList<Row> m_rows;
    qsizetype m_unaskable = 0;
};
