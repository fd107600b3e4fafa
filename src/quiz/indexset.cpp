#include "indexset.h"

void IndexSet::reset(qsizetype bound)
{
    if (m_positions.size() == bound) {
        // Forgetting only the members keeps resetting a small set cheap on a large bound.
        for (const qsizetype index : std::as_const(m_members))
            m_positions[index] = absent;
    } else {
        m_positions.fill(absent, bound);
    }
    // resize, unlike clear, keeps the capacity for the next fill.
    m_members.resize(0);
}

void IndexSet::fill(qsizetype bound)
{
    m_members.resize(bound);
    m_positions.resize(bound);
    for (qsizetype index = 0; index < bound; ++index) {
        m_members[index] = index;
        m_positions[index] = index;
    }
}

bool IndexSet::contains(qsizetype index) const
{
    return index >= 0 && index < m_positions.size() && m_positions.at(index) != absent;
}

void IndexSet::insert(qsizetype index)
{
    Q_ASSERT(index >= 0 && index < m_positions.size());
    if (contains(index))
        return;
    m_positions[index] = m_members.size();
    m_members.append(index);
}

void IndexSet::remove(qsizetype index)
{
    if (!contains(index))
        return;
    const qsizetype gap = m_positions.at(index);
    const qsizetype last = m_members.constLast();
    m_members[gap] = last;
    m_positions[last] = gap;
    m_members.removeLast();
    m_positions[index] = absent;
}
