// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/localoffset.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr qint64 never = std::numeric_limits<qint64>::max();
constexpr qint64 always = std::numeric_limits<qint64>::min();

// Moments from `from` up to, not including, `until` have the same offset.
struct Span
{
    qint64 from = never;
    qint64 until = always;
    int offset = 0;
    // The offsets just before and from `until`, where the zone tells them.
    int offsetBefore = 0;
    int offsetAfter = 0;

    bool holds(qint64 seconds) const { return seconds >= from && seconds < until; }
};

int offsetOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc();
}

// The span around a moment, or the moment alone where the zone does not tell its transitions
// or tells another offset than the local time Qt shows.
Span spanAt(qint64 seconds)
{
    const int offset = offsetOf(seconds);
    Span alone { seconds, seconds + 1, offset, offset, offset };
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    if (!zone.hasTransitions() || zone.offsetFromUtc(at) != offset)
        return alone;
    // The transition at the moment itself counts as before it.
    const QTimeZone::OffsetData before = zone.previousTransition(at.addSecs(1));
    const QTimeZone::OffsetData after = zone.nextTransition(at);
    Span span { before.atUtc.isValid() ? before.atUtc.toSecsSinceEpoch() : always,
                after.atUtc.isValid() ? after.atUtc.toSecsSinceEpoch() : never, offset, offset,
                after.atUtc.isValid() ? after.offsetFromUtc : offset };
    if (!span.holds(seconds))
        return alone;
    // Asked of the zone, not of the C library, whose guess for a time shown twice would change.
    if (span.from != always)
        span.offsetBefore = zone.offsetFromUtc(before.atUtc.addSecs(-1));
    return span;
}

} // namespace

int localOffsetAt(qint64 seconds)
{
    // Two spans, so that grades alternating between summer and winter time still find theirs.
    static thread_local std::array<Span, 2> known;
    static thread_local std::size_t older = 0;
    for (const Span &span : known) {
        if (span.holds(seconds))
            return span.offset;
    }
    known.at(older) = spanAt(seconds);
    const int offset = known.at(older).offset;
    older = 1 - older;
    return offset;
}

qint64 localOffsetForWallClock(const QDate &date, const QTime &time, qint64 wall)
{
    // Wall-clock times from `from` up to `until` that were shown once, all with one offset.
    static thread_local Span known;
    if (known.holds(wall))
        return known.offset;
    const qint64 offset = wall - QDateTime(date, time).toSecsSinceEpoch();
    const Span span = spanAt(wall - offset);
    const Span alone { wall, wall + 1, int(offset), int(offset), int(offset) };
    known = alone;
    // An unbounded end is no short span, and its difference would overflow.
    const bool brief = span.from != always && span.until != never && span.until - span.from < 2;
    if (span.offset != offset || brief)
        return offset;
    // Where the clocks went back at either end, the times shown twice are left out, and so are
    // the times they skipped.
    const qint64 before = span.offsetBefore;
    const qint64 after = span.offsetAfter;
    const auto shifted = [](qint64 moment, qint64 by, qint64 unbounded) {
        return moment == unbounded ? unbounded : moment + by;
    };
    known.from = shifted(span.from, std::max(offset, before), always);
    known.until = shifted(span.until, std::min(offset, after), never);
    if (!known.holds(wall))
        known = alone;
    return offset;
}
