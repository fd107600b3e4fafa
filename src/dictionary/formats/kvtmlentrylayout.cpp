// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlentrylayout.h"

// Keeps an entry's layout true after a change to its bytes: with at 40 and delta 5, an offset of
// 40 becomes 45 and one of 39 stays.
void KvtmlEntryLayout::shift(qint32 at, qint32 delta)
{
    const auto move = [at, delta](qint32 &offset) {
        // A missing part, at -1, lies below an at of zero or more and stays missing.
        if (offset >= at)
            offset += delta;
    };
    for (Translation &translation : translations) {
        for (qint32 *offset :
             { &translation.contentStart, &translation.contentEnd, &translation.indentStart,
               &translation.indentEnd, &translation.textStart, &translation.textEnd,
               &translation.gradeStart, &translation.gradeEnd })
            move(*offset);
    }
    length += delta;
}
