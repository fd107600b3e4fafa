// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Maps the reader's offsets, in UTF-16 units of the text it decoded (a byte-order mark not
// counted), onto the bytes of valid UTF-8, going forward only.
class Utf8Offsets
{
public:
    explicit Utf8Offsets(QByteArrayView bytes)
        : m_bytes(bytes)
        , m_byte(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0)
    { }

    // The byte where the unit starts; no smaller than any asked for before.
    qsizetype byteAt(qint64 unit);
    // The byte where a tag that starts at unit begins: the reader may have taken the tag's '<'
    // with the text before it.
    qsizetype tagAt(qint64 unit);

private:
    QByteArrayView m_bytes;
    qsizetype m_byte;
    qint64 m_unit = 0;
};
