// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// How well the learner knows one translation of a KVTML entry, in the terms Parley keeps in
// its files, so that a file moves between the two programs without surprises. A word starts
// unpractised, climbs through pre-grades 1 to 7 within a day or so, and then through grades 1
// to 7 over weeks; a wrong answer sends it back to the start.
struct Grade
{
    static constexpr int maxGrade = 7;

    // The levels a learner sees: not practised, starting (pre-grade 1 to 7), grades 1 to 7.
    enum Level { NotPractised, Starting, Grade1, Grade7 = Grade1 + maxGrade - 1 };
    static constexpr int levelCount = Grade7 + 1;

    int preGrade = 0; // 0..7
    int grade = 0; // 0..7
    int count = 0; // answers given
    int errorCount = 0; // wrong ones among them
    std::optional<qint64> date; // of the last answer, seconds since 1970 UTC
    int interval = 0; // Parley's; kept as read, no rule here uses it

    Level level() const;
    bool isPractised() const { return level() != NotPractised; }

    // The grade after an answer at now: right with no wrong answer to the pair earlier in the
    // same test climbs, right after one changes only the count and date, wrong starts over.
    Grade answered(bool right, bool wrongEarlier, qint64 now) const;

    // When the word is due: never practised (or with no date) it is due at once (nullopt).
    std::optional<qint64> dueAt() const;
    bool isDue(qint64 now) const;

    friend bool operator==(const Grade &, const Grade &) = default;
};
