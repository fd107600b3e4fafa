// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

// Local time's offset from UTC, in seconds, at a moment given as seconds since 1970.
//
// Finding an offset is a slow look-up, and a file's grades need thousands. Each offset found is
// kept with the span between the zone's transitions around it, in which it holds, so that the
// grades of a file, read or written together, need few; the span is exact in every zone, also
// where the offset changes at an odd second (Africa/Monrovia, 1972-01-07 00:44:30 UT).
int localOffsetAt(qint64 seconds);

// The offset that a wall-clock time (date and time, and the same as seconds in UTC) has.
// Where the clocks went back and the time was shown twice, it is the offset Qt chooses.
qint64 localOffsetForWallClock(const QDate &date, const QTime &time, qint64 wall);
