// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlentryscan.h"

#include "dictionary/formats/kvtmlxml.h"

#include <QAnyStringView>
#include <QUtf8StringView>

// Reads one entry, from the start tag the reader stands at to its end tag, and gathers its texts,
// details and grades along with the byte offsets of its parts. read() passes each token to
// startElement(), endElement() or characters(), which share the depth, the entry itself counting
// as 1, and the translation's position. Depth 2 is a child of the entry, 3 a child of a
// translation and 4 a field of a grade. Without offsets the contents are still read but no layout
// is made. The reader, offsets and bytes are let go at the end, so the result may outlive them.
KvtmlEntryScan::KvtmlEntryScan(QXmlStreamReader &in, qint64 startUnit, Utf8Offsets *offsets,
                               QByteArrayView bytes)
    : m_in(&in)
    , m_offsets(offsets)
    , m_bytes(bytes)
{
    if (m_offsets)
        m_entryByte = byteBefore(startUnit);
    const std::optional<qint32> id = entryId(m_in->attributes());
    m_layout.id = id.value_or(-1);
    read();
    m_in = nullptr;
    m_offsets = nullptr;
    m_bytes = {};
}

std::optional<KvtmlEntryScan> KvtmlEntryScan::ofBytes(QByteArrayView entry)
{
    if (!entry.startsWith("<entry"))
        return std::nullopt;
    const QByteArray document = partDocument(entry);
    QXmlStreamReader in(document);
    in.setNamespaceProcessing(false);
    qint64 start = 0;
    while (!in.atEnd()) {
        start = in.characterOffset();
        if (in.readNext() == QXmlStreamReader::StartElement)
            break;
    }
    if (in.tokenType() != QXmlStreamReader::StartElement || in.name() != u"entry")
        return std::nullopt;
    // Offsets are counted in the wrapped document, so the entry must start right after the prefix
    // and fill exactly its own bytes. If it does not, part of the bytes lies outside the entry and
    // the layout would miss it.
    Utf8Offsets offsets(document);
    std::optional<KvtmlEntryScan> scan(std::in_place, in, start, &offsets, document);
    if (!scan->layout || scan->layout->start != partDocumentPrefix()
        || scan->layout->length != entry.size())
        return std::nullopt;
    // The wrapping is gone for the caller, so the entry starts at 0.
    scan->layout->start = 0;
    return scan;
}

void KvtmlEntryScan::read()
{
    while (!m_in->atEnd()) {
        // Where the coming token begins; once it is read, characterOffset() gives its end.
        m_before = m_in->characterOffset();
        switch (m_in->readNext()) {
        case QXmlStreamReader::StartElement:
            ++m_depth;
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            if (--m_depth == 0) {
                if (m_offsets) {
                    m_layout.start = m_entryByte;
                    m_layout.length
                        = qint32(m_offsets->byteAt(m_in->characterOffset()) - m_entryByte);
                    // Set at the entry's end tag only, so an entry cut short by an error has no
                    // layout, which is how readEntry() can tell.
                    layout = m_layout;
                }
                return;
            }
            break;
        case QXmlStreamReader::Characters:
            characters();
            break;
        case QXmlStreamReader::Invalid:
            return;
        default: // comments and processing instructions
            // A comment directly in a translation counts as content, so contentEnd moves past it.
            if (m_depth == 2 && m_position >= 0 && m_position < 2 && m_offsets)
                m_layout.translations[m_position].contentEnd = byteAfter();
            break;
        }
    }
}

void KvtmlEntryScan::startElement()
{
    const QStringView name = m_in->name();
    if (m_depth == 2) {
        // A child other than a translation leaves no position, which keeps its contents out of the
        // translations' fields.
        m_position = -1;
        if (name == u"deactivated" && !m_sawDeactivated) {
            m_sawDeactivated = m_inDeactivated = true;
            m_text.clear();
        }
        if (name != u"translation")
            return;
        // Positions go on counting past 1, so later translations are recognised and passed over,
        // with holdsMore noting them.
        m_position = int(m_translations++);
        m_textElements = 0;
        holdsMore = holdsMore || m_translations > 2;
        if (m_position < 2 && m_offsets) {
            KvtmlEntryLayout::Translation &translation = m_layout.translations[m_position];
            translation.contentStart = translation.contentEnd = byteAfter();
        }
        return;
    }
    if (m_depth == 3 && m_position >= 0) {
        const bool kept = m_position < 2;
        if (name == u"text") {
            ++m_textElements;
            m_inText = kept;
            holdsMore = holdsMore || !kept;
            m_text.clear();
            if (kept && m_offsets) {
                KvtmlEntryLayout::Translation &translation = m_layout.translations[m_position];
                // A second text element takes the offsets back, since they stand for the only one;
                // endElement() then leaves them at -1.
                translation.textStart = m_textElements == 1 ? byteAfter() : -1;
                translation.textEnd = -1;
            }
        } else if (name == u"grade") {
            holdsMore = true;
            // Only the first grade is read. The fields of another one fall through to the last
            // branch below.
            if (kept && !grades[m_position]) {
                grades[m_position].emplace();
                m_inGrade = true;
                if (m_offsets)
                    m_layout.translations[m_position].gradeStart = byteBefore(m_before);
            }
        } else {
            holdsMore = true;
            if (kept)
                startDetail(name);
        }
        return;
    }
    if (m_inText)
        return; // markup inside the text is read with it
    if (m_inGrade) {
        if (m_depth == 4) {
            KvtmlGrade::Fields &fields = *grades[m_position];
            // A name not listed gives no field, and characters() then drops its text.
            m_gradeField = name == u"pregrade" ? &fields.preGrade
                : name == u"currentgrade"      ? &fields.currentGrade
                : name == u"count"             ? &fields.count
                : name == u"errorcount"        ? &fields.errorCount
                : name == u"date"              ? &fields.date
                : name == u"interval"          ? &fields.interval
                                               : nullptr;
            m_gradeText.clear();
        }
    } else if (m_depth >= 3) {
        holdsMore = true;
    }
}

// A translation's detail is kept as its first element of that name gives it.
void KvtmlEntryScan::startDetail(QStringView name)
{
    TranslationDetails &translation = details.at(m_position);
    QString *field = name == u"comment" ? &translation.comment
        : name == u"example"            ? &translation.example
        : name == u"paraphrase"         ? &translation.paraphrase
        : name == u"pronunciation"      ? &translation.pronunciation
        : name == u"image"              ? &translation.image
        : name == u"sound"              ? &translation.sound
                                        : nullptr;
    // A field already filled is kept, while an element that was empty leaves it open to a later
    // one of that name.
    m_detailField = field && field->isEmpty() ? field : nullptr;
}

void KvtmlEntryScan::endElement()
{
    // read() lowers the depth after this call, so 3 still means a child of a translation that is
    // ending.
    if (m_depth == 3 && m_detailField) {
        *m_detailField = cleanedText(m_detailField->trimmed());
        m_detailField = nullptr;
    }
    if (m_depth == 4 && m_inGrade && m_gradeField) {
        if (m_gradeField->isEmpty())
            *m_gradeField = m_gradeText;
        m_gradeField = nullptr;
    }
    if (m_depth == 2 && m_inDeactivated) {
        m_inDeactivated = false;
        deactivated = m_text == u"true";
    }
    if (m_depth != 3 || m_position < 0 || m_position >= 2)
        return;
    KvtmlEntryLayout::Translation *translation
        = m_offsets ? &m_layout.translations[m_position] : nullptr;
    if (m_inText) {
        m_inText = false;
        const QString cleaned = cleanedText(m_text);
        // The pair takes the first text that is not empty after cleaning, but a save changes the
        // first text element, so that one is also kept apart, uncleaned, for entryOfRow() to
        // compare.
        if (pairTexts[m_position].isEmpty())
            pairTexts[m_position] = cleaned;
        if (m_textElements == 1)
            firstTexts[m_position] = m_text;
        if (translation && translation->textStart >= 0) {
            translation->textEnd = byteBefore(m_before);
            // Kept only when its bytes are the text as it reads, no reference, CDATA or markup
            // in them: a save then compares them.
            const bool plain = cleaned == m_text && translation->textEnd >= translation->textStart
                && QAnyStringView::equal(QUtf8StringView(m_bytes.sliced(
                                             m_entryByte + translation->textStart,
                                             translation->textEnd - translation->textStart)),
                                         m_text);
            if (!plain)
                translation->textStart = translation->textEnd = -1;
        }
    } else if (m_inGrade) {
        m_inGrade = false;
        if (translation)
            translation->gradeEnd = byteAfter();
    }
    // Moves on with each child that ends, so white space before the translation's end tag stays
    // outside.
    if (translation)
        translation->contentEnd = byteAfter();
}

void KvtmlEntryScan::characters()
{
    // Appended, not assigned, as one text may come in several tokens, for example around CDATA or
    // markup.
    if (m_inText || m_inDeactivated) {
        m_text += m_in->text();
    } else if (m_detailField) {
        *m_detailField += m_in->text();
    } else if (m_inGrade) {
        if (m_gradeField)
            m_gradeText += m_in->text();
    } else if (m_depth == 2 && m_position >= 0 && m_position < 2 && m_offsets) {
        KvtmlEntryLayout::Translation &translation = m_layout.translations[m_position];
        if (!m_in->isWhitespace()) {
            translation.contentEnd = byteAfter();
        } else if (translation.indentStart < 0) {
            translation.indentStart = byteBefore(m_before);
            translation.indentEnd = byteBefore(m_in->characterOffset());
        }
    }
}

qint32 KvtmlEntryScan::byteBefore(qint64 unit) const
{
    // Counted from the entry's first byte, so the offsets stay true wherever the entry is written
    // next.
    return qint32(m_offsets->tagAt(unit) - m_entryByte);
}

qint32 KvtmlEntryScan::byteAfter() const
{
    // Holds for the token just read, as the reader then stands at its end.
    return qint32(m_offsets->byteAt(m_in->characterOffset()) - m_entryByte);
}
