// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"

#include <QBitArray>
#include <QList>
#include <QString>
#include <array>

class Progress;

// The lesson tree of a KVTML dictionary and the lesson that holds each pair, with the lessons
// the learner put in practice. Lessons are numbered in the order the file starts them, which
// is how a save finds each one again; a pair belongs to the lesson that holds its entry
// directly. Four bytes a pair.
class Lessons
{
public:
    struct Lesson
    {
        QString name;
        qint32 parent = -1; // a lesson numbered before it, or -1 at the top
        bool inPractice = false; // as Parley reads a lesson without <inpractice>
    };

    // Adds a lesson while a file is read, after its parent; returns its number.
    qint32 addLesson(const QString &name, qint32 parent, bool inPractice);
    // Names a lesson added before its name and <inpractice> were read.
    void setLesson(qint32 number, const QString &name, bool inPractice);
    // The lesson of each pair in the dictionary's order, -1 where none holds it.
    void setPairLessons(QList<qint32> lessonOfPair) { m_lessonOfPair = std::move(lessonOfPair); }

    bool isEmpty() const { return m_lessons.isEmpty(); }
    qsizetype count() const { return m_lessons.size(); }
    const Lesson &lesson(qint32 number) const { return m_lessons.at(number); }
    qsizetype pairCount() const { return m_lessonOfPair.size(); }
    qint32 lessonOf(qsizetype pair) const
    {
        return pair < m_lessonOfPair.size() ? m_lessonOfPair.at(pair) : -1;
    }

    // Puts each lesson in practice or out of it, one value a lesson; false when nothing changed.
    bool setInPractice(const QList<bool> &inPractice);
    QList<bool> inPractice() const;
    // Whether every lesson is out of practice: the tests then ask every pair all the same, as a
    // file saved that way by another program must still be practised.
    bool allOutOfPractice() const;

    // The pairs a test may ask: those of lessons in practice and those in no lesson. Empty when
    // that is every pair (no lessons, all in practice, or all out), so that the common case
    // costs nothing.
    QBitArray pairsInPractice() const;

    // How many pairs each lesson holds and at which level the learner knows them, its
    // sub-lessons' pairs included; levels only where progress is kept.
    struct Figures
    {
        qsizetype pairs = 0;
        std::array<qsizetype, Grade::levelCount> levels {};
    };
    QList<Figures> figures(const Progress &progress) const;

    // The same lessons for the pairs after an edit: each pair keeps the lesson of its entry,
    // and a pair added since (entry -1) joins the lesson of the row above it, as a save puts it.
    Lessons following(const QList<qint32> &entriesBefore, const QList<qint32> &entriesAfter) const;

private:
    QList<Lesson> m_lessons;
    QList<qint32> m_lessonOfPair;
};
