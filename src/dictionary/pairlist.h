// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/pairdetails.h"
#include "dictionary/textindex.h"
#include "dictionary/wordpair.h"

#include <iterator>
#include <memory>
#include <optional>

// The pairs of a dictionary list: pair k asks line 2k and expects line 2k+1, and an unpaired
// last line is left out.
//
// The pairs are read off the list rather than stored, and a copy shares the list and its
// indexes: a running test keeps the pairs it began with, whatever the dictionary becomes after.
// The pairs are indexed by question and by answer, so that every pair asking a question is
// found at once; inverting swaps the two indexes.
class PairList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = WordPair;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = WordPair;

        const_iterator() = default;
        const_iterator(const PairList *pairs, qsizetype index)
            : m_pairs(pairs)
            , m_index(index)
        { }
        WordPair operator*() const { return m_pairs->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const PairList *m_pairs = nullptr;
        qsizetype m_index = 0;
    };

    PairList() = default;
    // Builds both indexes, which takes O(n log n) once per dictionary.
    explicit PairList(const DictionaryList &list);

    // The lines the pairs are read off.
    const DictionaryList &list() const { return m_list; }

    qsizetype size() const { return m_list.count() / 2; }
    bool isEmpty() const { return size() == 0; }
    WordPair at(qsizetype index) const { return WordPair(question(index), answer(index)); }
    QStringView question(qsizetype index) const { return m_list.line(2 * index); }
    QStringView answer(qsizetype index) const { return m_list.line(2 * index + 1); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Every pair asking exactly this question, in increasing order, given to found.
    template<typename Found> void forEachPairAsking(QStringView question, Found found) const
    {
        if (m_questions)
            m_questions->forEachPairWith(
                question, [this](qsizetype pair) { return this->question(pair); }, found);
    }

    // Rows 2k and 2k+1 of the list change places: each pair asks its answer and expects its
    // question. Nothing is indexed anew.
    PairList inverted() const;

    // Whether square brackets in an answer mark the words a test asks (KWordQuiz's
    // fill-in-the-blank), as they do in a KVTML dictionary; elsewhere they are plain text.
    bool marksBlanks() const { return m_marksBlanks; }
    void setMarksBlanks(bool marks) { m_marksBlanks = marks; }

    // What the file says about the pair beyond its texts; nothing when it says nothing. A copy
    // shares the details, and inverting swaps the two sides.
    std::optional<PairRiches> details(qsizetype index) const;
    bool hasDetails() const { return m_details && !m_details->byPair.isEmpty(); }
    const std::shared_ptr<const PairDetails> &allDetails() const { return m_details; }
    bool detailsSwapped() const { return m_detailsSwapped; }
    // swapped: the questions are the second translation of each entry's details.
    void setDetails(std::shared_ptr<const PairDetails> details, bool swapped = false);

private:
    DictionaryList m_list;
    std::shared_ptr<const TextIndex> m_questions;
    std::shared_ptr<const TextIndex> m_answers;
    bool m_marksBlanks = false;
    std::shared_ptr<const PairDetails> m_details;
    bool m_detailsSwapped = false; // the questions are the second translation read
};
