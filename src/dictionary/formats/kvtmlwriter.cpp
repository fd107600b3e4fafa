// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlwriter.h"

#include "dictionary/formats/kvtmlentries.h"
#include "dictionary/formats/kvtmlreferences.h"
#include "dictionary/formats/kvtmlsaveplan.h"
#include "dictionary/formats/kvtmlxml.h"
#include "dictionary/formats/utf8offsets.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <new>

namespace {

using namespace Qt::StringLiterals;

// The document streamed from its reader to a writer, its entries and the sections that refer to
// them handed to those who rewrite them.
class KvtmlRewrite
{
public:
    // The document has to outlive the rewrite, as the plan keeps a reference to it.
    KvtmlRewrite(const KvtmlDocument &document, const PairRows &rows, const Progress &progress)
        : m_plan(document, rows)
        , m_entries(m_plan, rows, progress)
        , m_references(m_plan)
    {
        m_input.setData(readFrom(document));
        m_input.open(QIODevice::ReadOnly);
        m_in.setDevice(&m_input);
        // Names are compared as written, prefix included, and a prefix that is declared nowhere
        // does not stop the save.
        m_in.setNamespaceProcessing(false);
        m_in.setEntityExpansionLimit(kvtmlEntityExpansionLimit);
        // Leaves room to grow by an eighth and 4096 bytes before the buffer has to move: a
        // document of 800,000 bytes reserves 904,096.
        m_outBytes.reserve(document.bytes.size() + document.bytes.size() / 8 + 4096);
        m_output.setBuffer(&m_outBytes);
        m_output.open(QIODevice::WriteOnly);
        m_out.setDevice(&m_output);
    }

    KvtmlSaved run()
    {
        KvtmlSaved saved;
        copyDocument();
        if (m_in.hasError() || m_out.hasError()) {
            saved.error = m_in.hasError() ? m_in.errorString()
                                          : KvtmlWriter::tr("The text could not be written.");
            return saved;
        }
        m_output.close();
        saved.document.bytes = std::move(m_outBytes);
        saved.document.pairEntries = m_plan.rowEntries;
        // KvtmlSavePlan::isShown searches these by halves, so they are sorted, while pairEntries
        // keeps the order of the rows. With both, the result can serve as the document of the next
        // save.
        saved.document.shownEntries = m_plan.rowEntries;
        std::sort(saved.document.shownEntries.begin(), saved.document.shownEntries.end());
        saved.document.nextEntry = m_plan.nextEntry;
        saved.document.swapped = m_plan.document.swapped;
        saved.document.layout = m_entries.written();
        return saved;
    }

private:
    // With the entries' layout known, the document is read without them: they are copied
    // from their bytes.
    static QByteArray readFrom(const KvtmlDocument &document)
    {
        const KvtmlEntriesLayout &layout = document.layout;
        // Without a layout the whole document is streamed, entries included. With one whose
        // content runs from 100 to 900 in 1000 bytes, the rest is the first 100 and the last 100;
        // copyDocument still has to meet the entries tag in it.
        if (layout.isNull())
            return document.bytes;
        const QByteArrayView bytes(document.bytes);
        if (layout.contentEnd < layout.contentStart || layout.contentEnd > bytes.size())
            return {}; // no document: the save fails and the file stays
        QByteArray rest;
        rest.reserve(bytes.size() - (layout.contentEnd - layout.contentStart));
        rest.append(bytes.first(layout.contentStart));
        rest.append(bytes.sliced(layout.contentEnd));
        return rest;
    }

    static bool refersToEntries(QStringView section)
    {
        return section == u"lessons" || section == u"wordtypes" || section == u"leitnerboxes"
            || section == u"synonym" || section == u"antonym" || section == u"falsefriends";
    }

    // The document's bytes as they are, but for the entries and, where entries were added,
    // deleted or moved, the sections that refer to them, which go through the writer.
    void copyDocument()
    {
        // Offsets below count in this text, which may lack the entries, and not in document.bytes.
        const QByteArray &read = m_input.data();
        Utf8Offsets offsets(read);
        qsizetype copied = 0; // the bytes of read written so far
        qsizetype depth = 0;
        while (!m_in.atEnd() && !m_in.hasError() && !m_out.hasError()) {
            // The end of the last token is where the next one starts. The reader counts characters
            // and the copy counts bytes, so offsets converts: after one é the two differ by one.
            const qint64 before = m_in.characterOffset();
            const QXmlStreamReader::TokenType token = m_in.readNext();
            if (token == QXmlStreamReader::Invalid)
                return;
            if (token == QXmlStreamReader::EndElement)
                --depth;
            // Start tags alone are counted here, as the test stops before ++depth otherwise. The
            // root is at 1 and its sections at 2, so an element of the same name deeper down is
            // left as it is.
            if (token != QXmlStreamReader::StartElement || ++depth != 2)
                continue;
            const QStringView name = m_in.name();
            const bool entries = name == u"entries";
            if (!entries && !(refersToEntries(name) && m_plan.changesReferences))
                continue;
            const qsizetype start = offsets.tagAt(before);
            // Written to the device directly, between what m_out writes, so these bytes are not
            // escaped again.
            m_output.write(read.constData() + copied, start - copied);
            if (entries)
                m_entries.copy(m_in, m_out);
            else
                m_references.copy(m_in, m_out);
            // The copy has to leave the reader on the section's end tag: copying goes on behind
            // it, and since this loop does not see that tag, depth is lowered here.
            copied = offsets.byteAt(m_in.characterOffset());
            --depth;
        }
        if (!m_in.hasError())
            m_output.write(read.constData() + copied, read.size() - copied);
    }

    // Declared before the two that are built with it, as members are initialized in this order.
    KvtmlSavePlan m_plan;
    KvtmlEntries m_entries;
    KvtmlReferences m_references;
    QBuffer m_input;
    QXmlStreamReader m_in;
    QByteArray m_outBytes;
    QBuffer m_output;
    QXmlStreamWriter m_out;
};

QByteArray blankDocument(const KvtmlLanguages &languages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter out(&buffer);
    out.setAutoFormatting(true);
    out.setAutoFormattingIndent(2);
    out.writeStartDocument();
    out.writeDTD(
        u"<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"_s);
    out.writeStartElement(u"kvtml"_s);
    out.writeAttribute(u"version"_s, u"2.0"_s);
    out.writeStartElement(u"information"_s);
    out.writeTextElement(u"generator"_s, u"Glosso"_s);
    out.writeEndElement();
    out.writeStartElement(u"identifiers"_s);
    const QString names[] = { languages.questionName, languages.answerName };
    const QString locales[] = { languages.questionLocale, languages.answerLocale };
    for (int side = 0; side < 2; ++side) {
        out.writeStartElement(u"identifier"_s);
        out.writeAttribute(u"id"_s, QString::number(side));
        // xmlText takes out characters XML forbids, so that a name holding one still gives a
        // document that can be read back.
        out.writeTextElement(u"name"_s, xmlText(names[side]));
        out.writeTextElement(u"locale"_s, xmlText(locales[side]));
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeStartElement(u"entries"_s);
    // Two spaces bring the end tag in line with its start tag, one level deep at an indent of 2.
    out.writeCharacters(u"\n  "_s);
    out.writeEndElement();
    out.writeEndDocument();
    return bytes;
}

} // namespace

KvtmlSaved KvtmlWriter::write(const KvtmlDocument &document, const PairRows &rows,
                              const Progress &progress)
{
    // Grades that cannot be placed are not dropped for a file that looks saved.
    if (progress.isKept() && !rows.holdsPairs(progress.size())) {
        KvtmlSaved saved;
        saved.error = tr("Its grades do not fit its pairs.");
        return saved;
    }
    try {
        // The reader keeps every document as UTF-8; one made elsewhere is put in UTF-8 first.
        if (!isUtf8Document(document.bytes)) {
            KvtmlDocument utf8 = document;
            utf8.bytes = utf8Document(document.bytes);
            // The layout's offsets count in the old bytes, so it is dropped and the entries are
            // read from the document.
            utf8.layout = {};
            if (utf8.bytes.isNull()) {
                KvtmlSaved saved;
                saved.error = tr("Its encoding is none Glosso can write.");
                return saved;
            }
            return KvtmlRewrite(utf8, rows, progress).run();
        }
        return KvtmlRewrite(document, rows, progress).run();
    } catch (const std::bad_alloc &) {
        KvtmlSaved saved;
        saved.error = tr("There is not enough memory to write it.");
        return saved;
    }
}

KvtmlSaved KvtmlWriter::writeNew(const KvtmlLanguages &languages, const PairRows &rows,
                                 const Progress &progress)
{
    // The blank document shows no entries, so each row gets a new id, even one that carries an
    // entry from elsewhere, and the usual path puts the rows into the empty entries element.
    KvtmlDocument blank;
    blank.bytes = blankDocument(languages);
    return write(blank, rows, progress);
}
