// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A statistics counter the window must show: at least low (what surely counted), at most high
// (also what may have counted, like a key whose target the monkey does not model).
struct Total
{
    qint64 low = 0;
    qint64 high = 0;
    void surely() { ++low, ++high; }
    void maybe() { ++high; }
    void reset() { low = high = 0; }
};

// The first three statistics lines of a page, as written by the window.
struct Counts
{
    qint64 right = -1;
    qint64 wrong = -1;
    qint64 total = -1;
    bool valid() const { return right >= 0 && wrong >= 0 && total >= 0; }
};

Counts countsOf(const QStringList &lines);

// Empty when the counts are consistent with each other and with what the monkey did, else
// what is not. A consistent total narrows expected to it.
QString countsViolation(const Counts &counts, Total &expected, qsizetype pairs, bool ended);
