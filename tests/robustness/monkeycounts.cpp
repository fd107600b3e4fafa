// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkeycounts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

Counts countsOf(const QStringList &lines)
{
    static const QRegularExpression pattern(u"^(Right|Wrong|Total): ?(\\d+)$"_s);
    Counts counts;
    qint64 *fields[] = { &counts.right, &counts.wrong, &counts.total };
    // The position decides which label is expected: "Wrong: 3" in the first line is not taken. A
    // missing or unreadable line leaves its field at -1, and valid() then fails.
    for (int i = 0; i < 3 && i < lines.size(); ++i) {
        const QRegularExpressionMatch match = pattern.match(lines.at(i));
        if (match.hasMatch()
            && match.captured(1) == QStringList { u"Right"_s, u"Wrong"_s, u"Total"_s }.at(i))
            *fields[i] = match.captured(2).toLongLong();
    }
    return counts;
}

QString countsViolation(const Counts &counts, Total &expected, qsizetype pairs, bool ended)
{
    if (!counts.valid())
        return u"unreadable counts"_s;
    if (counts.total < expected.low || counts.total > expected.high)
        return u"total %1 outside %2 to %3"_s.arg(counts.total)
            .arg(expected.low)
            .arg(expected.high);
    // With 3 to 5 expected and 4 shown, both bounds become 4. Uncertain events are thus settled at
    // the next check and don't widen the range for the rest of the test.
    expected.low = expected.high = counts.total;
    if (counts.right + counts.wrong > counts.total || counts.right > pairs)
        return u"right %1 and wrong %2 do not fit total %3 and %4 pairs"_s.arg(counts.right)
            .arg(counts.wrong)
            .arg(counts.total)
            .arg(pairs);
    // Holds both ways: the end must be shown once as many answers are right as there are pairs,
    // and not before.
    if ((counts.right == pairs) != ended)
        return u"right %1 of %2 pairs, \"Start over!\" shown: %3"_s.arg(counts.right)
            .arg(pairs)
            .arg(ended);
    return {};
}
