// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// The lines of a dictionary file in file order.
//
// All lines live in one shared text buffer and a row is found from where the next one starts,
// so that a dictionary of a million lines is read, inverted and shown without a million
// allocations. Inverting only flips how rows map onto the buffer.
class DictionaryList
{
public:
    DictionaryList() = default;

    // Splits text at CR LF, LF or CR (each ends one line); the last line needs no end. An upper
    // bound of the lines, when known, sizes the line starts at once.
    static DictionaryList fromText(const QString &text, qsizetype expectedLines = -1);
    // Takes text whose lines start where starts say, followed by the end of the last line;
    // each line but the last ends in a line end. Only the first start: no lines.
    static DictionaryList fromLineStarts(QString text, QList<qsizetype> starts);
    // How many lines bytes in UTF-8 or a one-byte encoding hold, read off as fromText would; in
    // UTF-16 at least as many, as a byte of another character may count.
    static qsizetype countLines(QByteArrayView bytes);

    // The memory a list of this many lines takes beside its text: where each line starts.
    static qint64 memoryBesideText(qsizetype lines)
    {
        return qint64(sizeof(decltype(m_starts)::value_type)) * (lines + 1);
    }

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QStringView line(qsizetype row) const;
    QString lineText(qsizetype row) const { return line(row).toString(); }
    QStringList lines() const;

    // The buffer that line() points into.
    const QString &text() const { return m_text; }

    // Rows 2k and 2k+1 change places; a last row that belongs to no pair is dropped.
    DictionaryList inverted() const;

private:
    QString m_text;
    // Where each line of the text starts, plus one entry past the last line's end.
    QList<qsizetype> m_starts;
    qsizetype m_count = 0;
    bool m_inverted = false;
};
