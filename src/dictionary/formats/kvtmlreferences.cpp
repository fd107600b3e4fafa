// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlreferences.h"

#include "dictionary/formats/kvtmlxml.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Whitespace read between elements, written only once what follows it is.
class PendingSpace
{
public:
    void hold(QStringView space) { m_space = space.toString(); }
    void drop() { m_space.clear(); }
    void writeTo(QXmlStreamWriter &out)
    {
        if (!m_space.isEmpty())
            out.writeCharacters(m_space);
        m_space.clear();
    }

private:
    QString m_space;
};

} // namespace

KvtmlReferences::KvtmlReferences(const KvtmlSavePlan &plan)
    : m_plan(plan)
{ }

void KvtmlReferences::copy(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    m_in = &in;
    // Lessons also take in added entries and follow moved ones, which needs two passes; the other
    // sections just lose references.
    if (in.name() == u"lessons")
        copyLessons(out);
    else
        copyPruned(out);
}

bool KvtmlReferences::refersToDeleted() const
{
    const std::optional<qint32> id = entryId(m_in->attributes());
    return id && m_plan.isDeleted(*id);
}

// Calls itself for each child it descends into, with the reader on a start tag when called and on
// the matching end tag when it returns. A true from a child passes up through plain elements until
// a pair takes it: in a pair of entries 3 and 5 with 3 deleted, the copy of the pair returns true
// and its caller leaves out the whole pair.
bool KvtmlReferences::copyPruned(QXmlStreamWriter &out)
{
    noteLessonStart();
    copyToken(*m_in, out, m_plan.lineEnd);
    PendingSpace space;
    QString childIndent; // what stands before the first child
    bool prunedAny = false;
    while (!m_in->hasError() && !out.hasError()) {
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::Invalid)
            return prunedAny;
        if (m_in->isWhitespace()) {
            // Held back, since the white space before a reference left out has to go with it, or
            // an empty line would stay in its place.
            space.hold(withLineEnd(m_in->text(), m_plan.lineEnd));
            if (childIndent.isEmpty())
                childIndent = withLineEnd(m_in->text(), m_plan.lineEnd);
            continue;
        }
        if (token == QXmlStreamReader::EndElement) {
            // Additions go before the held space, which is the end tag's own indentation. They
            // need m_lesson to be this container still, so noteLessonEnd comes after.
            writeLessonAdditions(out, childIndent);
            space.writeTo(out);
            copyToken(*m_in, out, m_plan.lineEnd);
            noteLessonEnd();
            return prunedAny;
        }
        if (token != QXmlStreamReader::StartElement) {
            space.writeTo(out);
            copyToken(*m_in, out, m_plan.lineEnd);
        } else if (m_in->name() == u"entry" && refersToDeleted()) {
            m_in->skipCurrentElement();
            space.drop();
            prunedAny = true;
        } else if (m_in->name() == u"pair") {
            // Whether a pair holds a deleted entry is known only at its end, so it is copied to a
            // buffer of its own and joined to out once it proves whole.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QXmlStreamWriter pair(&buffer);
            if (copyPruned(pair)) {
                space.drop();
            } else {
                space.writeTo(out);
                writeRaw(out, bytes);
            }
        } else if (const std::optional<qint32> moved = movedReference()) {
            space.writeTo(out);
            writeReference(out, *moved);
        } else {
            noteLessonEntry();
            space.writeTo(out);
            // The copy stands left of the || so that it runs even when prunedAny is true already.
            prunedAny = copyPruned(out) || prunedAny;
        }
    }
    return prunedAny;
}

void KvtmlReferences::copyLessons(QXmlStreamWriter &out)
{
    QByteArray pruned;
    {
        QBuffer buffer(&pruned);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter prunedOut(&buffer);
        m_noting = true;
        copyPruned(prunedOut);
        m_noting = false;
        m_lessonCount = m_lessonsStarted;
    }
    // Both work from what the first pass noted, and the second pass reads their results, so they
    // stand between the two.
    placeAddedEntries();
    orderMovedEntries();
    pruned = partDocument(pruned);
    QBuffer input(&pruned);
    input.open(QIODevice::ReadOnly);
    QXmlStreamReader in(&input);
    // A prefix declared on an element outside the lessons is unknown in this part; without
    // namespace processing it is no error.
    in.setNamespaceProcessing(false);
    // The pruned lessons are read in place of the document for a while.
    QXmlStreamReader *document = m_in;
    m_in = &in;
    while (!in.atEnd() && in.readNext() != QXmlStreamReader::StartElement) { }
    m_adding = true;
    // Numbering starts again at 0, so a container gets the number m_added and m_reordered know it
    // by.
    m_lessonsStarted = 0;
    m_lesson = -1;
    m_openLessons.clear();
    copyPruned(out);
    m_adding = false;
    m_in = document;
    // KvtmlRewrite::run checks the document's reader, so a failure in the buffer is passed on to
    // it.
    if (in.hasError())
        m_in->raiseError(in.errorString());
}

void KvtmlReferences::placeAddedEntries()
{
    // Rows above the first entry found in a lesson add to lesson 0. For rows new, 4, new with
    // entry 4 in lesson 2, the first goes into lesson 0 and the last into lesson 2. A kept entry
    // in no lesson changes nothing, and without lessons nothing is added.
    qint32 lesson = m_lessonCount > 0 ? 0 : -1;
    for (qsizetype row = 0; row < m_plan.rowEntries.size(); ++row) {
        if (m_plan.kept.at(row))
            lesson = m_lessonOf.value(m_plan.rowEntries.at(row), lesson);
        else if (lesson >= 0)
            m_added[lesson].append(m_plan.rowEntries.at(row));
    }
}

void KvtmlReferences::orderMovedEntries()
{
    // Where each entry was among the pairs when read (or in the file merged with).
    QHash<qint32, qsizetype> before;
    const QList<qint32> &read = m_plan.document.pairEntries;
    before.reserve(read.size());
    for (qsizetype pair = 0; pair < read.size(); ++pair)
        before.insert(read.at(pair), pair);
    for (auto lesson = m_lessonEntries.cbegin(); lesson != m_lessonEntries.cend(); ++lesson) {
        QList<qint32> kept;
        for (const qint32 entry : *lesson) {
            if (before.contains(entry) && m_plan.rowOf.contains(entry))
                kept.append(entry);
        }
        const auto rankBefore
            = [&](qint32 a, qint32 b) { return before.value(a) < before.value(b); };
        const auto rankNow
            = [&](qint32 a, qint32 b) { return m_plan.rowOf.value(a) < m_plan.rowOf.value(b); };
        // A lesson of its own order keeps it; one in the order of the pairs follows their moves.
        if (!std::is_sorted(kept.cbegin(), kept.cend(), rankBefore)
            || std::is_sorted(kept.cbegin(), kept.cend(), rankNow))
            continue;
        // With pairs read as 1, 2, 3 and rows now 3, 1, 2, a lesson of 1, 2, 3 becomes 3, 1, 2,
        // while one of 2, 1, 3 was passed over above.
        std::stable_sort(kept.begin(), kept.end(), rankNow);
        m_reordered.insert(lesson.key(), kept);
    }
}

std::optional<qint32> KvtmlReferences::movedReference()
{
    if (!m_adding || m_lesson < 0 || m_in->name() != u"entry")
        return std::nullopt;
    const auto order = m_reordered.constFind(m_lesson);
    const std::optional<qint32> id = entryId(m_in->attributes());
    if (order == m_reordered.cend() || !id || !order->contains(*id))
        return std::nullopt;
    // The lesson's references to entries kept, in the rows' order, each in the place of one.
    qsizetype &slot = m_slots[m_lesson];
    // Each call that returns an entry uses up a place. A lesson of 1, 2, 99, 3 where 99 is no
    // pair, with the order 3, 1, 2, is written 3, 1, 99, 2.
    return slot < order->size() ? std::optional<qint32>(order->at(slot++)) : std::nullopt;
}

void KvtmlReferences::writeReference(QXmlStreamWriter &out, qint32 entry)
{
    QXmlStreamAttributes attributes;
    for (const QXmlStreamAttribute &attribute : m_in->attributes()) {
        if (attribute.qualifiedName() == u"id")
            attributes.append(u"id"_s, QString::number(entry));
        else
            attributes.append(attribute);
    }
    out.writeEmptyElement(u"entry"_s);
    out.writeAttributes(attributes);
    m_in->skipCurrentElement();
}

void KvtmlReferences::noteLessonStart()
{
    if ((!m_noting && !m_adding) || m_in->name() != u"container")
        return;
    m_lesson = m_lessonsStarted++;
    m_openLessons.append(m_lesson);
}

void KvtmlReferences::noteLessonEnd()
{
    if ((!m_noting && !m_adding) || m_in->name() != u"container")
        return;
    m_openLessons.removeLast();
    m_lesson = m_openLessons.isEmpty() ? -1 : m_openLessons.last();
}

void KvtmlReferences::noteLessonEntry()
{
    if (!m_noting || m_in->name() != u"entry" || m_lesson < 0)
        return;
    if (const std::optional<qint32> id = entryId(m_in->attributes())) {
        // An entry in several lessons counts for the last of them here, but is listed in
        // m_lessonEntries under each.
        m_lessonOf.insert(*id, m_lesson);
        m_lessonEntries[m_lesson].append(*id);
    }
}

void KvtmlReferences::writeLessonAdditions(QXmlStreamWriter &out, const QString &indent)
{
    if (!m_adding || m_in->name() != u"container" || m_lesson < 0)
        return;
    for (const qint32 entry : m_added.value(m_lesson)) {
        out.writeCharacters(indent.isEmpty() ? m_plan.lineEnd : indent);
        out.writeEmptyElement(u"entry"_s);
        out.writeAttribute(u"id"_s, QString::number(entry));
    }
}
