// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/nearmiss.h"

#include "quiz/samewords.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

AnswerRules everyRule()
{
    AnswerRules all;
    for (const AnswerRule &rule : answerRuleTable)
        all.*rule.member = true;
    return all;
}

// The rules' words or captions, as a list: "capitals and accents".
QString listOf(const AnswerRules &rules, const char *AnswerRule::*text)
{
    QStringList names;
    for (const AnswerRule &rule : answerRuleTable) {
        if (rules.*rule.member)
            names.append(QCoreApplication::translate("AnswerRules", rule.*text));
    }
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return QCoreApplication::translate("NearMiss", "%1 and %2")
        .arg(names.join(QCoreApplication::translate("NearMiss", ", ")), last);
}

// Spaces the learner typed before or after the whole answer, which are easy not to see.
QString spacesAround(QStringView typed, QStringView expected)
{
    const QStringView inner = typed.trimmed();
    if (inner.size() == typed.size() || !sameWords(inner, expected))
        return {};
    const bool before = typed.front().isSpace();
    const bool after = typed.back().isSpace();
    if (before && after)
        return QCoreApplication::translate("NearMiss", "Spaces around the answer");
    return after ? QCoreApplication::translate("NearMiss", "A space at the end")
                 : QCoreApplication::translate("NearMiss", "A space at the start");
}

QString differenceOf(const AnswerRules &rules, QStringView typed, QStringView expected)
{
    if (rules == AnswerRules { false, false, true, false }) {
        const QString spaces = spacesAround(typed, expected);
        if (!spaces.isEmpty())
            return spaces;
    }
    return QCoreApplication::translate("NearMiss", "Only %1 differ")
        .arg(listOf(rules, &AnswerRule::verdictWord));
}

} // namespace

std::optional<NearMiss> nearMiss(QStringView typed, QStringView expected,
                                 const AnswerRules &rulesOn)
{
    if (forgivingRules(rulesOn, typed, expected))
        return std::nullopt;
    const std::optional<AnswerRules> forgiving = forgivingRules(everyRule(), typed, expected);
    if (!forgiving)
        return std::nullopt;
    NearMiss miss;
    for (const AnswerRule &rule : answerRuleTable)
        miss.rulesOff.*rule.member = (*forgiving).*rule.member && !(rulesOn.*rule.member);
    // The rules on may have done part of it; what is named is what the rules off add.
    if (miss.rulesOff.isEmpty())
        return std::nullopt;
    miss.difference = differenceOf(miss.rulesOff, typed, expected);
    return miss;
}

QString rulesToSwitchOn(const AnswerRules &rules)
{
    return listOf(rules, &AnswerRule::caption);
}
