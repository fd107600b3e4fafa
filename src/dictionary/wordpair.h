// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// One word pair of a dictionary: the word to ask and its expected translation.
//
// The texts are views into the dictionary's lines and stay valid as long as the PairList the
// pair came from; copy one with toString() to keep it longer.
class WordPair
{
public:
    WordPair() = default;
    WordPair(QStringView question, QStringView answer)
        : m_question(question)
        , m_answer(answer)
    { }

    QStringView question() const { return m_question; }
    QStringView answer() const { return m_answer; }

    friend bool operator==(const WordPair &a, const WordPair &b)
    {
        return a.m_question == b.m_question && a.m_answer == b.m_answer;
    }

private:
    QStringView m_question;
    QStringView m_answer;
};
