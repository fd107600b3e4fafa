// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/missedpairs.h"

#include <algorithm>
#include <iterator>

void MissedPairs::clear()
{
    *this = MissedPairs();
}

void MissedPairs::add(const TestPairs &pairs, qsizetype index)
{
    Q_ASSERT(index >= 0 && index < pairs.size());
    if (m_missed.isEmpty()) {
        m_pairs = pairs;
        m_missed.resize(pairs.size());
    }
    // The bit keeps a repeated miss out of m_indexes, so its order stays that of first misses.
    if (m_missed.testBit(index))
        return;
    m_missed.setBit(index);
    m_indexes.append(index);
}

void MissedPairs::remove(qsizetype index)
{
    if (!contains(index))
        return;
    m_missed.clearBit(index);
    const auto found = std::find(m_indexes.crbegin(), m_indexes.crend(), index);
    // A reverse iterator's base() is one place further on: for a match at position 2 it points to
    // 3, and std::prev steps back.
    m_indexes.erase(std::prev(found.base()));
}
