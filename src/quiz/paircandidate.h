#pragma once

#include "positionsahead.h"
#include "qst.h"

#include <QRandomGenerator>

// A candidate pair for the next question, drawn uniformly over all pairs of a test ahead of its
// use, so that its record and texts come from memory while the user answers.
//
// A draw that takes the candidate when it qualifies and otherwise draws uniformly among the q
// qualifying pairs of n stays uniform: each comes out with probability 1/n + (1 - q/n)/q = 1/q.
class PairCandidate
{
public:
    // Forgets the candidates, as when a test starts over with other pairs.
    void reset() { m_ahead.reset(); }
    // After a question is drawn: draws ahead and starts fetching the candidates' records.
    void prepare(QRandomGenerator &generator, const qstlist &pairs);
    // Starts fetching the next candidate's texts; its record has had a question's time to arrive.
    void fetchTexts(const qstlist &pairs) const;
    // The next question's candidate, usable once; -1 when there is none.
    qsizetype take() { return m_ahead.take(0); }

private:
    PositionsAhead<1> m_ahead;
};
