// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <array>

// What a KVTML file says about a translation beyond its text.
struct TranslationDetails
{
    QString comment;
    QString example;
    QString paraphrase;
    QString pronunciation;
    // As the file gives them: a path relative to the file's folder, an absolute one or a file
    // URL.
    QString image;
    QString sound;

    bool isEmpty() const
    {
        return comment.isEmpty() && example.isEmpty() && paraphrase.isEmpty()
            && pronunciation.isEmpty() && image.isEmpty() && sound.isEmpty();
    }
    friend bool operator==(const TranslationDetails &, const TranslationDetails &) = default;
};

// The details of an entry's first two translations, as they were read.
using EntryDetails = std::array<TranslationDetails, 2>;

// The details of a dictionary's pairs, kept only for the pairs that have some, by the pair's
// place when read; with the folder their paths start from.
struct PairDetails
{
    QString folder;
    QHash<qsizetype, EntryDetails> byPair;
};

// What a test shows of a pair: its question's and its answer's details.
struct PairRiches
{
    TranslationDetails question;
    TranslationDetails answer;
    QString folder; // where relative paths start

    friend bool operator==(const PairRiches &, const PairRiches &) = default;
};
