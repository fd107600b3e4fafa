// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "generateddictionary.h"

// Writes word000000, Wort000000, word000001 and so on, numbering both lines of a pair line / 2,
// with 11 bytes reserved per line.
QByteArray MakeDictionaryBytes(int lineCount)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(lineCount) * 11);
    for (int line = 0; line < lineCount; ++line) {
        bytes += line % 2 == 0 ? "word" : "Wort";
        bytes += QByteArray::number(line / 2).rightJustified(6, '0');
        bytes += '\n';
    }
    return bytes;
}
