// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlwriter.h"

#include "dictionary/formats/importedfield.h"
#include "dictionary/formats/kvtmlgrade.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <new>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// As the reader allows: the file was read once through the same limit.
constexpr int entityExpansionLimit = 1024;

QString cleaned(QString text)
{
    text.truncate(cleanImportedField(text.data(), text.size()));
    return text;
}

// A row's text as XML 1.0 can hold it: control characters it has no place for are left out.
QString xmlText(QStringView text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += text.at(++i);
        } else if ((c.unicode() >= 0x20 || c == u'\t') && !c.isSurrogate() && c != u'\xFFFE'
                   && c != u'\xFFFF') {
            safe += c;
        }
    }
    return safe;
}

std::optional<qint32> entryId(const QXmlStreamAttributes &attributes)
{
    bool ok = false;
    const qint32 id = attributes.value(u"id"_s).toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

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

// Bytes another writer made, written into out where it stands.
void writeRaw(QXmlStreamWriter &out, QByteArrayView bytes)
{
    out.writeCharacters(QString()); // ends a start tag still open
    out.device()->write(bytes.data(), bytes.size());
}

// Maps the reader's offsets, in UTF-16 units of the text it decoded (a byte-order mark not
// counted), onto the bytes of valid UTF-8, going forward only.
class Utf8Offsets
{
public:
    explicit Utf8Offsets(QByteArrayView bytes)
        : m_bytes(bytes)
        , m_byte(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0)
    { }

    qsizetype byteAt(qint64 unit)
    {
        while (m_unit < unit && m_byte < m_bytes.size()) {
            const uchar lead = uchar(m_bytes.at(m_byte));
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            m_byte += length;
            m_unit += length == 4 ? 2 : 1; // beyond the BMP, a surrogate pair
        }
        return qMin(m_byte, m_bytes.size());
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_byte;
    qint64 m_unit = 0;
};

class KvtmlRewrite
{
public:
    KvtmlRewrite(const KvtmlDocument &document, const PairRows &rows, const Progress &progress)
        : m_document(document)
        , m_rows(rows)
        , m_progress(progress.size() == rows.count() ? progress : Progress())
    {
        m_input.setData(document.bytes);
        m_input.open(QIODevice::ReadOnly);
        m_documentIn.setDevice(&m_input);
        m_documentIn.setNamespaceProcessing(false);
        m_documentIn.setEntityExpansionLimit(entityExpansionLimit);
        m_outBytes.reserve(document.bytes.size() + document.bytes.size() / 8 + 4096);
        m_output.setBuffer(&m_outBytes);
        m_output.open(QIODevice::WriteOnly);
        m_out.setDevice(&m_output);
        assignEntries();
    }

    KvtmlSaved run()
    {
        KvtmlSaved saved;
        copyDocument();
        if (m_in->hasError() || m_out.hasError()) {
            saved.error = m_in->hasError() ? m_in->errorString()
                                           : KvtmlWriter::tr("The text could not be written.");
            return saved;
        }
        m_output.close();
        saved.document.bytes = std::move(m_outBytes);
        saved.document.pairEntries = m_rowEntries;
        saved.document.shownEntries = m_rowEntries;
        std::sort(saved.document.shownEntries.begin(), saved.document.shownEntries.end());
        saved.document.nextEntry = m_nextEntry;
        saved.document.swapped = m_document.swapped;
        return saved;
    }

private:
    // Each row keeps its entry, if the file holds it and no earlier row claimed it; the others
    // get new ids.
    void assignEntries()
    {
        m_nextEntry = m_document.nextEntry;
        m_rowEntries.reserve(m_rows.count());
        m_kept.reserve(m_rows.count());
        m_rowOf.reserve(m_rows.count());
        for (qsizetype row = 0; row < m_rows.count(); ++row) {
            const qint32 entry = m_rows.row(row).entry;
            const bool kept = entry >= 0 && isShown(entry) && !m_rowOf.contains(entry);
            if (kept)
                m_rowOf.insert(entry, row);
            m_rowEntries.append(kept ? entry : m_nextEntry++);
            m_kept.append(kept);
        }
    }

    bool isShown(qint32 entry) const
    {
        return std::binary_search(m_document.shownEntries.cbegin(), m_document.shownEntries.cend(),
                                  entry);
    }

    // Shown when read and in no row now: the user deleted it.
    bool isDeleted(qint32 entry) const { return isShown(entry) && !m_rowOf.contains(entry); }

    bool refersToDeleted() const
    {
        const std::optional<qint32> id = entryId(m_in->attributes());
        return id && isDeleted(*id);
    }

    bool failed() const { return m_in->hasError() || m_documentIn.hasError() || m_out.hasError(); }

    void copyDocument()
    {
        qsizetype depth = 0;
        while (!m_in->atEnd() && !failed()) {
            const QXmlStreamReader::TokenType token = m_in->readNext();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                break;
            if (depth == 0 && token == QXmlStreamReader::Characters)
                continue; // the prolog's line breaks are written below, one after each part
            if (token == QXmlStreamReader::StartElement && depth == 1) {
                const QStringView name = m_in->name();
                if (name == u"entries") {
                    copyEntries();
                    continue;
                }
                if (name == u"lessons") {
                    copyLessons();
                    continue;
                }
                if (name == u"wordtypes" || name == u"leitnerboxes" || name == u"synonym"
                    || name == u"antonym" || name == u"falsefriends") {
                    copyPruned(m_out);
                    continue;
                }
            }
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            if (token == QXmlStreamReader::DTD)
                m_out.writeDTD(m_in->text().trimmed().toString()); // with no line break before
            else
                m_out.writeCurrentToken(*m_in);
            // KDE's reader wants the DOCTYPE on the second line.
            if (depth == 0 && token != QXmlStreamReader::StartElement)
                m_out.writeCharacters(u"\n"_s);
        }
    }

    // Copies the current element and all it holds; text, when not null, gets the characters.
    void copyElement(QXmlStreamWriter &out, QString *text = nullptr)
    {
        qsizetype depth = 0;
        do {
            const QXmlStreamReader::TokenType token = m_in->tokenType();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::Characters && text)
                *text += m_in->text();
            out.writeCurrentToken(*m_in);
            if (depth == 0)
                return;
            m_in->readNext();
        } while (!failed() && !m_in->atEnd());
    }

    // The entries in the rows' order; those left out on reading keep their place among them.
    void copyEntries()
    {
        m_out.writeCurrentToken(*m_in);
        // An entry that stays as it was is copied as the bytes it was read from, in a fraction
        // of the time writing it token by token takes. The reader's offsets count the text's
        // UTF-16 units, which map onto the bytes of valid UTF-8.
        const QStringView encoding = m_documentIn.documentEncoding();
        m_copyBytes = (encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
            && QByteArrayView(m_document.bytes).isValidUtf8();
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
                m_out.writeCharacters(lastSpace);
                m_out.writeCurrentToken(*m_in);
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
                copyElement(m_out);
            else
                m_out.writeCurrentToken(*m_in);
        }
    }

    // start: the reader's offset where the entry's start tag begins.
    void copyEntry(qint64 start)
    {
        const std::optional<qint32> id = entryId(m_in->attributes());
        const auto found = id ? m_rowOf.constFind(*id) : m_rowOf.cend();
        if (found == m_rowOf.cend()) {
            if (id && isDeleted(*id)) {
                m_in->skipCurrentElement();
                return;
            }
            // Left out on reading: copied as it stands.
            writeIndent(m_out);
            if (m_copyBytes) {
                m_in->skipCurrentElement();
                writeRaw(m_out, readBytes(start));
            } else {
                copyElement(m_out);
            }
            return;
        }
        const qsizetype row = *found;
        writeRowsUpTo(row);
        if (row == m_nextRow) {
            writeIndent(m_out);
            writeEntry(m_out, row, start);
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

    // The entry as the row has it, its bytes copied when its texts are the row's.
    void writeEntry(QXmlStreamWriter &out, qsizetype row, qint64 start)
    {
        if (!m_copyBytes) {
            rewriteEntry(out, row);
            return;
        }
        const std::array<QString, 2> texts = readEntryTexts();
        const QByteArrayView bytes = readBytes(start);
        if (cleaned(texts[0]) == m_rows.text(row, columnOf(0))
            && cleaned(texts[1]) == m_rows.text(row, columnOf(1)) && !answeredGrade(row, 0)
            && !answeredGrade(row, 1)) {
            writeRaw(out, bytes);
            return;
        }
        // Edited or answered: read a second time, from its own bytes, to be rewritten.
        QXmlStreamReader entry(bytes.toByteArray());
        entry.setNamespaceProcessing(false);
        while (!entry.atEnd() && entry.readNext() != QXmlStreamReader::StartElement) { }
        m_in = &entry;
        rewriteEntry(out, row);
        m_in = &m_documentIn;
        if (entry.hasError())
            m_documentIn.raiseError(entry.errorString());
    }

    // Reads to the end of the entry; the texts of its first two translations, as rewriteEntry
    // takes them.
    std::array<QString, 2> readEntryTexts()
    {
        std::array<QString, 2> texts;
        std::array<bool, 2> seen {};
        int position = -1;
        qsizetype depth = 1;
        while (depth > 0 && !failed()) {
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
        }
        return texts;
    }

    // The bytes from start to where the reader is, which must lie past every offset asked
    // for before.
    QByteArrayView readBytes(qint64 start)
    {
        const QByteArrayView bytes(m_document.bytes);
        qsizetype from = m_offsets.byteAt(start);
        // Reading the text before a tag takes the tag's '<' with it.
        if (from > 0 && from < bytes.size() && bytes.at(from) != '<' && bytes.at(from - 1) == '<')
            --from;
        const qsizetype to = m_offsets.byteAt(m_in->characterOffset());
        return bytes.sliced(from, to - from);
    }

    // Writes the rows from the next one on that need no entry still to come: added ones and
    // ones that waited, stopping at limit.
    void writeRowsUpTo(qsizetype limit)
    {
        while (m_nextRow < limit && !failed()) {
            if (!m_kept.at(m_nextRow)) {
                writeIndent(m_out);
                writeNewEntry(m_out, m_nextRow);
            } else if (const auto waiting = m_waiting.constFind(m_nextRow);
                       waiting != m_waiting.cend()) {
                writeIndent(m_out);
                writeRaw(m_out, *waiting);
                m_waiting.erase(waiting);
            } else {
                return; // its entry is still to come
            }
            ++m_nextRow;
        }
    }

    void writeIndent(QXmlStreamWriter &out) const { out.writeCharacters(m_entryIndent); }

    // The column of the row that translation position holds.
    int columnOf(int position) const { return m_document.swapped ? 1 - position : position; }

    // Copies an entry, its first two translations' texts replaced by the row's where they differ.
    void rewriteEntry(QXmlStreamWriter &out, qsizetype row)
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
                rewriteTranslation(out, m_rows.text(row, columnOf(position)),
                                   answeredGrade(row, position));
                ++position;
            } else
                copyElement(out);
        }
    }

    // The translation's text becomes text unless it reads as text already, and its grade grade,
    // when given, in place of the one read or after its other elements. The rest is copied.
    void rewriteTranslation(QXmlStreamWriter &out, QStringView text, std::optional<Grade> grade)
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
                    copyElement(copy, &read);
                }
                if (cleaned(read) == text)
                    writeRaw(out, copied);
                else
                    writeText(out, attributes, text);
            } else {
                copyElement(out);
            }
        }
    }

    // The grade to write over the one read: only a translation answered since has one.
    std::optional<Grade> answeredGrade(qsizetype row, int position) const
    {
        const Progress::Translation translation = m_progress.translationOf(columnOf(position));
        if (!m_progress.isKept() || !m_progress.wasAnswered(row, translation))
            return std::nullopt;
        return m_progress.grade(row, translation);
    }

    // A new entry's grade, written as Parley writes it: only for a translation practised.
    std::optional<Grade> practisedGrade(qsizetype row, int position) const
    {
        if (!m_progress.isKept())
            return std::nullopt;
        const Grade grade = m_progress.grade(row, m_progress.translationOf(columnOf(position)));
        return grade.count > 0 ? std::optional<Grade>(grade) : std::nullopt;
    }

    static void writeText(QXmlStreamWriter &out, const QXmlStreamAttributes &attributes,
                          QStringView text)
    {
        out.writeStartElement(u"text"_s);
        out.writeAttributes(attributes);
        out.writeCharacters(xmlText(text));
        out.writeEndElement();
    }

    void writeNewEntry(QXmlStreamWriter &out, qsizetype row)
    {
        const QString indent = m_entryIndent;
        out.writeStartElement(u"entry"_s);
        out.writeAttribute(u"id"_s, QString::number(m_rowEntries.at(row)));
        for (int position = 0; position < 2; ++position) {
            out.writeCharacters(indent + u"  "_s);
            out.writeStartElement(u"translation"_s);
            out.writeAttribute(u"id"_s, QString::number(position));
            out.writeCharacters(indent + u"    "_s);
            out.writeTextElement(u"text"_s, xmlText(m_rows.text(row, columnOf(position))));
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

    // Copies the current element, leaving out every reference to a deleted entry and every
    // pair (synonyms, antonyms, false friends) that held one. Returns whether it left one out.
    bool copyPruned(QXmlStreamWriter &out)
    {
        noteLessonStart();
        out.writeCurrentToken(*m_in);
        PendingSpace space;
        QString childIndent; // what stands before the first child
        bool prunedAny = false;
        while (!failed()) {
            const QXmlStreamReader::TokenType token = m_in->readNext();
            if (token == QXmlStreamReader::Invalid)
                return prunedAny;
            if (m_in->isWhitespace()) {
                space.hold(m_in->text());
                if (childIndent.isEmpty())
                    childIndent = m_in->text().toString();
                continue;
            }
            if (token == QXmlStreamReader::EndElement) {
                writeLessonAdditions(out, childIndent);
                space.writeTo(out);
                out.writeCurrentToken(*m_in);
                noteLessonEnd();
                return prunedAny;
            }
            if (token != QXmlStreamReader::StartElement) {
                space.writeTo(out);
                out.writeCurrentToken(*m_in);
            } else if (m_in->name() == u"entry" && refersToDeleted()) {
                m_in->skipCurrentElement();
                space.drop();
                prunedAny = true;
            } else if (m_in->name() == u"pair") {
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
            } else {
                noteLessonEntry();
                space.writeTo(out);
                prunedAny = copyPruned(out) || prunedAny;
            }
        }
        return prunedAny;
    }

    // The lessons twice: once pruned into a buffer, noting which lesson holds each entry, then
    // from there with the added entries put into the lesson of the row above them.
    void copyLessons()
    {
        QByteArray pruned;
        {
            QBuffer buffer(&pruned);
            buffer.open(QIODevice::WriteOnly);
            QXmlStreamWriter out(&buffer);
            m_noting = true;
            copyPruned(out);
            m_noting = false;
            m_lessonCount = m_lessonsStarted;
        }
        placeAddedEntries();
        QBuffer input(&pruned);
        input.open(QIODevice::ReadOnly);
        QXmlStreamReader in(&input);
        in.setNamespaceProcessing(false);
        // The pruned lessons are read in place of the document for a while.
        m_in = &in;
        while (!in.atEnd() && in.readNext() != QXmlStreamReader::StartElement) { }
        m_adding = true;
        m_lessonsStarted = 0;
        m_lesson = -1;
        m_openLessons.clear();
        copyPruned(m_out);
        m_adding = false;
        m_in = &m_documentIn;
        if (in.hasError())
            m_documentIn.raiseError(in.errorString());
    }

    void placeAddedEntries()
    {
        qint32 lesson = m_lessonCount > 0 ? 0 : -1;
        for (qsizetype row = 0; row < m_rows.count(); ++row) {
            if (m_kept.at(row))
                lesson = m_lessonOf.value(m_rowEntries.at(row), lesson);
            else if (lesson >= 0)
                m_added[lesson].append(m_rowEntries.at(row));
        }
    }

    // Lessons are containers, numbered in the order they start; an entry belongs to the one
    // that holds it directly.
    void noteLessonStart()
    {
        if ((!m_noting && !m_adding) || m_in->name() != u"container")
            return;
        m_lesson = m_lessonsStarted++;
        m_openLessons.append(m_lesson);
    }
    void noteLessonEnd()
    {
        if ((!m_noting && !m_adding) || m_in->name() != u"container")
            return;
        m_openLessons.removeLast();
        m_lesson = m_openLessons.isEmpty() ? -1 : m_openLessons.last();
    }
    void noteLessonEntry()
    {
        if (!m_noting || m_in->name() != u"entry" || m_lesson < 0)
            return;
        if (const std::optional<qint32> id = entryId(m_in->attributes()))
            m_lessonOf.insert(*id, m_lesson);
    }
    void writeLessonAdditions(QXmlStreamWriter &out, const QString &indent)
    {
        if (!m_adding || m_in->name() != u"container" || m_lesson < 0)
            return;
        for (const qint32 entry : m_added.value(m_lesson)) {
            out.writeCharacters(indent.isEmpty() ? u"\n"_s : indent);
            out.writeEmptyElement(u"entry"_s);
            out.writeAttribute(u"id"_s, QString::number(entry));
        }
    }

    const KvtmlDocument &m_document;
    const PairRows &m_rows;
    const Progress m_progress; // a grade for each row, or none
    QBuffer m_input;
    QXmlStreamReader m_documentIn;
    QXmlStreamReader *m_in = &m_documentIn; // the document, or the lessons read a second time
    QByteArray m_outBytes;
    QBuffer m_output;
    QXmlStreamWriter m_out;

    QHash<qint32, qsizetype> m_rowOf; // the row of each entry kept
    QList<qint32> m_rowEntries; // the entry of each row in the file written
    QList<bool> m_kept; // whether a row's entry is one of the file's
    qint32 m_nextEntry = 0;
    qsizetype m_nextRow = 0; // the first row whose entry is not written yet
    QHash<qsizetype, QByteArray> m_waiting; // entries met before their row, by row
    QString m_entryIndent; // what stands before the first entry
    bool m_copyBytes = false; // entries that stay are copied as the bytes they were read from
    Utf8Offsets m_offsets { m_document.bytes };

    bool m_noting = false; // reading the lessons the first time
    bool m_adding = false; // the second time
    QList<qint32> m_openLessons;
    qint32 m_lesson = -1; // the innermost lesson open
    qint32 m_lessonsStarted = 0;
    qint32 m_lessonCount = 0;
    QHash<qint32, qint32> m_lessonOf; // the lesson of each entry in one
    QHash<qint32, QList<qint32>> m_added; // the entries added to each lesson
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
        out.writeTextElement(u"name"_s, xmlText(names[side]));
        out.writeTextElement(u"locale"_s, xmlText(locales[side]));
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeStartElement(u"entries"_s);
    out.writeCharacters(u"\n  "_s);
    out.writeEndElement();
    out.writeEndDocument();
    return bytes;
}

} // namespace

KvtmlSaved KvtmlWriter::write(const KvtmlDocument &document, const PairRows &rows,
                              const Progress &progress)
{
    try {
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
    KvtmlDocument blank;
    blank.bytes = blankDocument(languages);
    return write(blank, rows, progress);
}
