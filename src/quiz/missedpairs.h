// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/testpairs.h"

#include <QBitArray>
#include <QList>

// The pairs a test got wrong at least once since it began, in the order first missed. They
// belong to the test: they index the pairs the test began with, which a later Load or Inverse
// does not change.
class MissedPairs
{
public:
    // Forgets every miss, as a test begins.
    void clear();
    // Counts pair index of the test's pairs once, however often it is missed. The pairs are
    // kept from the first miss on, so a test without one keeps no dictionary alive.
    void add(const TestPairs &pairs, qsizetype index);
    // Forgets the miss of a pair, as when the learner overrules the verdict; cheapest for the
    // pair missed last.
    void remove(qsizetype index);
    bool contains(qsizetype index) const
    {
        return index >= 0 && index < m_missed.size() && m_missed.testBit(index);
    }

    qsizetype count() const { return m_indexes.size(); }
    bool isEmpty() const { return m_indexes.isEmpty(); }
    // The pairs the test began with, and which of them were missed.
    const TestPairs &pairs() const { return m_pairs; }
    const QList<qsizetype> &indexes() const { return m_indexes; }

private:
    TestPairs m_pairs;
    QList<qsizetype> m_indexes;
    QBitArray m_missed;
};
