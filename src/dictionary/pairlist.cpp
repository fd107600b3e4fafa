// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/pairlist.h"

#include <future>

PairList::PairList(const DictionaryList &list)
    : m_list(list)
{
    const qsizetype count = size();
    const auto buildAnswers = [this, count] {
        return TextIndex::build(count, [this](qsizetype pair) { return answer(pair); });
    };
    // The two indexes take the same time and share nothing: on a big list one is built beside
    // the other, which halves the wait; on a small one a thread would cost more than it saves.
    constexpr qsizetype worthAThread = 100'000;
    std::future<TextIndex> answers = std::async(
        count >= worthAThread ? std::launch::async | std::launch::deferred : std::launch::deferred,
        buildAnswers);
    m_questions = std::make_shared<const TextIndex>(
        TextIndex::build(count, [this](qsizetype pair) { return question(pair); }));
    m_answers = std::make_shared<const TextIndex>(answers.get());
}

PairList PairList::inverted() const
{
    PairList result;
    result.m_list = m_list.inverted();
    result.m_questions = m_answers;
    result.m_answers = m_questions;
    result.m_marksBlanks = m_marksBlanks;
    result.m_details = m_details;
    result.m_detailsSwapped = !m_detailsSwapped;
    return result;
}

std::optional<PairRiches> PairList::details(qsizetype index) const
{
    if (!m_details)
        return std::nullopt;
    const auto found = m_details->byPair.constFind(index);
    if (found == m_details->byPair.cend())
        return std::nullopt;
    const int question = m_detailsSwapped ? 1 : 0;
    return PairRiches { found->at(question), found->at(1 - question), m_details->folder };
}

void PairList::setDetails(std::shared_ptr<const PairDetails> details, bool swapped)
{
    m_details = std::move(details);
    m_detailsSwapped = swapped;
}
