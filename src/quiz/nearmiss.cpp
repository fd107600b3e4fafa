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
    for (bool AnswerRules::*rule : AnswerRules::all)
        all.*rule = true;
    return all;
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
    QStringList parts;
    if (rules.ignoreCase)
        parts.append(QCoreApplication::translate("NearMiss", "capitals"));
    if (rules.ignoreAccents)
        parts.append(QCoreApplication::translate("NearMiss", "accents"));
    if (rules.ignorePunctuation)
        parts.append(QCoreApplication::translate("NearMiss", "punctuation or spacing"));
    if (rules.optionalBrackets)
        parts.append(QCoreApplication::translate("NearMiss", "the parts in brackets"));
    const QString last = parts.takeLast();
    const QString named = parts.isEmpty()
        ? last
        : QCoreApplication::translate("NearMiss", "%1 and %2")
              .arg(parts.join(QCoreApplication::translate("NearMiss", ", ")), last);
    return QCoreApplication::translate("NearMiss", "Only %1 differ").arg(named);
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
    for (bool AnswerRules::*rule : AnswerRules::all)
        miss.rulesOff.*rule = (*forgiving).*rule && !(rulesOn.*rule);
    // The rules on may have done part of it; what is named is what the rules off add.
    if (miss.rulesOff.isEmpty())
        return std::nullopt;
    miss.difference = differenceOf(miss.rulesOff, typed, expected);
    return miss;
}

QString rulesToSwitchOn(const AnswerRules &rules)
{
    QStringList names;
    if (rules.ignoreCase)
        names.append(QCoreApplication::translate("NearMiss", "ignore capitals"));
    if (rules.ignoreAccents)
        names.append(QCoreApplication::translate("NearMiss", "ignore accents"));
    if (rules.ignorePunctuation)
        names.append(QCoreApplication::translate("NearMiss", "ignore punctuation and spacing"));
    if (rules.optionalBrackets)
        names.append(QCoreApplication::translate("NearMiss", "parts in brackets optional"));
    if (names.isEmpty())
        return {};
    const QString last = names.takeLast();
    return names.isEmpty()
        ? last
        : QCoreApplication::translate("NearMiss", "%1 and %2")
              .arg(names.join(QCoreApplication::translate("NearMiss", ", ")), last);
}
