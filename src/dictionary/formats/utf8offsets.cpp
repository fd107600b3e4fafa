// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/utf8offsets.h"

#include <QtGlobal>

// Walks valid UTF-8 one character at a time, keeping the byte and unit counts in step, so offsets
// must be asked for in rising order.
qsizetype Utf8Offsets::byteAt(qint64 unit)
{
    while (m_unit < unit && m_byte < m_bytes.size()) {
        const uchar lead = uchar(m_bytes.at(m_byte));
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        m_byte += length;
        m_unit += length == 4 ? 2 : 1; // beyond the BMP, a surrogate pair
    }
    return qMin(m_byte, m_bytes.size());
}

qsizetype Utf8Offsets::tagAt(qint64 unit)
{
    const qsizetype byte = byteAt(unit);
    // In "a<b", unit 2 is the 'b', so byte 1 is returned.
    if (byte > 0 && byte < m_bytes.size() && m_bytes.at(byte) != '<' && m_bytes.at(byte - 1) == '<')
        return byte - 1;
    return byte;
}
