// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sessionsummary.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// Turns the figures of a finished test into translated sentences. lines() builds up to three: the
// words with time and percentage, the words missed, and what is due next. durationText() cuts off
// the time spent, while waitText() rounds a wait up, so that the words are due once the stated
// wait is over. waitText() can also hand back the rounded seconds, which lets a caller count the
// due words over the same span the text names.
constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
// So many missed words are named; the rest are counted.
constexpr qsizetype namedMisses = 5;

int plural(qint64 n)
{
    // tr() takes its plural number as an int, so larger counts are capped rather than wrapped.
    return int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

// English has a sentence of its own for one; the translations' plural forms take every other n.
QString counted(qint64 n, const QString &one, const QString &many)
{
    return n == 1 ? one : many;
}

QString durationText(qint64 seconds)
{
    if (seconds < minute)
        return SessionSummary::tr("%n s", nullptr, plural(seconds));
    if (seconds < hour)
        return SessionSummary::tr("%1 min %2 s").arg(seconds / minute).arg(seconds % minute);
    // Leftover seconds are dropped: 3725 s gives 1 h 2 min.
    return SessionSummary::tr("%1 h %2 min").arg(seconds / hour).arg(seconds % hour / minute);
}

qint64 roundedUp(qint64 seconds, qint64 unit)
{
    // Adding unit - 1 lifts any remainder to the next whole unit: 61 s in minutes is 120 / 60 = 2,
    // while 60 s stays 1.
    return (seconds + unit - 1) / unit;
}

} // namespace

int SessionSummary::firstTryPercent() const
{
    // Whole division rounds down, so 2 of 3 gives 66, and 100 appears only when every word was
    // right.
    return words > 0 ? int(rightAtFirstTry * 100 / words) : 0;
}

QString waitText(qint64 seconds, qint64 *rounded)
{
    qint64 count = 0;
    qint64 unit = minute;
    QString text;
    if (seconds <= 90 * minute) {
        // A wait of zero or less still reads as one minute.
        count = std::max<qint64>(1, roundedUp(seconds, minute));
        text = counted(count, SessionSummary::tr("one minute"),
                       SessionSummary::tr("%n minutes", nullptr, plural(count)));
    } else if (seconds <= 2 * day) {
        unit = hour;
        count = roundedUp(seconds, hour);
        // The minutes branch ends at 5400 s, so the shortest wait here, 5401 s, rounds up to 2
        // hours and needs no singular.
        text = SessionSummary::tr("%n hours", nullptr, plural(count)); // two at least
    } else {
        unit = day;
        count = roundedUp(seconds, day);
        text = SessionSummary::tr("%n days", nullptr, plural(count));
    }
    if (rounded)
        *rounded = count * unit;
    return text;
}

QStringList SessionSummary::lines() const
{
    QStringList lines;
    lines.append(counted(words, tr("One word in %1, %2 % right at the first try."),
                         tr("%n words in %1, %2 % right at the first try.", nullptr, plural(words)))
                     .arg(durationText(seconds))
                     .arg(firstTryPercent()));
    if (!missed.isEmpty()) {
        QStringList named;
        for (qsizetype i = 0; i < qMin(missed.size(), namedMisses); ++i) {
            const Miss &miss = missed.at(i);
            named.append(miss.count > 1 ? tr("%1 (%2×)").arg(miss.question).arg(miss.count)
                                        : miss.question);
        }
        QString line = tr("Missed: %1").arg(named.join(tr(", ")));
        // With 7 missed words, 5 are named and the line ends with "and 2 more".
        if (missed.size() > namedMisses)
            line += counted(missed.size() - namedMisses, tr(" and one more"),
                            tr(" and %n more", nullptr, plural(missed.size() - namedMisses)));
        lines.append(line + u'.');
    }
    if (progressKept) {
        if (dueNow > 0)
            lines.append(counted(dueNow, tr("Next: one word due now."),
                                 tr("Next: %n words due now.", nullptr, plural(dueNow))));
        else if (nextDueIn)
            lines.append(counted(nextDueCount, tr("Next: one word due in %1."),
                                 tr("Next: %n words due in %1.", nullptr, plural(nextDueCount)))
                             .arg(waitText(*nextDueIn)));
        else
            lines.append(tr("No word is due again."));
    }
    return lines;
}
