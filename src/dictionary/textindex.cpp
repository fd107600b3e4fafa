// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textindex.h"

#include <QHashFunctions>
#include <algorithm>
#include <utility>

void TextIndex::sort()
{
    // The entries come in the order of their pairs, so a stable sort by hash alone sorts them
    // by hash and pair. Counting digits of the hash is linear: a million pairs are indexed at
    // each Load and each edited dictionary taken, where a comparison sort took most of the time.
    constexpr int digitBits = 11;
    constexpr quint32 digits = 1u << digitBits;
    const qsizetype count = m_entries.size();
    QList<Entry> sorted(count);
    QList<qsizetype> starts(digits);
    for (int shift = 32; shift < 64; shift += digitBits) {
        const auto digitOf
            = [shift](Entry entry) { return quint32(entry >> shift) & (digits - 1); };
        starts.fill(0);
        for (const Entry entry : std::as_const(m_entries))
            ++starts[digitOf(entry)];
        qsizetype start = 0;
        for (qsizetype &digitStart : starts)
            start += std::exchange(digitStart, start);
        Entry *const out = sorted.data();
        for (const Entry entry : std::as_const(m_entries))
            out[starts[digitOf(entry)]++] = entry;
        m_entries.swap(sorted);
    }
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
