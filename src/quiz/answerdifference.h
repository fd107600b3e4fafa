// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/markedrange.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// How a typed answer differs from the expected one, letter by letter as a reader sees letters:
// grapheme clusters, compared in NFC and otherwise exactly.
struct AnswerDifference
{
    // What the two texts differ in, when that is all they differ in.
    enum class Kind { None, Letters, CaseOnly, AccentsOnly, SpacesOnly };

    // One grapheme of a text, as given.
    struct Letter
    {
        qsizetype number = 0; // 1 for the first grapheme
        qsizetype start = 0; // UTF-16 offset
        QString text;

        friend bool operator==(const Letter &, const Letter &) = default;
    };

    Kind kind = Kind::None;
    QList<Letter> expected; // missed or wrong in the expected answer
    QList<Letter> typed; // extra or wrong in the typed answer

    // Adjacent letters joined into runs.
    static QList<MarkedRange> ranges(const QList<Letter> &letters);
};

// Beyond this many graphemes on either side the texts are not compared: the alignment grows
// with the product of both lengths.
inline constexpr qsizetype maxComparedLetters = 200;

// The differences of a minimal edit script (insertions, deletions, substitutions) turning the
// typed text into the expected one; nothing when either text is too long to compare.
std::optional<AnswerDifference> compareAnswers(QStringView expected, QStringView typed);
