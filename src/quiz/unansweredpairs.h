// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitArray>
#include <QList>
#include <QRandomGenerator>

// The pairs of a test not yet answered right, and a uniform draw among them.
//
// A right answer is one bit. Draws pick from a pool of candidates and pass over pairs answered
// since; the pool starts as every pair, which costs nothing to set up, and is rebuilt from the
// pairs still open whenever they fall below half of it. So a draw takes two tries at most on
// average, and the rebuilds cost O(1) per answer over a whole test.
class UnansweredPairs
{
public:
    // Every pair from 0 to count - 1 is open.
    void reset(qsizetype count);
    // Only the given pairs of 0 to count - 1 are open; each is named once.
    void reset(qsizetype count, const QList<qsizetype> &open);

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool contains(qsizetype index) const;
    void remove(qsizetype index);

    // A uniform pick among the open pairs; the set must not be empty.
    qsizetype draw(QRandomGenerator &generator);

    // Every open pair, in no particular order.
    QList<qsizetype> members() const;

private:
    qsizetype poolSize() const { return m_poolIsEveryPair ? m_answered.size() : m_pool.size(); }
    qsizetype poolAt(qsizetype position) const;
    void rebuildPool();

    QBitArray m_answered;
    QList<qsizetype> m_pool;
    bool m_poolIsEveryPair = true;
    qsizetype m_count = 0;
};
