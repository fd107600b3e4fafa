// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlpairlessons.h"

void KvtmlPairLessons::setLessons(Lessons lessons, QHash<qint32, qint32> lessonOfEntry)
{
    m_lessons = std::move(lessons);
    m_lessonOfEntry = std::move(lessonOfEntry);
}

void KvtmlPairLessons::addNumberedLesson(int number, const QString &name, bool inPractice)
{
    // A later lesson with a number already taken is not added at all, so its name is dropped and
    // its pairs go to the first.
    if (!m_lessonOfNumber.contains(number))
        m_lessonOfNumber.insert(number, m_lessons.addLesson(name, -1, inPractice));
}

// Call it once all pairs are in, as the list built here is matched to pairs by position.
Lessons KvtmlPairLessons::take(bool version2, const QList<qint32> &pairEntries)
{
    QList<qint32> lessonOfPair;
    if (m_lessons.isEmpty())
        return m_lessons;
    if (version2) {
        lessonOfPair.reserve(pairEntries.size());
        // An entry without an id, or one that no lesson names, gets -1.
        for (const qint32 entry : pairEntries)
            lessonOfPair.append(entry < 0 ? -1 : m_lessonOfEntry.value(entry, -1));
    } else {
        lessonOfPair.reserve(m_pairLessonNumbers.size());
        // A number that no lesson took also becomes -1.
        for (const qint32 number : std::as_const(m_pairLessonNumbers))
            lessonOfPair.append(m_lessonOfNumber.value(number, -1));
    }
    m_lessons.setPairLessons(std::move(lessonOfPair));
    return m_lessons;
}
