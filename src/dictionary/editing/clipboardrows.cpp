// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/clipboardrows.h"

// A line end after the last row adds no row, while a blank line in between gives a row of one
// empty cell: "a\tb\r\n\r\nc" yields [a, b], [""] and [c].
QList<QStringList> parsePastedRows(QStringView text)
{
    QList<QStringList> rows;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        rows.append(text.sliced(start, end - start).toString().split(u'\t'));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return rows;
}

// The last row ends in a line feed too, which parsePastedRows does not read as a further row.
QString copiedRowsText(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells = row;
        // A tab inside a cell would split it when pasted.
        for (QString &cell : cells)
            cell.replace(u'\t', u' ');
        text += cells.join(u'\t');
        text += u'\n';
    }
    return text;
}
