#pragma once

#include "draw.h"

#include <QRandomGenerator>
#include <array>
#include <utility>

// Uniform positions below a bound, drawn two questions before they are used. A random record
// at a million pairs comes from main memory, and so does the text it points to: drawn this
// early, the record has a whole question's time to arrive, and the text is fetched while the
// user's answer to the question before is scored.
template<std::size_t Count> class PositionsAhead
{
public:
    using Positions = std::array<qsizetype, Count>;

    // Forgets every position, as when a test starts over with other data.
    void reset()
    {
        m_next.fill(none);
        m_later.fill(none);
    }

    // After a question is drawn: the later positions become the next ones and new later ones are
    // drawn. Right after a reset both are drawn.
    void advance(QRandomGenerator &generator, qsizetype bound)
    {
        m_next = m_later;
        for (qsizetype &position : m_later)
            position = Draw(generator, bound);
        if (m_next.front() == none) {
            for (qsizetype &position : m_next)
                position = Draw(generator, bound);
        }
    }

    // The positions for the next question, each -1 once taken or when none were drawn.
    const Positions &next() const { return m_next; }
    // The positions for the question after it.
    const Positions &later() const { return m_later; }

    // A position for the next question, once; -1 when none is left.
    qsizetype take(std::size_t i) { return std::exchange(m_next.at(i), none); }

private:
    static constexpr qsizetype none = -1;

    Positions m_next = filled(none);
    Positions m_later = filled(none);

    static constexpr Positions filled(qsizetype value)
    {
        Positions positions {};
        positions.fill(value);
        return positions;
    }
};
