// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/blanks.h"

using namespace Qt::StringLiterals;

namespace {

// Splits an answer at its square brackets into the text to show and the parts to ask, and derives
// from that split what a test displays, expects and compares. Each function below findBlanks
// parses the answer afresh, and only when the list marks blanks; without usable blanks it falls
// back to the unsplit text, or to an empty string in blankedAnswer. Expected and typed parts are
// joined with this one separator, so that they can match.
const QString separator = u"; "_s;

} // namespace

std::optional<Blanks> findBlanks(QStringView answer)
{
    if (!answer.contains(u'[') && !answer.contains(u']'))
        return std::nullopt;
    Blanks blanks;
    // Index of the bracket still open, or -1 outside brackets.
    qsizetype open = -1;
    qsizetype textStart = 0;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QChar c = answer.at(i);
        if (c == u'[') {
            if (open >= 0)
                return std::nullopt;
            blanks.shown += answer.sliced(textStart, i - textStart);
            open = i;
        } else if (c == u']') {
            if (open < 0)
                return std::nullopt;
            const QStringView part = answer.sliced(open + 1, i - open - 1);
            if (part.trimmed().isEmpty())
                return std::nullopt;
            blanks.parts.append(part.toString());
            blanks.shown += u'\u2026';
            open = -1;
            textStart = i + 1;
        }
    }
    if (open >= 0)
        return std::nullopt;
    // The tail after the last bracket: "a [b] c" gives shown "a … c" and parts "b".
    blanks.shown += answer.sliced(textStart);
    return blanks;
}

QString askedAnswer(const PairList &pairs, qsizetype pair)
{
    const QStringView answer = pairs.answer(pair);
    if (pairs.marksBlanks()) {
        if (const std::optional<Blanks> blanks = findBlanks(answer))
            return blanks->parts.join(separator);
    }
    return answer.toString();
}

QString blankedAnswer(const PairList &pairs, qsizetype pair)
{
    if (!pairs.marksBlanks())
        return {};
    const std::optional<Blanks> blanks = findBlanks(pairs.answer(pair));
    return blanks ? blanks->shown : QString();
}

QString wholeAnswer(const PairList &pairs, qsizetype pair)
{
    const QStringView answer = pairs.answer(pair);
    if (!pairs.marksBlanks() || !findBlanks(answer))
        return answer.toString();
    QString whole = answer.toString();
    // findBlanks accepted the answer, so every bracket left here delimits a blank.
    whole.remove(u'[');
    whole.remove(u']');
    return whole;
}

QString typedBlanks(const PairList &pairs, qsizetype pair, const QString &typed)
{
    if (!pairs.marksBlanks())
        return typed;
    const std::optional<Blanks> blanks = findBlanks(pairs.answer(pair));
    if (!blanks || blanks->parts.size() < 2)
        return typed;
    // Empty parts are kept, so a skipped blank still counts: "a;;b" becomes "a; ; b".
    QStringList parts = typed.split(u';');
    for (QString &part : parts)
        part = part.trimmed();
    return parts.join(separator);
}
