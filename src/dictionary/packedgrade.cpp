// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/packedgrade.h"

namespace {

// Packs a grade into one 64-bit word and reads it back with shifts and masks. fits() decides
// whether the counts and the date survive the trip; if not, pack() keeps only the levels and the
// answered bit and fills the count field with ones, which is what isWide() looks for. Ask isWide()
// before unpack(), as a wide word would read back with a count of 4095.
constexpr int preGradeShift = 3;
constexpr quint64 levelMask = 0x7;
constexpr quint64 answeredBit = quint64(1) << 6;
constexpr int countShift = 7;
constexpr quint64 countMask = 0xFFF;
constexpr int errorShift = 19;
constexpr quint64 errorMask = 0x1FFF;
constexpr int dateShift = 32;
constexpr quint64 dateMask = 0xFFFFFFFF;

quint64 levels(const Grade &grade)
{
    // preGrade is clamped but not masked, so maxGrade must stay at most 7: 8 << 3 is 64, the
    // answered bit.
    return (quint64(qBound(0, grade.grade, Grade::maxGrade)) & levelMask)
        | (quint64(qBound(0, grade.preGrade, Grade::maxGrade)) << preGradeShift);
}

} // namespace

bool PackedGrade::fits(const Grade &grade)
{
    const bool dateFits = !grade.date || (*grade.date > 0 && quint64(*grade.date) <= dateMask);
    // A count of 4095 is refused because it marks a wide word, while errors may reach 8191. The
    // interval has no field, so it must be 0.
    return grade.count >= 0 && quint64(grade.count) < countMask && grade.errorCount >= 0
        && quint64(grade.errorCount) <= errorMask && grade.interval == 0 && dateFits;
}

quint64 PackedGrade::pack(const Grade &grade, bool answered)
{
    quint64 word = levels(grade) | (answered ? answeredBit : 0);
    if (!fits(grade))
        return word | (countMask << countShift);
    return word | (quint64(grade.count) << countShift) | (quint64(grade.errorCount) << errorShift)
        | (quint64(grade.date.value_or(0)) << dateShift);
}

bool PackedGrade::isWide(quint64 word)
{
    return ((word >> countShift) & countMask) == countMask;
}

bool PackedGrade::isAnswered(quint64 word)
{
    return word & answeredBit;
}

Grade PackedGrade::levelsAndDate(quint64 word)
{
    Grade grade;
    grade.grade = int(word & levelMask);
    grade.preGrade = int((word >> preGradeShift) & levelMask);
    if (const quint64 date = (word >> dateShift) & dateMask)
        grade.date = qint64(date);
    return grade;
}

Grade PackedGrade::unpack(quint64 word)
{
    Grade grade = levelsAndDate(word);
    grade.count = int((word >> countShift) & countMask);
    grade.errorCount = int((word >> errorShift) & errorMask);
    return grade;
}
