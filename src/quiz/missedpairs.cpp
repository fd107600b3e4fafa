// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/missedpairs.h"

void MissedPairs::clear()
{
    *this = MissedPairs();
}

void MissedPairs::add(const qstlist &pairs, qsizetype index)
{
    Q_ASSERT(index >= 0 && index < pairs.size());
    if (m_missed.isEmpty()) {
        m_pairs = pairs;
        m_missed.resize(pairs.size());
    }
    if (m_missed.testBit(index))
        return;
    m_missed.setBit(index);
    m_indexes.append(index);
}
