// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/lessons.h"

#include "dictionary/progress.h"

#include <QHash>
#include <algorithm>

// Keeps the lesson tree as a flat list whose index is a lesson's number, beside a second list with
// the lesson number of each pair. The practice flags, the choice of pairs for a test, the
// carry-over after an edit and the figures are all worked out from these two lists. A parent must
// be added before its children, as figures() relies on that order.
qint32 Lessons::addLesson(const QString &name, qint32 parent, bool inPractice)
{
    m_lessons.append({ name, parent, inPractice });
    return qint32(m_lessons.size() - 1);
}

void Lessons::setLesson(qint32 number, const QString &name, bool inPractice)
{
    m_lessons[number].name = name;
    m_lessons[number].inPractice = inPractice;
}

bool Lessons::setInPractice(const QList<bool> &inPractice)
{
    bool changed = false;
    // A list shorter than the lessons leaves the rest as they are; values past the last lesson are
    // ignored.
    for (qsizetype number = 0; number < m_lessons.size() && number < inPractice.size(); ++number) {
        // Compared before the next line overwrites the old value, or no change would be seen.
        changed = changed || m_lessons.at(number).inPractice != inPractice.at(number);
        m_lessons[number].inPractice = inPractice.at(number);
    }
    return changed;
}

QList<bool> Lessons::inPractice() const
{
    QList<bool> values;
    values.reserve(m_lessons.size());
    for (const Lesson &lesson : m_lessons)
        values.append(lesson.inPractice);
    return values;
}

bool Lessons::allOutOfPractice() const
{
    // none_of() is true for an empty list, so having no lessons is ruled out first.
    return !m_lessons.isEmpty()
        && std::none_of(m_lessons.cbegin(), m_lessons.cend(),
                        [](const Lesson &lesson) { return lesson.inPractice; });
}

QBitArray Lessons::pairsInPractice() const
{
    if (allOutOfPractice()
        || std::all_of(m_lessons.cbegin(), m_lessons.cend(),
                       [](const Lesson &lesson) { return lesson.inPractice; }))
        return {};
    QBitArray asked(m_lessonOfPair.size());
    for (qsizetype pair = 0; pair < m_lessonOfPair.size(); ++pair) {
        const qint32 lesson = m_lessonOfPair.at(pair);
        // A pair in no lesson (-1) is asked whatever the flags say; the test also keeps -1 from
        // being used as an index.
        if (lesson < 0 || m_lessons.at(lesson).inPractice)
            asked.setBit(pair);
    }
    return asked;
}

Lessons Lessons::following(const QList<qint32> &entriesBefore,
                           const QList<qint32> &entriesAfter) const
{
    Lessons after;
    after.m_lessons = m_lessons;
    QHash<qint32, qint32> lessonOfEntry;
    lessonOfEntry.reserve(entriesBefore.size());
    for (qsizetype pair = 0; pair < entriesBefore.size(); ++pair) {
        if (entriesBefore.at(pair) >= 0)
            lessonOfEntry.insert(entriesBefore.at(pair), lessonOf(pair));
    }
    after.m_lessonOfPair.reserve(entriesAfter.size());
    qint32 above = -1;
    for (const qint32 entry : entriesAfter) {
        // With entry 5 in lesson 2, the rows 5, -1, -1 all get lesson 2. New rows at the very top
        // get -1.
        const qint32 lesson = entry >= 0 ? lessonOfEntry.value(entry, -1) : above;
        after.m_lessonOfPair.append(lesson);
        above = lesson;
    }
    return after;
}

QList<Lessons::Figures> Lessons::figures(const Progress &progress) const
{
    QList<Figures> figures(m_lessons.size());
    // Grades are looked up by pair index, so levels are counted only when both lists have the same
    // length.
    const bool graded = progress.isKept() && progress.size() == m_lessonOfPair.size();
    for (qsizetype pair = 0; pair < m_lessonOfPair.size(); ++pair) {
        const qint32 lesson = m_lessonOfPair.at(pair);
        if (lesson < 0)
            continue;
        Figures &own = figures[lesson];
        ++own.pairs;
        if (graded)
            ++own.levels[progress.answerGrade(pair).level()];
    }
    // A parent is numbered before its children: from the last up, each adds itself to its
    // parent.
    for (qsizetype number = m_lessons.size() - 1; number >= 0; --number) {
        const qint32 parent = m_lessons.at(number).parent;
        if (parent < 0)
            continue;
        // With lessons 0, 1 and 2 nested in that order and holding 1, 2 and 3 pairs, 1 becomes 5
        // first and then 0 becomes 6.
        figures[parent].pairs += figures.at(number).pairs;
        for (int level = 0; level < Grade::levelCount; ++level)
            figures[parent].levels[level] += figures.at(number).levels.at(level);
    }
    return figures;
}
