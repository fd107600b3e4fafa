// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/dictionarycards.h"

#include "dictionary/memory/cardkey.h"

// Names each translation of each pair as a card, and carries answers and memories between a
// dictionary's progress and the review log under those names. key() turns an index into a name
// from the texts and languages, and recall() maps what the log holds back onto indexes. The pairs
// and the progress are kept by reference, so both must outlive this object.
DictionaryCards::DictionaryCards(const PairList &pairs, const Progress &progress,
                                 const SourceFormat &format)
    : m_pairs(pairs)
    , m_progress(progress)
{
    // The locale names a language the same in every file; the name only where it is missing.
    // A KVTML file's first translation stays the question's language after Inverse.
    m_languages[0]
        = format.questionLocale.isEmpty() ? format.questionLanguage : format.questionLocale;
    m_languages[1] = format.answerLocale.isEmpty() ? format.answerLanguage : format.answerLocale;
}

qint64 DictionaryCards::key(qsizetype index) const
{
    // Index 7 is pair 3, translation 1.
    const qsizetype pair = index / 2;
    const auto translation = Progress::Translation(index % 2);
    const auto text = [&](Progress::Translation t) {
        // Looks up which translation the answer column holds now, so that turning the list round
        // does not change a card's key.
        return m_progress.translationOf(1) == t ? m_pairs.answer(pair) : m_pairs.question(pair);
    };
    const auto other = translation == Progress::First ? Progress::Second : Progress::First;
    return cardKey(text(other), text(translation), m_languages[other], m_languages[translation]);
}

QSet<qint64> DictionaryCards::answerKeys() const
{
    QSet<qint64> keys;
    const qsizetype count = qMin(m_pairs.size(), m_progress.size());
    keys.reserve(count);
    for (qsizetype pair = 0; pair < count; ++pair)
        keys.insert(key(2 * pair + m_progress.answerTranslation()));
    return keys;
}

QList<Review> DictionaryCards::unsavedReviews() const
{
    QList<Review> reviews;
    for (const Progress::SessionAnswer &answer : m_progress.sessionAnswers()) {
        // An answer to a pair past the end of the list has no texts to name its card by.
        if (answer.translation / 2 >= m_pairs.size())
            continue;
        Review review = answer.review;
        review.card = key(answer.translation);
        reviews.append(review);
    }
    return reviews;
}

bool DictionaryCards::recall(Progress &progress, ReviewLog &log,
                             std::shared_ptr<const Schedule> plan) const
{
    if (!progress.isKept())
        return true;
    const qsizetype count = 2 * qMin(m_pairs.size(), progress.size());
    QList<qint64> keys(count);
    QSet<qint64> cards;
    cards.reserve(count);
    // The keys are also kept by index, as the log's memories come back by key alone.
    for (qsizetype index = 0; index < count; ++index)
        cards.insert(keys[index] = key(index));
    const QHash<qint64, Fsrs::Card> memories = log.memories(cards, plan->model);
    // Checked before progress is touched, so a failed read leaves its memories as they were.
    if (!log.problem().isEmpty())
        return false;
    QHash<qsizetype, Fsrs::Card> byIndex;
    byIndex.reserve(memories.size());
    // Two pairs alike are one card: both take its memory.
    for (qsizetype index = 0; index < count; ++index)
        if (const auto memory = memories.constFind(keys.at(index)); memory != memories.cend())
            byIndex.insert(index, *memory);
    progress.setMemories(std::move(byIndex), std::move(plan));
    return true;
}
