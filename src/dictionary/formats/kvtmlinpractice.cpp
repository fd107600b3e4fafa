// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlinpractice.h"

#include "dictionary/formats/kvtmlxml.h"
#include "dictionary/formats/utf8offsets.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// As the reader allows: the file was read once through the same limit.
constexpr int entityExpansionLimit = 1024;

// Bytes from up to, but not including, to give way to the new ones. Both offsets count in the
// document as it was before any edit.
struct Edit
{
    qsizetype from = 0;
    qsizetype to = 0; // from == to: an insertion
    QByteArray bytes;
};

// Walks the lessons section, noting for each lesson where its <inpractice> lies, or where
// one would go.
class LessonWalk
{
public:
    LessonWalk(QXmlStreamReader &xml, Utf8Offsets &offsets)
        : m_xml(xml)
        , m_offsets(offsets)
    { }

    // One for each container, a parent before the containers nested in it, which is the numbering
    // that inPractice uses.
    struct Place
    {
        qsizetype from = -1; // the element read, or -1
        qsizetype to = -1;
        qsizetype after = -1; // where a new one goes
        QByteArray space; // the white space before it
    };
    QList<Place> places;

    // The reader is just past the section's start tag.
    void walk()
    {
        // container() and skip() both stop on the end tag of their element, so an end tag met here
        // is the section's own.
        while (next() != QXmlStreamReader::EndElement && !m_xml.atEnd()) {
            if (m_xml.isStartElement()) {
                if (m_xml.name() == u"container")
                    container();
                else
                    skip();
            }
        }
    }

private:
    QXmlStreamReader::TokenType next()
    {
        // Kept for tagAt(), which needs the offset from before a tag was read.
        m_before = m_xml.characterOffset();
        return m_xml.readNext();
    }

    void skip()
    {
        // The start tag has already been read, hence 1. The reader is left on the matching end
        // tag, so here() then gives the byte just after the element.
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = next();
            depth += token == QXmlStreamReader::StartElement;
            depth -= token == QXmlStreamReader::EndElement;
        }
    }

    qsizetype here() { return m_offsets.byteAt(m_xml.characterOffset()); }

    void container()
    {
        // An index and not a reference, because a nested container() appends to places and may
        // move its items.
        const qsizetype number = places.size();
        places.append(Place());
        // Holds for a lesson without a name: a new element then goes right after the start tag,
        // with the white space that stood before the first child.
        places[number].after = here();
        QByteArray space;
        bool first = true;
        while (next() != QXmlStreamReader::EndElement && !m_xml.atEnd()) {
            if (m_xml.isWhitespace()) {
                space = m_xml.text().toUtf8();
                if (first)
                    places[number].space = space;
                continue;
            }
            if (!m_xml.isStartElement())
                continue;
            first = false;
            const QStringView name = m_xml.name();
            if (name == u"container") {
                container();
            } else if (name == u"inpractice" && places.at(number).from < 0) {
                // Taken before skip(), whose calls to next() overwrite m_before.
                const qsizetype from = m_offsets.tagAt(m_before);
                skip();
                places[number].from = from;
                places[number].to = here();
            } else if (name == u"name") {
                skip();
                places[number].after = here();
                // The white space before the name is repeated before a new element, which lines
                // the two up.
                places[number].space = space;
            } else {
                skip();
            }
            // Otherwise a child with no white space before it would pass on that of an earlier
            // one.
            space.clear();
        }
    }

    QXmlStreamReader &m_xml;
    Utf8Offsets &m_offsets;
    qint64 m_before = 0;
};

} // namespace

QString KvtmlInPractice::write(KvtmlDocument &document, const QList<bool> &inPractice,
                               const QList<bool> &written)
{
    if (inPractice == written)
        return {};
    QBuffer buffer;
    buffer.setData(document.bytes);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&buffer);
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(entityExpansionLimit);
    Utf8Offsets offsets(document.bytes);
    LessonWalk walk(xml, offsets);
    // Edits are made at byte offsets, which are worked out from the reader's on the assumption of
    // UTF-8.
    if (!isUtf8Document(document.bytes))
        return tr("The lessons in practice can be written only into a file in UTF-8.");
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth == 2 && xml.name() == u"lessons") {
                walk.walk();
                // walk() has consumed the section's end tag, so the branch below does not see it;
                // uncorrected, later siblings would count as one level too deep.
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError())
        return xml.errorString();
    if (walk.places.size() != inPractice.size())
        return tr("The file's lessons are not the ones read.");

    QList<Edit> edits;
    for (qsizetype number = 0; number < walk.places.size(); ++number) {
        // A lesson past the end of written has no earlier value to match, so it gets its element
        // in any case.
        if (number < written.size() && inPractice.at(number) == written.at(number))
            continue;
        const LessonWalk::Place &place = walk.places.at(number);
        const QByteArray element = QByteArrayLiteral("<inpractice>")
            + (inPractice.at(number) ? "true" : "false") + QByteArrayLiteral("</inpractice>");
        if (place.from >= 0)
            edits.append({ place.from, place.to, element });
        else
            edits.append({ place.after, place.after, place.space + element });
    }
    // Places follow the start tags, but a parent's element may lie after a nested lesson's. The
    // copying below needs rising offsets, or a slice would get a negative length.
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.from < b.from; });
    QByteArray out;
    // The longest element, with "false", is 30 bytes; a deep indent may need more room, and the
    // array then grows.
    out.reserve(document.bytes.size() + 32 * edits.size());
    qsizetype copied = 0;
    for (const Edit &edit : std::as_const(edits)) {
        out.append(QByteArrayView(document.bytes).sliced(copied, edit.from - copied));
        out.append(edit.bytes);
        // Copying resumes after the replaced bytes: if an element from 100 to 129 is replaced,
        // bytes 0 to 99 come before the new one and byte 129 follows it.
        copied = edit.to;
    }
    out.append(QByteArrayView(document.bytes).sliced(copied));
    // The entries' places move when a lesson before them grew.
    if (!edits.isEmpty() && !document.layout.isNull()
        && edits.first().from < document.layout.contentEnd)
        document.layout = {};
    // Assigned only after the last return with an error, and after the layout test, which compares
    // offsets in the old bytes.
    document.bytes = std::move(out);
    return {};
}
