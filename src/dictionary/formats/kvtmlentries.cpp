// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlentries.h"

#include "dictionary/formats/kvtmlentryscan.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlgradesplice.h"
#include "dictionary/formats/kvtmlxml.h"

#include <QAnyStringView>
#include <QBuffer>
#include <QCoreApplication>
#include <QUtf8StringView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

// Writes the entries section in the order of the rows, taking an entry's bytes as they are when
// neither texts nor grades changed, splicing new grades into them when only those did, and
// rewriting it token by token otherwise. copy() finds the entries through the stored layout or by
// reading, and both ways lead to copyEntry(). place() and writeRowsUpTo() turn document order into
// row order, sharing m_nextRow and m_waiting. put() writes each finished entry and notes where it
// landed, from which written() gives the layout. The plan and the rows are held by reference and
// must outlive the object.
KvtmlEntries::KvtmlEntries(const KvtmlSavePlan &plan, const PairRows &rows,
                           const Progress &progress)
    : m_plan(plan)
    , m_rows(rows)
    , m_progress(progress)
    , m_offsets(plan.document.bytes)
{ }

bool KvtmlEntries::failed() const
{
    // These pointers are set by copy(), so nothing may ask before it runs. While an entry is
    // rewritten m_in is that entry's own reader, which is why the document's is checked as well.
    return m_in->hasError() || m_documentIn->hasError() || m_out->hasError();
}

KvtmlEntriesLayout KvtmlEntries::written() const
{
    // One entry without a layout, or anything besides entries and white space in the section,
    // makes the whole layout unknown: a partial one would lose content at the next save.
    return m_writtenKnown ? m_written : KvtmlEntriesLayout();
}

void KvtmlEntries::copy(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    m_in = &in;
    m_documentIn = &in;
    m_out = &out;
    copyToken(*m_in, *m_out, m_plan.lineEnd);
    m_out->writeCharacters(QString()); // ends the start tag: the section's content starts here
    m_writtenKnown = m_writtenKnown && m_written.isNull(); // a layout places one section only
    m_written.contentStart = m_out->device()->pos();
    const KvtmlEntriesLayout &layout = m_plan.document.layout;
    if (!layout.isNull()) {
        // With no entries the indent stays empty, and finish() derives one from the closing white
        // space.
        if (!layout.entries.isEmpty())
            m_entryIndent = layout.firstIndent.isEmpty()
                ? m_plan.lineEnd + u"    "_s
                : withLineEnd(QString::fromLatin1(layout.firstIndent), m_plan.lineEnd);
        for (const KvtmlEntryLayout &entry : layout.entries) {
            if (failed())
                return;
            copyEntry(entry, nullptr);
        }
        // The reader's document has the section's content cut out, so the end tag must come next.
        // Anything else means that the layout does not fit the document, and the save fails.
        if (m_in->readNext() != QXmlStreamReader::EndElement)
            m_in->raiseError(
                QCoreApplication::translate("KvtmlWriter", "The text could not be written."));
        finish(withLineEnd(QString::fromLatin1(layout.closingSpace), m_plan.lineEnd));
        return;
    }
    // An entry that stays as it was is copied as the bytes it was read from, in a fraction
    // of the time writing it token by token takes. The reader's offsets count the text's
    // UTF-16 units, which map onto the bytes of the UTF-8 document.
    QString lastSpace;
    while (!failed()) {
        // Taken before readNext(), after which the offset is that of the token's end.
        const qint64 tokenStart = m_in->characterOffset();
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::Invalid)
            return;
        // Child elements are read through to their own end tags below, so an end tag met here is
        // the section's.
        if (token == QXmlStreamReader::EndElement) {
            finish(lastSpace);
            return;
        }
        if (m_in->isWhitespace()) {
            // Held back, since the entries around it may move or go: an entry gets m_entryIndent
            // instead, and the last run before the end tag goes to finish().
            lastSpace = withLineEnd(m_in->text(), m_plan.lineEnd);
            continue;
        }
        // Each entry written gets the first one's indent.
        if (token == QXmlStreamReader::StartElement && m_entryIndent.isEmpty())
            m_entryIndent = lastSpace.isEmpty() ? m_plan.lineEnd + u"    "_s : lastSpace;
        lastSpace.clear();
        if (token == QXmlStreamReader::StartElement && m_in->name() == u"entry") {
            readEntry(tokenStart);
            continue;
        }
        m_writtenKnown = false; // the section holds more than entries
        if (token == QXmlStreamReader::StartElement)
            copyElement(*m_in, *m_out, m_plan.lineEnd);
        else
            copyToken(*m_in, *m_out, m_plan.lineEnd);
    }
}

void KvtmlEntries::finish(QString lastSpace)
{
    // With no entry to copy the indent of, one level below the closing tag.
    if (m_entryIndent.isEmpty())
        m_entryIndent = (lastSpace.isEmpty() ? m_plan.lineEnd + u"  "_s : lastSpace) + u"  "_s;
    // No more entries will come, so the added and waiting rows that remain are written here,
    // before the closing white space.
    writeRowsUpTo(m_rows.count());
    // Two columns less than the entries: a line end and four spaces become a line end and two. At
    // least one character is left, so the end tag does not join the last entry.
    if (lastSpace.isEmpty())
        lastSpace = m_entryIndent.chopped(qMin<qsizetype>(2, m_entryIndent.size() - 1));
    m_out->writeCharacters(lastSpace);
    // Noted before the end tag is copied, since the content ends where that tag begins.
    m_written.contentEnd = m_out->device()->pos();
    // Kept as the reader gives white space, every line end "\n"; white space is ASCII.
    if (!m_written.entries.isEmpty())
        m_written.firstIndent = withLineEnd(m_entryIndent, u"\n").toLatin1();
    m_written.closingSpace = withLineEnd(lastSpace, u"\n").toLatin1();
    copyToken(*m_in, *m_out, m_plan.lineEnd);
}

void KvtmlEntries::readEntry(qint64 start)
{
    // The scan moves the reader on to the entry's end tag, so the loop in copy() goes on with what
    // follows the entry.
    const KvtmlEntryScan scan(*m_in, start, &m_offsets, m_plan.document.bytes);
    if (scan.layout) // else the reader has met an error
        copyEntry(*scan.layout, &scan);
}

void KvtmlEntries::copyEntry(const KvtmlEntryLayout &layout, const KvtmlEntryScan *scan)
{
    const QByteArrayView document(m_plan.document.bytes);
    // A stored layout that does not fit the bytes would slice outside them. The error goes to the
    // document's reader, where failed() sees it and the section stops.
    if (layout.start < 0 || layout.length < 0 || layout.start + layout.length > document.size()) {
        m_documentIn->raiseError(
            QCoreApplication::translate("KvtmlWriter", "The text could not be written."));
        return;
    }
    const QByteArrayView bytes = document.sliced(layout.start, layout.length);
    const auto found = m_plan.rowOf.constFind(layout.id);
    // An entry has one of three ends: a row holds it and place() takes it, no row holds it and it
    // was not deleted, so it stays where it stands, or it was deleted and neither it nor its
    // indent is written.
    if (found != m_plan.rowOf.cend()) {
        place(*found, entryOfRow(*found, bytes, layout, scan));
    } else if (!m_plan.isDeleted(layout.id)) {
        m_out->writeCharacters(m_entryIndent); // left out on reading: copied as it stands
        put({ bytes, {}, layout });
    }
}

void KvtmlEntries::place(qsizetype row, Written entry)
{
    // Added rows that come before this one go first. With document order A, B and rows B, A: A
    // belongs to row 1 while row 0 is still due, so it waits; B is then written as row 0, and the
    // last call below releases A.
    writeRowsUpTo(row);
    if (row != m_nextRow) {
        m_waiting.insert(row, std::move(entry)); // moved down: it waits for the rows before it
        return;
    }
    m_out->writeCharacters(m_entryIndent);
    put(entry);
    ++m_nextRow;
    // Rows added after this one are written at once, and so stand before a left-out entry that
    // follows it in the document.
    writeRowsUpTo(m_rows.count());
}

void KvtmlEntries::put(const Written &entry)
{
    // The offsets inside an entry's layout count from its own first byte, so only start has to be
    // set for the new place.
    const qint64 start = m_out->device()->pos();
    writeRaw(*m_out, entry.bytes());
    if (!entry.layout) {
        m_writtenKnown = false;
        return;
    }
    m_written.entries.append(*entry.layout);
    m_written.entries.last().start = start;
}

KvtmlEntries::Written KvtmlEntries::entryOfRow(qsizetype row, QByteArrayView bytes,
                                               const KvtmlEntryLayout &layout,
                                               const KvtmlEntryScan *scan)
{
    // The texts compared as their bytes where the layout has them, else as read.
    std::optional<KvtmlEntryScan> readAgain;
    // The cheapest way comes first: bytes against the row's text, then a reading of the entry, and
    // a rewrite only when a text differs or a grade cannot be spliced in.
    bool textsStay = true;
    for (int position = 0; position < 2 && textsStay; ++position) {
        const QStringView text = m_rows.text(row, m_plan.columnOf(position));
        const KvtmlEntryLayout::Translation &translation = layout.translations.at(position);
        if (translation.hasPlainText() && translation.textEnd <= bytes.size()) {
            textsStay = QAnyStringView::equal(
                QUtf8StringView(bytes.sliced(translation.textStart,
                                             translation.textEnd - translation.textStart)),
                text);
            continue;
        }
        // An entry placed by the stored layout has not been read yet. The reading is kept outside
        // the loop, so that one serves both positions; if it fails, the entry goes on to the
        // rewrite below.
        if (!scan) {
            readAgain = KvtmlEntryScan::ofBytes(bytes);
            if (!readAgain) {
                textsStay = false;
                break;
            }
            scan = &*readAgain;
        }
        // Compared after cleaning, so that a difference cleaning alone makes does not count as an
        // edit.
        textsStay = cleanedText(scan->firstTexts.at(position)) == text;
    }
    const std::array<std::optional<Grade>, 2> grades { answeredGrade(row, 0),
                                                       answeredGrade(row, 1) };
    // Unchanged: the result only refers to the document's bytes, so a waiting entry costs no copy.
    if (textsStay && !grades[0] && !grades[1])
        return { bytes, {}, layout };
    // Answered only: the new grades spliced into the entry's bytes.
    if (textsStay) {
        Written spliced;
        KvtmlEntryLayout splicedLayout;
        // When splice() returns false its result is dropped and the entry is rewritten like an
        // edited one.
        if (KvtmlGradeSplice::splice(bytes, layout, grades, spliced.made, splicedLayout)) {
            spliced.layout = splicedLayout;
            return spliced;
        }
    }
    // Edited: read a second time, from its own bytes, to be rewritten.
    QXmlStreamReader entry(partDocument(bytes));
    // Cut from its document, the entry may use prefixes declared further up, which namespace
    // processing would report as errors.
    entry.setNamespaceProcessing(false);
    // rewriteEntry() begins by copying the current token, so the reader must stand at the entry's
    // start tag.
    while (!entry.atEnd() && entry.readNext() != QXmlStreamReader::StartElement) { }
    Written edited = rewritten(entry, row);
    // This reader ends with the method, so its error is handed to the one failed() goes on
    // checking.
    if (entry.hasError())
        m_documentIn->raiseError(entry.errorString());
    return edited;
}

KvtmlEntries::Written KvtmlEntries::rewritten(QXmlStreamReader &in, qsizetype row)
{
    return made([this, &in, row](QXmlStreamWriter &out) {
        // The copying methods and failed() work on m_in, so it points to the entry's reader for
        // the time of the rewrite. It has to be set back, since that reader is gone once
        // entryOfRow() returns.
        m_in = &in;
        rewriteEntry(out, row);
        m_in = m_documentIn;
    });
}

KvtmlEntries::Written KvtmlEntries::newEntry(qsizetype row)
{
    return made([this, row](QXmlStreamWriter &out) { writeNewEntry(out, row); });
}

template<typename Write> KvtmlEntries::Written KvtmlEntries::made(Write write)
{
    // The inner block ends the writer and the buffer before the bytes are read again.
    Written entry;
    {
        QBuffer buffer(&entry.made);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter out(&buffer);
        write(out);
    }
    // Read once more, on its own, for the layout the next save copies it by.
    if (m_writtenKnown) {
        if (const std::optional<KvtmlEntryScan> scan = KvtmlEntryScan::ofBytes(entry.made))
            entry.layout = scan->layout;
    }
    return entry;
}

void KvtmlEntries::writeRowsUpTo(qsizetype limit)
{
    // Stops at the first kept row whose entry has not been met, as writing past it would break the
    // row order. place() and finish() call again when more may be ready.
    while (m_nextRow < limit && !failed()) {
        if (!m_plan.kept.at(m_nextRow)) {
            m_out->writeCharacters(m_entryIndent);
            put(newEntry(m_nextRow));
        } else if (const auto waiting = m_waiting.constFind(m_nextRow);
                   waiting != m_waiting.cend()) {
            m_out->writeCharacters(m_entryIndent);
            // Written before it is erased, since the iterator refers to the entry held in the
            // hash.
            put(*waiting);
            m_waiting.erase(waiting);
        } else {
            return; // its entry is still to come
        }
        ++m_nextRow;
    }
}

void KvtmlEntries::rewriteEntry(QXmlStreamWriter &out, qsizetype row)
{
    copyToken(*m_in, out, m_plan.lineEnd);
    int position = 0;
    while (!failed()) {
        const QXmlStreamReader::TokenType token = m_in->readNext();
        // Children are read through to their end tags below, so this end tag is the entry's own.
        if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid) {
            copyToken(*m_in, out, m_plan.lineEnd);
            return;
        }
        if (token != QXmlStreamReader::StartElement)
            copyToken(*m_in, out, m_plan.lineEnd);
        else if (m_in->name() == u"translation" && position < 2) {
            rewriteTranslation(out, m_rows.text(row, m_plan.columnOf(position)),
                               answeredGrade(row, position));
            ++position;
        } else {
            copyElement(*m_in, out, m_plan.lineEnd);
        }
    }
}

void KvtmlEntries::rewriteTranslation(QXmlStreamWriter &out, QStringView text,
                                      std::optional<Grade> grade)
{
    copyToken(*m_in, out, m_plan.lineEnd);
    bool textSeen = false;
    QString childIndent; // the space before the translation's first child
    QString space; // held until what follows it is known
    while (!failed()) {
        const QXmlStreamReader::TokenType token = m_in->readNext();
        if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid) {
            // A translation read without a text gets one here, unless the row's is empty too. A
            // grade not yet placed follows with the first child's indent, and the held white space
            // comes last: after a text indented by six spaces, the grade gets six and the end tag
            // keeps its four.
            if (!textSeen && !text.isEmpty())
                writeText(out, {}, text);
            if (grade) {
                out.writeCharacters(childIndent);
                KvtmlGrade::write(out, *grade, childIndent);
            }
            out.writeCharacters(space);
            copyToken(*m_in, out, m_plan.lineEnd);
            return;
        }
        if (m_in->isWhitespace()) {
            if (childIndent.isEmpty())
                childIndent = withLineEnd(m_in->text(), m_plan.lineEnd);
            space += withLineEnd(m_in->text(), m_plan.lineEnd);
            continue;
        }
        out.writeCharacters(space);
        space.clear();
        if (token != QXmlStreamReader::StartElement) {
            copyToken(*m_in, out, m_plan.lineEnd);
        } else if (m_in->name() == u"grade" && grade) {
            // The new grade takes the place of the first one read. Resetting it keeps it from
            // being added again at the end, and a further grade element is copied.
            m_in->skipCurrentElement();
            KvtmlGrade::write(out, *grade, childIndent);
            grade.reset();
        } else if (m_in->name() == u"text" && !textSeen) {
            // Copied aside first: a text that stays is written as it was, CDATA and all.
            textSeen = true;
            // Taken now, because copyElement() moves the reader past the start tag; a changed text
            // keeps the attributes of the old one.
            const QXmlStreamAttributes attributes = m_in->attributes();
            QByteArray copied;
            QString read;
            {
                QBuffer buffer(&copied);
                buffer.open(QIODevice::WriteOnly);
                QXmlStreamWriter copy(&buffer);
                copyElement(*m_in, copy, m_plan.lineEnd, &read);
            }
            if (cleanedText(read) == text)
                writeRaw(out, copied);
            else
                writeText(out, attributes, text);
        } else {
            copyElement(*m_in, out, m_plan.lineEnd);
        }
    }
}

std::optional<Grade> KvtmlEntries::answeredGrade(qsizetype row, int position) const
{
    const Progress::Translation translation = m_progress.translationOf(m_plan.columnOf(position));
    // Progress may hold no grades at all, so the row is checked against its size first. No value
    // means that the grade in the document stands.
    if (row >= m_progress.size() || !m_progress.wasAnswered(row, translation))
        return std::nullopt;
    return m_progress.grade(row, translation);
}

std::optional<Grade> KvtmlEntries::practisedGrade(qsizetype row, int position) const
{
    if (row >= m_progress.size())
        return std::nullopt;
    const Grade grade = m_progress.grade(row, m_progress.translationOf(m_plan.columnOf(position)));
    // A new entry has no grade in the document to keep, so a count above zero decides here,
    // whether or not the translation was answered since reading.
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
    // The caller has written the indent before the entry. Each level adds two spaces: with four
    // for the entry, a translation gets six and its text and grade eight.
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
