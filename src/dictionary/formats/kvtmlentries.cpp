// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlentries.h"

#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlxml.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

KvtmlEntries::KvtmlEntries(const KvtmlSavePlan &plan, const PairRows &rows,
                           const Progress &progress)
    : m_plan(plan)
    , m_rows(rows)
    , m_progress(progress.size() == rows.count() ? progress : Progress())
    , m_offsets(plan.document.bytes)
{ }

bool KvtmlEntries::failed() const
{
    return m_in->hasError() || m_documentIn->hasError() || m_out->hasError();
}

void KvtmlEntries::copy(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    m_in = &in;
    m_documentIn = &in;
    m_out = &out;
    m_out->writeCurrentToken(*m_in);
    // An entry that stays as it was is copied as the bytes it was read from, in a fraction
    // of the time writing it token by token takes. The reader's offsets count the text's
    // UTF-16 units, which map onto the bytes of valid UTF-8.
    const QStringView encoding = m_documentIn->documentEncoding();
    m_copyBytes = (encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        && QByteArrayView(m_plan.document.bytes).isValidUtf8();
    QString lastSpace;
    while (!failed()) {
        const qint64 tokenStart = m_in->characterOffset();
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::Invalid)
            return;
        if (token == QXmlStreamReader::EndElement) {
            // With no entry to copy the indent of, one level below the closing tag.
            if (m_entryIndent.isEmpty())
                m_entryIndent = (lastSpace.isEmpty() ? u"\n  "_s : lastSpace) + u"  "_s;
            writeRowsUpTo(m_rows.count());
            if (lastSpace.isEmpty())
                lastSpace = m_entryIndent.chopped(qMin<qsizetype>(2, m_entryIndent.size() - 1));
            m_out->writeCharacters(lastSpace);
            m_out->writeCurrentToken(*m_in);
            return;
        }
        if (m_in->isWhitespace()) {
            lastSpace = m_in->text().toString();
            continue;
        }
        // Each entry written gets the first one's indent.
        if (token == QXmlStreamReader::StartElement && m_entryIndent.isEmpty())
            m_entryIndent = lastSpace.isEmpty() ? u"\n    "_s : lastSpace;
        lastSpace.clear();
        if (token == QXmlStreamReader::StartElement && m_in->name() == u"entry")
            copyEntry(tokenStart);
        else if (token == QXmlStreamReader::StartElement)
            copyElement(*m_in, *m_out);
        else
            m_out->writeCurrentToken(*m_in);
    }
}

void KvtmlEntries::copyEntry(qint64 start)
{
    const std::optional<qint32> id = entryId(m_in->attributes());
    const auto found = id ? m_plan.rowOf.constFind(*id) : m_plan.rowOf.cend();
    if (found == m_plan.rowOf.cend()) {
        if (id && m_plan.isDeleted(*id)) {
            m_in->skipCurrentElement();
            return;
        }
        // Left out on reading: copied as it stands.
        m_out->writeCharacters(m_entryIndent);
        if (m_copyBytes) {
            m_in->skipCurrentElement();
            writeRaw(*m_out, readBytes(start));
        } else {
            copyElement(*m_in, *m_out);
        }
        return;
    }
    const qsizetype row = *found;
    writeRowsUpTo(row);
    if (row == m_nextRow) {
        m_out->writeCharacters(m_entryIndent);
        writeEntry(*m_out, row, start);
        ++m_nextRow;
        writeRowsUpTo(m_rows.count());
        return;
    }
    // Moved down: it waits, written, until the rows before it are.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter out(&buffer);
    writeEntry(out, row, start);
    m_waiting.insert(row, bytes);
}

void KvtmlEntries::writeEntry(QXmlStreamWriter &out, qsizetype row, qint64 start)
{
    if (!m_copyBytes) {
        rewriteEntry(out, row);
        return;
    }
    const std::array<QString, 2> texts = readEntryTexts();
    qint64 firstUnit = 0;
    const QByteArrayView bytes = readBytes(start, &firstUnit);
    const bool textsStay = cleanedText(texts[0]) == m_rows.text(row, m_plan.columnOf(0))
        && cleanedText(texts[1]) == m_rows.text(row, m_plan.columnOf(1));
    const std::array<std::optional<Grade>, 2> grades { answeredGrade(row, 0),
                                                       answeredGrade(row, 1) };
    if (textsStay && !grades[0] && !grades[1]) {
        writeRaw(out, bytes);
        return;
    }
    // Answered only: the new grades spliced into the entry's bytes.
    if (textsStay) {
        if (m_splice.splice(bytes, firstUnit, grades, m_spliced)) {
            writeRaw(out, m_spliced);
            return;
        }
    }
    // Edited or answered: read a second time, from its own bytes, to be rewritten.
    QXmlStreamReader entry(bytes.toByteArray());
    entry.setNamespaceProcessing(false);
    while (!entry.atEnd() && entry.readNext() != QXmlStreamReader::StartElement) { }
    m_in = &entry;
    rewriteEntry(out, row);
    m_in = m_documentIn;
    if (entry.hasError())
        m_documentIn->raiseError(entry.errorString());
}

std::array<QString, 2> KvtmlEntries::readEntryTexts()
{
    std::array<QString, 2> texts;
    std::array<bool, 2> seen {};
    int position = -1;
    qsizetype depth = 1;
    m_splice.begin();
    while (depth > 0 && !failed()) {
        const qint64 before = m_in->characterOffset();
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2 && m_in->name() == u"translation") {
                ++position;
            } else if (depth == 3 && position >= 0 && position < 2 && !seen.at(position)
                       && m_in->name() == u"text") {
                seen[position] = true;
                texts[position] = m_in->readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (token == QXmlStreamReader::Invalid) {
            break;
        }
        m_splice.note(*m_in, token, before, depth, position);
    }
    return texts;
}

QByteArrayView KvtmlEntries::readBytes(qint64 start, qint64 *firstUnit)
{
    const QByteArrayView bytes(m_plan.document.bytes);
    qsizetype from = m_offsets.byteAt(start);
    if (firstUnit)
        *firstUnit = start;
    // Reading the text before a tag takes the tag's '<' with it.
    if (from > 0 && from < bytes.size() && bytes.at(from) != '<' && bytes.at(from - 1) == '<') {
        --from;
        if (firstUnit)
            --*firstUnit;
    }
    const qsizetype to = m_offsets.byteAt(m_in->characterOffset());
    return bytes.sliced(from, to - from);
}

void KvtmlEntries::writeRowsUpTo(qsizetype limit)
{
    while (m_nextRow < limit && !failed()) {
        if (!m_plan.kept.at(m_nextRow)) {
            m_out->writeCharacters(m_entryIndent);
            writeNewEntry(*m_out, m_nextRow);
        } else if (const auto waiting = m_waiting.constFind(m_nextRow);
                   waiting != m_waiting.cend()) {
            m_out->writeCharacters(m_entryIndent);
            writeRaw(*m_out, *waiting);
            m_waiting.erase(waiting);
        } else {
            return; // its entry is still to come
        }
        ++m_nextRow;
    }
}

void KvtmlEntries::rewriteEntry(QXmlStreamWriter &out, qsizetype row)
{
    out.writeCurrentToken(*m_in);
    int position = 0;
    while (!failed()) {
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid) {
            out.writeCurrentToken(*m_in);
            return;
        }
        if (token != QXmlStreamReader::StartElement)
            out.writeCurrentToken(*m_in);
        else if (m_in->name() == u"translation" && position < 2) {
            rewriteTranslation(out, m_rows.text(row, m_plan.columnOf(position)),
                               answeredGrade(row, position));
            ++position;
        } else {
            copyElement(*m_in, out);
        }
    }
}

void KvtmlEntries::rewriteTranslation(QXmlStreamWriter &out, QStringView text,
                                      std::optional<Grade> grade)
{
    out.writeCurrentToken(*m_in);
    bool textSeen = false;
    QString childIndent; // the space before the translation's first child
    QString space; // held until what follows it is known
    while (!failed()) {
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid) {
            if (!textSeen && !text.isEmpty())
                writeText(out, {}, text);
            if (grade) {
                out.writeCharacters(childIndent);
                KvtmlGrade::write(out, *grade, childIndent);
            }
            out.writeCharacters(space);
            out.writeCurrentToken(*m_in);
            return;
        }
        if (m_in->isWhitespace()) {
            if (childIndent.isEmpty())
                childIndent = m_in->text().toString();
            space += m_in->text();
            continue;
        }
        out.writeCharacters(space);
        space.clear();
        if (token != QXmlStreamReader::StartElement) {
            out.writeCurrentToken(*m_in);
        } else if (m_in->name() == u"grade" && grade) {
            m_in->skipCurrentElement();
            KvtmlGrade::write(out, *grade, childIndent);
            grade.reset();
        } else if (m_in->name() == u"text" && !textSeen) {
            // Copied aside first: a text that stays is written as it was, CDATA and all.
            textSeen = true;
            const QXmlStreamAttributes attributes = m_in->attributes();
            QByteArray copied;
            QString read;
            {
                QBuffer buffer(&copied);
                buffer.open(QIODevice::WriteOnly);
                QXmlStreamWriter copy(&buffer);
                copyElement(*m_in, copy, &read);
            }
            if (cleanedText(read) == text)
                writeRaw(out, copied);
            else
                writeText(out, attributes, text);
        } else {
            copyElement(*m_in, out);
        }
    }
}

std::optional<Grade> KvtmlEntries::answeredGrade(qsizetype row, int position) const
{
    const Progress::Translation translation = m_progress.translationOf(m_plan.columnOf(position));
    if (!m_progress.wasAnswered(row, translation))
        return std::nullopt;
    return m_progress.grade(row, translation);
}

std::optional<Grade> KvtmlEntries::practisedGrade(qsizetype row, int position) const
{
    const Grade grade = m_progress.grade(row, m_progress.translationOf(m_plan.columnOf(position)));
    return grade.count > 0 ? std::optional<Grade>(grade) : std::nullopt;
}

void KvtmlEntries::writeText(QXmlStreamWriter &out, const QXmlStreamAttributes &attributes,
                             QStringView text)
{
    out.writeStartElement(u"text"_s);
    out.writeAttributes(attributes);
    out.writeCharacters(xmlText(text));
    out.writeEndElement();
}

void KvtmlEntries::writeNewEntry(QXmlStreamWriter &out, qsizetype row)
{
    const QString indent = m_entryIndent;
    out.writeStartElement(u"entry"_s);
    out.writeAttribute(u"id"_s, QString::number(m_plan.rowEntries.at(row)));
    for (int position = 0; position < 2; ++position) {
        out.writeCharacters(indent + u"  "_s);
        out.writeStartElement(u"translation"_s);
        out.writeAttribute(u"id"_s, QString::number(position));
        out.writeCharacters(indent + u"    "_s);
        out.writeTextElement(u"text"_s, xmlText(m_rows.text(row, m_plan.columnOf(position))));
        if (const std::optional<Grade> grade = practisedGrade(row, position)) {
            out.writeCharacters(indent + u"    "_s);
            KvtmlGrade::write(out, *grade, indent + u"    "_s);
        }
        out.writeCharacters(indent + u"  "_s);
        out.writeEndElement();
    }
    out.writeCharacters(indent);
    out.writeEndElement();
}
