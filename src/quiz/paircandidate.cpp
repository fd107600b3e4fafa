/*
 * Fetches the drawn pairs in two steps, records in prepare and texts in fetchTexts, because a
 * pair's texts are reached through its record.
 */
#include "paircandidate.h"

#include "prefetch.h"

void PairCandidate::prepare(QRandomGenerator &generator, const qstlist &pairs)
{
    if (pairs.isEmpty())
        return;
    m_ahead.advance(generator, pairs.size());
    PrefetchObject(pairs.at(m_ahead.next().front()));
    PrefetchObject(pairs.at(m_ahead.later().front()));
}

void PairCandidate::fetchTexts(const qstlist &pairs) const
{
    const qsizetype index = m_ahead.next().front();
    // Negative when no candidate is waiting.
    if (index < 0)
        return;
    const qst &pair = pairs.at(index);
    PrefetchText(pair.question());
    PrefetchText(pair.answer());
}
