// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The rules a learner may switch on for the write test. Each applies to the typed text and to
// the dictionary's answer alike; with all of them off the comparison is the exact one.
struct AnswerRules
{
    bool ignoreCase = false;
    bool ignoreAccents = false;
    bool ignorePunctuation = false;
    bool optionalBrackets = false;

    // Every rule, in the order they are named to the learner.
    static constexpr std::array<bool AnswerRules::*, 4> all {
        &AnswerRules::ignoreCase,
        &AnswerRules::ignoreAccents,
        &AnswerRules::ignorePunctuation,
        &AnswerRules::optionalBrackets,
    };

    bool isEmpty() const
    {
        return !(ignoreCase || ignoreAccents || ignorePunctuation || optionalBrackets);
    }
    friend bool operator==(const AnswerRules &, const AnswerRules &) = default;
};

// Of the rules that are on, the fewest that make the typed text the expected answer: none when
// the texts are equal without any, nothing when even all of them do not.
std::optional<AnswerRules> forgivingRules(const AnswerRules &rules, QStringView typed,
                                          QStringView expected);

// "Right, ignoring accents": the verdict on an answer the given rules forgave.
QString forgivenVerdict(const AnswerRules &forgiven);
