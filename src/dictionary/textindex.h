// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// The pairs of a dictionary by one of their texts (the questions, say), to find every pair that
// gives a text without looking at all of them.
//
// Each pair is one entry of a short hash of its text and its number, sorted by hash: eight
// bytes a pair. A lookup finds the run of its hash by binary search and compares the texts of
// that run, so it costs about log n plus the pairs that share the text.
class TextIndex
{
public:
    TextIndex() = default;

    // Indexes pairs 0 to count - 1 by textOf(pair).
    template<typename TextOf> static TextIndex build(qsizetype count, TextOf textOf)
    {
        TextIndex index;
        // Exactly: growing by appending alone may round the block up to a power of two.
        index.m_entries.reserve(count);
        for (qsizetype pair = 0; pair < count; ++pair)
            index.m_entries.append(entry(hashOf(textOf(pair)), pair));
        index.sort();
        return index;
    }

    // The memory an index of this many pairs takes.
    static qint64 memoryFor(qsizetype pairs) { return qint64(sizeof(Entry)) * pairs; }

    // Every pair whose text is exactly text, in increasing order, given to found.
    template<typename TextOf, typename Found>
    void forEachPairWith(QStringView text, TextOf textOf, Found found) const
    {
        const quint32 hash = hashOf(text);
        for (auto it = firstWithHash(hash); it != m_entries.cend() && hashOf(*it) == hash; ++it) {
            if (textOf(pairOf(*it)) == text)
                found(pairOf(*it));
        }
    }

private:
    // The hash above the pair's number, so that plain integer order sorts by both.
    using Entry = quint64;
    static Entry entry(quint32 hash, qsizetype pair) { return Entry(hash) << 32 | quint32(pair); }
    static quint32 hashOf(Entry entry) { return quint32(entry >> 32); }
    static qsizetype pairOf(Entry entry) { return qsizetype(entry & 0xFFFFFFFF); }

    static quint32 hashOf(QStringView text);
    void sort();
    QList<Entry>::const_iterator firstWithHash(quint32 hash) const;

    QList<Entry> m_entries;
};
