// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"

#include <QtGlobal>

// One translation's grade in 64 bits, as the progress of a large dictionary keeps it: grade and
// pre-grade (3 bits each), whether it was answered, the count (12 bits), the error count (13
// bits) and the date (32 bits of seconds since 1970, 0 for none). A grade that does not fit,
// which real files hardly hold, keeps its levels here, its count field all ones, and the whole
// grade beside.
class PackedGrade
{
public:
    static bool fits(const Grade &grade);
    static quint64 pack(const Grade &grade, bool answered);

    static bool isWide(quint64 word);
    static bool isAnswered(quint64 word);
    // The levels and the date a packed grade holds (a wide one holds no date here); no counts.
    static Grade levelsAndDate(quint64 word);
    // The whole grade of a word that is not wide.
    static Grade unpack(quint64 word);
};
