// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/sourceformat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The rows as a .dct's text: a question line, then its answer line. A last row without an
// answer is a last line without a partner, as reading made it.
QString linePairsText(const PairRows &rows, QStringView lineEnd = u"\n", bool finalLineEnd = true);
// The lines Load would read from that text.
DictionaryList pairLines(const PairRows &rows);

// One record a row, question and answer split by delimiter. A field that a reader could take
// apart or trim is quoted, with its quotes doubled.
QString delimitedText(const PairRows &rows, QChar delimiter, QStringView lineEnd);

// The bytes of a file of this kind: a .dct in the format's encoding, byte-order mark and line
// ends; .tsv and .csv in UTF-8.
struct EncodedPairs
{
    QByteArray bytes;
    // False when a character has no place in the encoding; bytes are then of no use.
    bool encodable = true;
};
// builtText, when not null, is linePairsText(rows) already built; a .dct with LF line ends is
// encoded from it rather than from a second copy.
EncodedPairs encodePairs(const PairRows &rows, const SourceFormat &format,
                         QStringView builtText = {});
// The format Save As writes for kind: UTF-8 without a byte-order mark, LF line ends.
SourceFormat plainFormat(DictionaryKind kind);
