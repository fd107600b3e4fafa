// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/review.h"
#include "dictionary/memory/reviewlog.h"
#include "dictionary/pairlist.h"
#include "dictionary/progress.h"
#include "dictionary/sourceformat.h"

#include <memory>

// The cards of a dictionary that keeps progress: each translation of each pair, asked from the
// other, named by cardKey() whichever way round the list is shown.
class DictionaryCards
{
public:
    DictionaryCards(const PairList &pairs, const Progress &progress, const SourceFormat &format);

    // The card whose answer is translation index (2k + t of Progress).
    qint64 key(qsizetype index) const;

    // The cards of every pair asked as the list asks now.
    QSet<qint64> answerKeys() const;
    // The answers given since the dictionary was read or saved, with their cards named.
    QList<Review> unsavedReviews() const;
    // Gives progress the memories of its words from log, to be scheduled by plan; false, the
    // words staying due by their grades, when the log could not be read.
    bool recall(Progress &progress, ReviewLog &log, std::shared_ptr<const Schedule> plan) const;

private:
    const PairList &m_pairs;
    const Progress &m_progress;
    // The languages of the first and the second translation.
    QString m_languages[2];
};
