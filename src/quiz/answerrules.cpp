// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answerrules.h"

#include "quiz/foldedtext.h"
#include "quiz/samewords.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <unicode/uchar.h>

namespace {

Folding foldingOf(const AnswerRules &rules)
{
    return { rules.ignoreCase, rules.ignoreAccents, rules.ignorePunctuation };
}

// A part of the expected answer: text that must be typed, or a part in brackets, with the ways
// it may be typed.
struct Piece
{
    QStringList choices;
};

struct Group
{
    qsizetype open = 0; // the opening bracket
    qsizetype close = 0; // the closing bracket
};

// The outermost bracketed parts, by Unicode's paired brackets: (), [], {}, their full-width
// forms and the others. A bracket without its partner is text like any other.
QList<Group> bracketedGroups(QStringView text)
{
    QList<Group> groups;
    qsizetype open = -1;
    char16_t opening = 0;
    char16_t closing = 0;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (open < 0) {
            if (u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE) == U_BPT_OPEN) {
                open = i;
                opening = c;
                closing = char16_t(u_getBidiPairedBracket(c));
                depth = 1;
            }
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            groups.append({ open, i });
            open = -1;
        }
    }
    return groups;
}

bool isSpaceAt(QStringView text, qsizetype i)
{
    return text.at(i).isSpace();
}

// The expected answer as pieces. Leaving a part in brackets out takes one space beside it
// with it, so that "(to) go" reads "go" and "you are (fam)" reads "you are".
QList<Piece> piecesOf(QStringView expected, const AnswerRules &rules)
{
    const Folding folding = foldingOf(rules);
    const QList<Group> groups = rules.optionalBrackets ? bracketedGroups(expected) : QList<Group>();
    QList<Piece> pieces;
    QStringList literals;
    const qsizetype n = expected.size();
    qsizetype taken = 0;
    for (const Group &group : groups) {
        if (group.open < taken)
            continue;
        qsizetype start = group.open;
        qsizetype end = group.close + 1;
        qsizetype before = start;
        while (before > taken && isSpaceAt(expected, before - 1))
            --before;
        qsizetype after = end;
        while (after < n && isSpaceAt(expected, after))
            ++after;
        if (before == 0 || after == n) {
            start = before;
            end = after;
        } else if (before < start && after > end) {
            end = after;
        }
        const QString literal = foldedText(expected.sliced(taken, start - taken), folding);
        literals.append(literal);
        pieces.append({ { literal } });
        const QStringView span = expected.sliced(start, end - start);
        const QString withBrackets = foldedText(span, folding);
        const QString inner = foldedText(span.first(group.open - start), folding)
            + foldedText(expected.sliced(group.open + 1, group.close - group.open - 1), folding)
            + foldedText(expected.sliced(group.close + 1, end - group.close - 1), folding);
        pieces.append({ { QString(), withBrackets, inner } });
        taken = end;
    }
    const QString last = foldedText(expected.sliced(taken), folding);
    literals.append(last);
    pieces.append({ { last } });
    // When everything is in brackets, the brackets are not optional: an empty answer is not
    // right.
    const bool nothingOutside = std::all_of(literals.cbegin(), literals.cend(),
                                            [](const QString &l) { return l.isEmpty(); });
    for (Piece &piece : pieces) {
        if (nothingOutside && piece.choices.size() > 1)
            piece.choices.removeFirst();
        piece.choices.removeDuplicates();
    }
    return pieces;
}

// Whether the typed text is the expected answer when the rules, some of them on, are.
bool matchesUnder(const AnswerRules &rules, QStringView typed, QStringView expected)
{
    const QString given = foldedText(typed, foldingOf(rules));
    // Every position in the typed text up to which the pieces so far can match; a part in
    // brackets may leave several.
    QList<qsizetype> reached { 0 };
    for (const Piece &piece : piecesOf(expected, rules)) {
        QList<qsizetype> next;
        for (const qsizetype position : std::as_const(reached)) {
            for (const QString &choice : piece.choices) {
                if (QStringView(given).sliced(position).startsWith(choice))
                    next.append(position + choice.size());
            }
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next.isEmpty())
            return false;
        reached = std::move(next);
    }
    return reached.contains(given.size());
}

} // namespace

bool AnswerRules::isEmpty() const
{
    return std::none_of(answerRuleTable.cbegin(), answerRuleTable.cend(),
                        [this](const AnswerRule &rule) { return this->*rule.member; });
}

std::optional<AnswerRules> forgivingRules(const AnswerRules &rules, QStringView typed,
                                          QStringView expected)
{
    if (sameWords(typed, expected))
        return AnswerRules();
    if (rules.isEmpty() || !matchesUnder(rules, typed, expected))
        return std::nullopt;
    AnswerRules needed = rules;
    for (const AnswerRule &rule : answerRuleTable) {
        if (!(needed.*rule.member))
            continue;
        AnswerRules fewer = needed;
        fewer.*rule.member = false;
        if (!fewer.isEmpty() && matchesUnder(fewer, typed, expected))
            needed = fewer;
    }
    return needed;
}

QString forgivenVerdict(const AnswerRules &forgiven)
{
    QStringList ignored;
    for (const AnswerRule &rule : answerRuleTable) {
        if (forgiven.*rule.member)
            ignored.append(QCoreApplication::translate("AnswerRules", rule.verdictWord));
    }
    if (ignored.isEmpty())
        return QCoreApplication::translate("AnswerRules", "Right");
    return QCoreApplication::translate("AnswerRules", "Right, ignoring %1")
        .arg(QLocale().createSeparatedList(ignored));
}
