#pragma once

#include <QList>

// A set of indices below a fixed bound with constant-time insert, remove and access by position,
// so that a uniform pick is one draw over the positions.
//
// The members sit unordered in one array and each index remembers its position there, so a
// removal moves the last member into the gap instead of shifting the rest.
class IndexSet
{
public:
    // Empties the set for indices 0 to bound - 1.
    void reset(qsizetype bound);
    // Holds every index from 0 to bound - 1.
    void fill(qsizetype bound);

    qsizetype size() const { return m_members.size(); }
    bool isEmpty() const { return m_members.isEmpty(); }
    // The member at a position from 0 to size() - 1; positions change with every removal.
    qsizetype at(qsizetype position) const { return m_members.at(position); }
    bool contains(qsizetype index) const;

    void insert(qsizetype index);
    void remove(qsizetype index);

private:
    static constexpr qsizetype absent = -1;

    QList<qsizetype> m_members;
    QList<qsizetype> m_positions; // per index: its place in m_members, or absent
};
