// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/unansweredpairs.h"

#include "quiz/draw.h"

#include <utility>

namespace {
// Each try succeeds with at least even odds; after this many misses the draw picks exactly
// instead, so that it always ends.
constexpr int maxTries = 64;
} // namespace

void UnansweredPairs::reset(qsizetype count)
{
    // All bits clear means every pair is open, and an empty list will do as pool because poolAt()
    // hands back the position itself.
    m_answered = QBitArray(count);
    m_pool.clear();
    m_poolIsEveryPair = true;
    m_count = count;
}

void UnansweredPairs::reset(qsizetype count, const QList<qsizetype> &open)
{
    // Every pair begins as answered and only the named ones are opened, so contains() refuses the
    // rest. A pair named twice would count twice in m_count but hold one bit.
    QBitArray answered(count, true);
    for (const qsizetype index : open)
        answered.clearBit(index);
    m_answered = std::move(answered);
    m_pool = open;
    m_poolIsEveryPair = false;
    m_count = open.size();
}

bool UnansweredPairs::contains(qsizetype index) const
{
    return index >= 0 && index < m_answered.size() && !m_answered.testBit(index);
}

void UnansweredPairs::remove(qsizetype index)
{
    // Striking a pair again, or an index out of range, must leave m_count alone, since it has to
    // equal the number of open pairs in the pool.
    if (!contains(index))
        return;
    m_answered.setBit(index);
    --m_count;
    // With 10 pairs the fifth removal leaves 2 * 5 = 10 and keeps the pool; the sixth gives 8 < 10
    // and shrinks it to 4.
    if (2 * m_count < poolSize())
        rebuildPool();
}

qsizetype UnansweredPairs::draw(QRandomGenerator &generator)
{
    Q_ASSERT(!isEmpty());
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        const qsizetype index = poolAt(drawIndex(generator, poolSize()));
        if (!m_answered.testBit(index))
            return index;
    }
    // The rebuilt pool holds open pairs only, so this pick needs no test of its bit.
    rebuildPool();
    return m_pool.at(drawIndex(generator, m_pool.size()));
}

QList<qsizetype> UnansweredPairs::members() const
{
    QList<qsizetype> open;
    open.reserve(m_count);
    for (qsizetype position = 0; position < poolSize(); ++position) {
        const qsizetype index = poolAt(position);
        if (!m_answered.testBit(index))
            open.append(index);
    }
    return open;
}

qsizetype UnansweredPairs::poolAt(qsizetype position) const
{
    return m_poolIsEveryPair ? position : m_pool.at(position);
}

void UnansweredPairs::rebuildPool()
{
    // members() reads the old pool through the flag, so the flag may change only afterwards.
    m_pool = members();
    m_poolIsEveryPair = false;
}
