// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/lessons.h"

#include <QHash>
#include <QList>
#include <QString>

// The lessons a KVTML document names and which one each pair is in: KVTML 2.0 finds an entry's
// lesson by its id, 1.x by the lesson number on the entry.
class KvtmlPairLessons
{
public:
    bool isEmpty() const { return m_lessons.isEmpty(); }

    // 2.0: the lessons section, scanned.
    void setLessons(Lessons lessons, QHash<qint32, qint32> lessonOfEntry);

    // 1.x: a lesson of the flat list; only the first to take a number keeps it.
    void addNumberedLesson(int number, const QString &name, bool inPractice);
    // 1.x: the next pair's entry names this lesson number, -1 for none.
    void appendNumberedPair(int lessonNumber) { m_pairLessonNumbers.append(lessonNumber); }

    // The lessons with each pair's: by its entry's id (pairEntries, 2.0) or its lesson number.
    Lessons take(bool version2, const QList<qint32> &pairEntries);

private:
    Lessons m_lessons;
    QHash<qint32, qint32> m_lessonOfEntry; // 2.0: the lesson of each entry in one
    QHash<int, qint32> m_lessonOfNumber; // 1.x: each lesson's number in the file
    QList<qint32> m_pairLessonNumbers; // 1.x: of each pair's entry
};
