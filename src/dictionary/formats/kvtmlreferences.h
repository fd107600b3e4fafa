// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlsaveplan.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QXmlStreamReader;
class QXmlStreamWriter;

// The sections of a KVTML document that refer to entries (lessons, word types, Leitner boxes,
// synonym, antonym and false-friend pairs), copied without the references to deleted entries
// and the pairs that held one; added entries go into the lesson of the row above them.
class KvtmlReferences
{
public:
    explicit KvtmlReferences(const KvtmlSavePlan &plan);

    // Copies the section, the reader in standing at its start.
    void copy(QXmlStreamReader &in, QXmlStreamWriter &out);

private:
    bool refersToDeleted() const;
    // Copies the current element, leaving out every reference to a deleted entry and every
    // pair that held one. Returns whether it left one out.
    bool copyPruned(QXmlStreamWriter &out);
    // The lessons twice: once pruned into a buffer, noting which lesson holds each entry, then
    // from there with the added entries put into the lesson of the row above them.
    void copyLessons(QXmlStreamWriter &out);
    void placeAddedEntries();
    // The lessons whose references followed the order of the pairs as read, and whose pairs
    // moved since: their references to kept entries, in the order of the rows.
    void orderMovedEntries();
    // The entry a reference of a reordered lesson stands for now, when it is one.
    std::optional<qint32> movedReference();
    // The reference in is at, naming entry instead.
    void writeReference(QXmlStreamWriter &out, qint32 entry);
    // Lessons are containers, numbered in the order they start; an entry belongs to the one
    // that holds it directly.
    void noteLessonStart();
    void noteLessonEnd();
    void noteLessonEntry();
    void writeLessonAdditions(QXmlStreamWriter &out, const QString &indent);

    const KvtmlSavePlan &m_plan;
    QXmlStreamReader *m_in = nullptr; // the document, or the lessons read a second time
    bool m_noting = false; // reading the lessons the first time
    bool m_adding = false; // the second time
    QList<qint32> m_openLessons;
    qint32 m_lesson = -1; // the innermost lesson open
    qint32 m_lessonsStarted = 0;
    qint32 m_lessonCount = 0;
    QHash<qint32, qint32> m_lessonOf; // the lesson of each entry in one
    QHash<qint32, QList<qint32>> m_added; // the entries added to each lesson
    QHash<qint32, QList<qint32>> m_lessonEntries; // the entries each lesson refers to, in order
    QHash<qint32, QList<qint32>> m_reordered; // of the lessons whose pairs moved
    QHash<qint32, qsizetype> m_slots; // the references of each reordered lesson written
};
