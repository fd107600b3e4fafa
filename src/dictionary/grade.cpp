// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/grade.h"

#include <array>

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

// Parley's default waits, for pre-grades 1 to 7 and for grades 1 to 7.
constexpr std::array<qint64, Grade::maxGrade> preGradeWaits
    = { 3 * minute + 30, 7 * minute, 15 * minute, hour, 2 * hour, 4 * hour, 8 * hour };
constexpr std::array<qint64, Grade::maxGrade> gradeWaits
    = { day, 2 * day, 4 * day, 7 * day, 14 * day, 30 * day, 60 * day };

// The wait after the last answer before a word is asked again, in seconds.
qint64 wait(int preGrade, int grade)
{
    if (grade > 0)
        return gradeWaits.at(qMin(grade, Grade::maxGrade) - 1);
    if (preGrade > 0)
        return preGradeWaits.at(qMin(preGrade, Grade::maxGrade) - 1);
    return 0;
}

} // namespace

Grade::Level Grade::level() const
{
    if (grade > 0)
        return Level(Grade1 + grade - 1);
    return preGrade > 0 ? Starting : NotPractised;
}

Grade Grade::answered(bool right, bool wrongEarlier, qint64 now) const
{
    Grade after = *this;
    ++after.count;
    after.date = now;
    if (!right) {
        after.grade = 0;
        after.preGrade = 1;
        ++after.errorCount;
    } else if (!wrongEarlier) {
        if (grade > 0) {
            after.grade = qMin(grade + 1, maxGrade);
        } else if (preGrade == 0) {
            // A word known at first sight skips the starting phase.
            after.grade = 2;
        } else if (preGrade == maxGrade) {
            after.grade = 1;
            after.preGrade = 0;
        } else {
            after.preGrade = preGrade + 1;
        }
    }
    return after;
}

std::optional<qint64> Grade::dueAt() const
{
    if (!isPractised() || !date)
        return std::nullopt;
    return *date + wait(preGrade, grade);
}

bool Grade::isDue(qint64 now) const
{
    const std::optional<qint64> at = dueAt();
    return !at || now >= *at;
}
