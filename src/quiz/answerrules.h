// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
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

    bool isEmpty() const;
    friend bool operator==(const AnswerRules &, const AnswerRules &) = default;
};

// One answer rule as the program knows it: its member of AnswerRules, the objectName of its
// entry in the rules' menu, where its state is kept, its caption in that menu, the word the
// verdict names it by ("Right, ignoring %1") and the examples the Help page gives. The texts
// are translated in the contexts AnswerRules and HelpText.
struct AnswerRule
{
    bool AnswerRules::*member;
    const char *actionName;
    const char *settingsKey;
    const char *caption;
    const char *verdictWord;
    const char *helpExamples;
};

// Every rule, in the order they are named to the learner. The verdict, the rules' menu, the
// settings and the Help page loop over this table: a new rule is one more row here and one
// more member above, with the folding that does it.
inline constexpr std::array<AnswerRule, 4> answerRuleTable { {
    { &AnswerRules::ignoreCase, "ignoreCaseAction", "answerRules/ignoreCase",
      QT_TRANSLATE_NOOP("AnswerRules", "Ignore capitals"),
      QT_TRANSLATE_NOOP("AnswerRules", "capitals"),
      QT_TRANSLATE_NOOP("HelpText", "hund for Hund, STRASSE for Straße") },
    { &AnswerRules::ignoreAccents, "ignoreAccentsAction", "answerRules/ignoreAccents",
      QT_TRANSLATE_NOOP("AnswerRules", "Ignore accents"),
      QT_TRANSLATE_NOOP("AnswerRules", "accents"),
      QT_TRANSLATE_NOOP("HelpText",
                        "cafe for café, Lodz for Łódź, елка for ёлка; never the vowel signs of "
                        "Hindi or Thai, which are letters") },
    { &AnswerRules::ignorePunctuation, "ignorePunctuationAction", "answerRules/ignorePunctuation",
      QT_TRANSLATE_NOOP("AnswerRules", "Ignore punctuation and spacing"),
      QT_TRANSLATE_NOOP("AnswerRules", "punctuation and spacing"),
      QT_TRANSLATE_NOOP("HelpText",
                        "icecream for ice-cream, leau for l'eau; letters and digits still count") },
    { &AnswerRules::optionalBrackets, "optionalBracketsAction", "answerRules/optionalBrackets",
      QT_TRANSLATE_NOOP("AnswerRules", "Parts in brackets are optional"),
      QT_TRANSLATE_NOOP("AnswerRules", "the parts in brackets"),
      QT_TRANSLATE_NOOP("HelpText", "go for (to) go, you are for you are (fam)") },
} };

// Of the rules that are on, the fewest that make the typed text the expected answer: none when
// the texts are equal without any, nothing when even all of them do not.
std::optional<AnswerRules> forgivingRules(const AnswerRules &rules, QStringView typed,
                                          QStringView expected);

// "Right, ignoring accents": the verdict on an answer the given rules forgave.
QString forgivenVerdict(const AnswerRules &forgiven);
