// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textindex.h"

#include <QHashFunctions>
#include <algorithm>

void TextIndex::sort()
{
    std::sort(m_entries.begin(), m_entries.end());
}

quint32 TextIndex::hashOf(QStringView text)
{
    // A fixed seed: the index is built once per dictionary and never persisted.
    return quint32(qHash(text, 0));
}

QList<TextIndex::Entry>::const_iterator TextIndex::firstWithHash(quint32 hash) const
{
    return std::lower_bound(m_entries.cbegin(), m_entries.cend(), entry(hash, 0));
}
