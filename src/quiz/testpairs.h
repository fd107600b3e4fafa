// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"
#include "quiz/studyplan.h"

#include <iterator>

// The questions of a test: the pairs it began with, asked one way or both. With n pairs,
// question k < n asks pair k the test's way (the list's own, or its inverse when answers are
// asked); with both ways, question n + k asks pair k the other way. Both ways share the
// dictionary's lines and indexes.
class TestPairs
{
public:
    TestPairs() = default;
    // The pairs asked as the list has them.
    TestPairs(const PairList &pairs) // NOLINT: a plain test is the common case
        : m_asked(pairs)
    { }
    TestPairs(const PairList &pairs, StudyPlan::Direction direction);

    // The number of questions, and of the pairs they ask.
    qsizetype size() const { return m_mixed ? 2 * m_asked.size() : m_asked.size(); }
    bool isEmpty() const { return m_asked.isEmpty(); }
    qsizetype pairCount() const { return m_asked.size(); }

    qsizetype pairOf(qsizetype question) const
    {
        return question < m_asked.size() ? question : question - m_asked.size();
    }
    // Whether the question asks its pair the other way from the test's.
    bool isOtherWay(qsizetype question) const { return question >= m_asked.size(); }
    // Whether the question asks the list's answer and expects its question, so that it is
    // spoken in the other side's language.
    bool asksListAnswer(qsizetype question) const { return m_reversed != isOtherWay(question); }
    // The pairs as the question asks them: the side its choices and other translations come
    // from.
    const PairList &sideOf(qsizetype question) const
    {
        return isOtherWay(question) ? m_other : m_asked;
    }

    WordPair at(qsizetype question) const { return sideOf(question).at(pairOf(question)); }
    QStringView question(qsizetype question) const
    {
        return sideOf(question).question(pairOf(question));
    }
    QStringView answer(qsizetype question) const
    {
        return sideOf(question).answer(pairOf(question));
    }

    // Every question's pair as it is asked, in question order.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = WordPair;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = WordPair;

        const_iterator() = default;
        const_iterator(const TestPairs *pairs, qsizetype question)
            : m_pairs(pairs)
            , m_question(question)
        { }
        WordPair operator*() const { return m_pairs->at(m_question); }
        const_iterator &operator++()
        {
            ++m_question;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_question;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const TestPairs *m_pairs = nullptr;
        qsizetype m_question = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    PairList m_asked;
    PairList m_other; // with both ways only
    bool m_mixed = false;
    bool m_reversed = false; // the test's way is answers to questions
};
