// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/delimitedtext.h"

#include "dictionary/formats/importedfield.h"

#include <algorithm>

namespace {

// One field as it stands in the text, quotes included.
struct FieldSpan
{
    qsizetype begin = 0;
    qsizetype end = 0;
    bool quoted = false;
};

// A record: the fields it keeps and how many it has.
struct Record
{
    FieldSpan kept[2];
    qsizetype keptCount = 0;
    qsizetype fieldCount = 0;
};

// Walks the records of a text, one record at a time.
class RecordReader
{
public:
    RecordReader(QStringView text, const DelimitedSyntax &syntax)
        : m_text(text)
        , m_syntax(syntax)
    { }

    // The next record; false at the end of the text or at a quote that never closes.
    bool next(Record &record)
    {
        while (m_pos < m_text.size()) {
            const char16_t c = m_text.at(m_pos).unicode();
            if (c == u'\r' || c == u'\n') {
                skipLineEnd(); // an empty line is no record
                continue;
            }
            if (c == u'#' && m_syntax.comments) {
                while (m_pos < m_text.size() && !isLineEnd(m_text.at(m_pos).unicode()))
                    ++m_pos;
                continue;
            }
            if (!readRecord(record))
                return false;
            if (!isBlankLine(record))
                return true;
        }
        return false;
    }

    qsizetype unclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    static bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

    void skipLineEnd()
    {
        if (m_text.at(m_pos) == u'\r' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    // A line of nothing but spaces is no record either.
    bool isBlankLine(const Record &record) const
    {
        if (record.fieldCount != 1 || record.keptCount != 1 || record.kept[0].quoted)
            return false;
        const FieldSpan &field = record.kept[0];
        return m_text.sliced(field.begin, field.end - field.begin).trimmed().isEmpty();
    }

    bool skipped(qsizetype column) const { return m_syntax.skippedColumns.contains(column); }

    bool readRecord(Record &record)
    {
        record = Record();
        const qsizetype size = m_text.size();
        const QChar *const data = m_text.data();
        const char16_t separator = m_syntax.separator;
        for (;;) {
            FieldSpan field { m_pos, m_pos, false };
            if (m_syntax.quoting && m_pos < size && data[m_pos] == u'"') {
                field.quoted = true;
                if (!skipQuoted())
                    return false;
            }
            // The hot loop: a local position, and one test for every character above CR.
            qsizetype pos = m_pos;
            while (pos < size) {
                const char16_t c = data[pos].unicode();
                if (c == separator || (c <= u'\r' && isLineEnd(c)))
                    break;
                ++pos;
            }
            m_pos = pos;
            field.end = m_pos;
            ++record.fieldCount;
            if (record.keptCount < 2 && !skipped(record.fieldCount))
                record.kept[record.keptCount++] = field;
            if (m_pos >= size)
                return true;
            if (data[m_pos] != separator) {
                skipLineEnd();
                return true;
            }
            ++m_pos;
        }
    }

    // Past a quoted part, from its opening quote to just after its closing one.
    bool skipQuoted()
    {
        const qsizetype openedOn = m_line;
        const qsizetype size = m_text.size();
        ++m_pos;
        while (m_pos < size) {
            const char16_t c = m_text.at(m_pos).unicode();
            if (c == u'"') {
                if (m_pos + 1 < size && m_text.at(m_pos + 1) == u'"') {
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return true;
            }
            if (isLineEnd(c))
                skipLineEnd();
            else
                ++m_pos;
        }
        m_unclosedQuoteLine = openedOn;
        return false;
    }

    QStringView m_text;
    const DelimitedSyntax &m_syntax;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_unclosedQuoteLine = 0;
};

// Copies a field to out, which is never after its start, without its quotes; returns the
// size written.
qsizetype unquote(const QChar *from, qsizetype size, bool quoted, QChar *out)
{
    if (!quoted) {
        if (out != from)
            std::copy(from, from + size, out);
        return size;
    }
    qsizetype written = 0;
    bool inQuotes = true;
    for (qsizetype i = 1; i < size; ++i) {
        if (inQuotes && from[i] == u'"') {
            if (i + 1 < size && from[i + 1] == u'"')
                ++i;
            else {
                inQuotes = false;
                continue;
            }
        }
        out[written++] = from[i];
    }
    return written;
}

} // namespace

DelimitedShape delimitedShape(QStringView text, const DelimitedSyntax &syntax)
{
    DelimitedShape shape;
    RecordReader reader(text, syntax);
    Record record;
    while (reader.next(record)) {
        if (record.fieldCount >= 2)
            ++shape.pairedRecords;
    }
    shape.unclosedQuoteLine = reader.unclosedQuoteLine();
    return shape;
}

bool splitsEveryRecordAlike(QStringView text, const DelimitedSyntax &syntax)
{
    RecordReader reader(text, syntax);
    Record record;
    qsizetype count = 0;
    while (reader.next(record)) {
        if (count == 0)
            count = record.fieldCount;
        if (record.fieldCount != count || count < 2)
            return false;
    }
    return count >= 2 && reader.unclosedQuoteLine() == 0;
}

DelimitedPairs delimitedPairs(QString text, const DelimitedSyntax &syntax)
{
    DelimitedPairs pairs;
    QChar *const data = text.data(); // detaches: the text is written over
    RecordReader reader(text, syntax);
    Record record;
    qsizetype out = 0;
    // Where each line starts, as the list keeps them; known here, so the text is not split again.
    QList<qsizetype> starts;
    starts.append(0);
    while (reader.next(record)) {
        pairs.moreColumns = pairs.moreColumns || record.fieldCount > 2;
        const qsizetype start = out;
        const qsizetype startCount = starts.size();
        bool complete = record.keptCount == 2;
        for (qsizetype k = 0; complete && k < 2; ++k) {
            // A separator or a line end stood there in the text, so the writing never overtakes
            // the reading.
            if (out > 0) {
                data[out++] = u'\n';
                starts.append(out);
            }
            const FieldSpan &field = record.kept[k];
            QChar *const at = data + out;
            qsizetype size = unquote(data + field.begin, field.end - field.begin, field.quoted, at);
            if (syntax.html)
                size = htmlFieldText(at, size);
            size = cleanImportedField(at, size);
            complete = size > 0;
            out += size;
        }
        if (!complete) {
            out = start;
            starts.resize(startCount);
            ++pairs.leftOut;
            continue;
        }
    }
    if (reader.unclosedQuoteLine() > 0) {
        pairs.unclosedQuoteLine = reader.unclosedQuoteLine();
        return pairs;
    }
    text.truncate(out);
    if (out > 0)
        starts.append(out);
    pairs.list = DictionaryList::fromLineStarts(std::move(text), std::move(starts));
    return pairs;
}
