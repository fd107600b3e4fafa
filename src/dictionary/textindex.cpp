// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/textindex.h"

#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Sorts the entries from begin to end, which agree on every bit above the byte at shift, by
// moving them in place into 256 buckets by that byte and sorting each bucket by the next byte
// the same way. Every pass is linear and its 256 write positions stay in the cache; small
// buckets, and what is left below the hash, are sorted by comparison.
template<typename Entry> void sortFromByte(Entry *begin, Entry *end, int shift)
{
    constexpr qsizetype worthABucketPass = 64;
    if (end - begin < worthABucketPass || shift < 32) {
        std::sort(begin, end);
        return;
    }
    const auto byteOf = [shift](Entry entry) { return qsizetype(entry >> shift) & 0xFF; };
    std::array<qsizetype, 256> next {};
    for (const Entry *entry = begin; entry != end; ++entry)
        ++next[byteOf(*entry)];
    std::array<qsizetype, 256> ends;
    qsizetype total = 0;
    for (qsizetype byte = 0; byte < 256; ++byte) {
        total += std::exchange(next[byte], total);
        ends[byte] = total;
    }
    // Each entry taken out of place is carried along the cycle of the entries it displaces
    // until one belongs where it was taken from.
    for (qsizetype byte = 0; byte < 256; ++byte) {
        while (next[byte] < ends[byte]) {
            Entry carried = begin[next[byte]];
            for (qsizetype home = byteOf(carried); home != byte; home = byteOf(carried))
                std::swap(carried, begin[next[home]++]);
            begin[next[byte]++] = carried;
        }
    }
    qsizetype bucketBegin = 0;
    for (const qsizetype bucketEnd : ends) {
        sortFromByte(begin + bucketBegin, begin + bucketEnd, shift - 8);
        bucketBegin = bucketEnd;
    }
}

} // namespace

void TextIndex::sort()
{
    // A million pairs are indexed at each Load and each edited dictionary taken, where a
    // comparison sort of them all took most of the time. The hash's bytes sort them in linear
    // time, and in place: a dictionary's two indexes are built side by side, and a scratch
    // copy of each would raise the peak memory of a big one by a third.
    sortFromByte(m_entries.data(), m_entries.data() + m_entries.size(), 56);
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
