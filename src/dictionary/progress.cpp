// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/progress.h"

#include <QBitArray>
#include <utility>

namespace {

// One translation's grade in 64 bits: grade and pre-grade (3 bits each), whether it was
// answered, the count (12 bits), the error count (13 bits) and the date (32 bits of seconds
// since 1970, 0 for none). A grade that does not fit, which real files hardly hold, keeps its
// levels here, its count field all ones, and the whole grade beside.
constexpr int preGradeShift = 3;
constexpr quint64 levelMask = 0x7;
constexpr quint64 answeredBit = quint64(1) << 6;
constexpr int countShift = 7;
constexpr quint64 countMask = 0xFFF;
constexpr int errorShift = 19;
constexpr quint64 errorMask = 0x1FFF;
constexpr int dateShift = 32;
constexpr quint64 dateMask = 0xFFFFFFFF;

constexpr qint64 day = 24 * 60 * 60;

bool fits(const Grade &grade)
{
    const bool dateFits = !grade.date || (*grade.date > 0 && quint64(*grade.date) <= dateMask);
    return grade.count >= 0 && quint64(grade.count) < countMask && grade.errorCount >= 0
        && quint64(grade.errorCount) <= errorMask && grade.interval == 0 && dateFits;
}

quint64 levels(const Grade &grade)
{
    return (quint64(qBound(0, grade.grade, Grade::maxGrade)) & levelMask)
        | (quint64(qBound(0, grade.preGrade, Grade::maxGrade)) << preGradeShift);
}

quint64 pack(const Grade &grade, bool answered)
{
    quint64 word = levels(grade) | (answered ? answeredBit : 0);
    if (!fits(grade))
        return word | (countMask << countShift);
    return word | (quint64(grade.count) << countShift) | (quint64(grade.errorCount) << errorShift)
        | (quint64(grade.date.value_or(0)) << dateShift);
}

bool isWide(quint64 word)
{
    return ((word >> countShift) & countMask) == countMask;
}

// The levels and the date a packed grade holds (a wide one holds no date here); no counts.
Grade levelsAndDate(quint64 word)
{
    Grade grade;
    grade.grade = int(word & levelMask);
    grade.preGrade = int((word >> preGradeShift) & levelMask);
    if (const quint64 date = (word >> dateShift) & dateMask)
        grade.date = qint64(date);
    return grade;
}

} // namespace

Progress Progress::kept()
{
    Progress progress;
    progress.m_store = std::make_shared<Store>();
    return progress;
}

qsizetype Progress::size() const
{
    return m_store ? m_store->packed.size() / 2 : 0;
}

void Progress::append(const Grade &first, const Grade &second)
{
    append(first, second, false, false);
}

void Progress::append(const Grade &first, const Grade &second, bool firstAnswered,
                      bool secondAnswered)
{
    Q_ASSERT(m_store);
    for (const auto &[grade, answered] :
         { std::pair(first, firstAnswered), std::pair(second, secondAnswered) }) {
        if (!fits(grade))
            m_store->wide.insert(m_store->packed.size(), grade);
        m_store->packed.append(pack(grade, answered));
    }
    m_store->due = {};
}

void Progress::squeeze()
{
    if (m_store)
        m_store->packed.squeeze();
}

Grade Progress::unpack(qsizetype index) const
{
    const quint64 word = m_store->packed.at(index);
    if (isWide(word))
        return m_store->wide.value(index);
    Grade grade = levelsAndDate(word);
    grade.count = int((word >> countShift) & countMask);
    grade.errorCount = int((word >> errorShift) & errorMask);
    return grade;
}

Grade Progress::grade(qsizetype pair, Translation translation) const
{
    if (!m_store)
        return {};
    return unpack(2 * pair + translation);
}

bool Progress::wasAnswered(qsizetype pair, Translation translation) const
{
    return m_store && (m_store->packed.at(2 * pair + translation) & answeredBit);
}

void Progress::setAnswerGrade(qsizetype pair, const Grade &grade)
{
    if (!m_store)
        return;
    const qsizetype index = 2 * pair + answerTranslation();
    // One pair's change in the count, as of the time it was counted at.
    if (Store::DueCount &due = m_store->due[answerTranslation()]; due.valid)
        due.count += qsizetype(grade.isDue(due.at)) - qsizetype(unpack(index).isDue(due.at));
    if (fits(grade))
        m_store->wide.remove(index);
    else
        m_store->wide.insert(index, grade);
    m_store->packed[index] = pack(grade, true);
    ++m_store->changes;
}

Progress Progress::notPractised(qsizetype count)
{
    Progress progress = kept();
    progress.m_store->packed.fill(pack(Grade(), false), 2 * count);
    return progress;
}

Progress Progress::following(const PairList &before, const PairList &after) const
{
    if (!m_store)
        return {};
    Progress progress = notPractised(after.size());
    progress.m_inverted = m_inverted;
    QBitArray taken(before.size());
    for (qsizetype pair = 0; pair < after.size(); ++pair) {
        qsizetype match = -1;
        before.forEachPairAsking(after.question(pair), [&](qsizetype candidate) {
            if (match < 0 && !taken.testBit(candidate)
                && before.answer(candidate) == after.answer(pair))
                match = candidate;
        });
        if (match < 0)
            continue;
        taken.setBit(match);
        for (const qsizetype translation : { 0, 1 }) {
            const qsizetype from = 2 * match + translation;
            const qsizetype to = 2 * pair + translation;
            progress.m_store->packed[to] = m_store->packed.at(from);
            if (const auto wide = m_store->wide.constFind(from); wide != m_store->wide.cend())
                progress.m_store->wide.insert(to, *wide);
        }
    }
    return progress;
}

Progress Progress::inverted() const
{
    Progress other = *this;
    other.m_inverted = !m_inverted;
    return other;
}

template<typename Visit> void Progress::forEachAnswer(Visit visit) const
{
    if (!m_store)
        return;
    const QList<quint64> &packed = m_store->packed;
    const qsizetype count = packed.size() / 2;
    for (qsizetype pair = 0, index = answerTranslation(); pair < count; ++pair, index += 2) {
        // Only what decides the level and the due time; the counts are left out.
        const quint64 word = packed.at(index);
        Grade grade = levelsAndDate(word);
        if (isWide(word))
            grade.date = m_store->wide.value(index).date;
        visit(pair, grade);
    }
}

QList<qsizetype> Progress::duePairs(qint64 now) const
{
    QList<qsizetype> due;
    forEachAnswer([&](qsizetype pair, const Grade &grade) {
        if (grade.isDue(now))
            due.append(pair);
    });
    return due;
}

qsizetype Progress::dueCount(qint64 now) const
{
    qsizetype count = 0;
    forEachAnswer([&](qsizetype, const Grade &grade) { count += grade.isDue(now); });
    return count;
}

std::optional<qint64> Progress::nextDueAt(qint64 now) const
{
    std::optional<qint64> next;
    forEachAnswer([&](qsizetype, const Grade &grade) {
        const std::optional<qint64> at = grade.dueAt();
        if (at && *at > now && (!next || *at < *next))
            next = at;
    });
    return next;
}

qsizetype Progress::recentDueCount(qint64 now) const
{
    if (!m_store)
        return 0;
    Store::DueCount &due = m_store->due[answerTranslation()];
    if (!due.valid || now < due.at || now - due.at >= dueCountLag)
        due = { now, dueCount(now), true };
    return due.count;
}

Progress::Summary Progress::summary(qint64 now) const
{
    Summary summary;
    forEachAnswer([&](qsizetype, const Grade &grade) {
        ++summary.levels.at(grade.level());
        const qint64 at = grade.dueAt().value_or(now);
        summary.dueNow += now >= at;
        summary.dueWithinDay += now + day >= at;
        summary.dueWithinWeek += now + 7 * day >= at;
    });
    return summary;
}
