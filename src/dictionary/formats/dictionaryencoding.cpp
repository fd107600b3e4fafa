// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// The .dct lines of the rows, each given to add.
template<typename Add> void forEachLine(const PairRows &rows, Add add)
{
    const qsizetype count = rows.count();
    for (qsizetype row = 0; row < count; ++row) {
        add(rows.text(row, 0));
        const QStringView answer = rows.text(row, 1);
        if (row + 1 < count || !answer.isEmpty())
            add(answer);
    }
}

// Whether the last of the lines, each ended by lineEnd, is empty.
bool endsWithEmptyLine(QStringView text, QStringView lineEnd)
{
    return text.size() == lineEnd.size() || text.chopped(lineEnd.size()).endsWith(lineEnd);
}

bool needsQuotes(QStringView field, QChar delimiter)
{
    if (field.isEmpty())
        return false;
    if (field.front().isSpace() || field.back().isSpace())
        return true;
    for (const QChar c : field) {
        if (c == delimiter || c == u'"' || c == u',' || c == u';' || c == u'\t' || c == u'\r'
            || c == u'\n')
            return true;
    }
    return false;
}

void appendField(QString &text, QStringView field, QChar delimiter)
{
    if (!needsQuotes(field, delimiter)) {
        text += field;
        return;
    }
    text += u'"';
    for (const QChar c : field) {
        if (c == u'"')
            text += u'"';
        text += c;
    }
    text += u'"';
}

QByteArray encodeText(QStringView text, const SourceFormat &format, bool *encodable)
{
    *encodable = true;
    const QString &name = format.encoding;
    if (name.isEmpty() || name == u"UTF-8") {
        QByteArray bytes = format.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        return bytes + text.toUtf8();
    }
    if (name == u"UTF-16 LE" || name == u"UTF-16 BE") {
        QStringEncoder encoder(name == u"UTF-16 LE" ? QStringEncoder::Utf16LE
                                                    : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::WriteBom);
        return encoder.encode(text);
    }
    QStringEncoder encoder(name.toLatin1().constData());
    if (!encoder.isValid()) {
        *encodable = false;
        return {};
    }
    QByteArray bytes = encoder.encode(text);
    // A character the code page lacks comes out as a substitute, with or without an error;
    // reading the bytes back shows it.
    QStringDecoder decoder(name.toLatin1().constData());
    *encodable = !encoder.hasError() && decoder.isValid() && QString(decoder.decode(bytes)) == text;
    return bytes;
}

} // namespace

QString linePairsText(const PairRows &rows, QStringView lineEnd, bool finalLineEnd)
{
    // Sized at once from a bound: a million pairs would otherwise grow the text through many
    // copies, and measuring every line first would read them all twice.
    QString text;
    text.reserve(rows.textSizeBound() + (2 * rows.count() + 1) * lineEnd.size());
    forEachLine(rows, [&](QStringView line) {
        text += line;
        text += lineEnd;
    });
    // Without an end an empty last line would not be read back.
    if (!finalLineEnd && !text.isEmpty() && !endsWithEmptyLine(text, lineEnd))
        text.chop(lineEnd.size());
    return text;
}

DictionaryList pairLines(const PairRows &rows)
{
    return DictionaryList::fromText(linePairsText(rows), 2 * rows.count() + 1);
}

QString delimitedText(const PairRows &rows, QChar delimiter, QStringView lineEnd)
{
    QString text;
    for (qsizetype row = 0; row < rows.count(); ++row) {
        appendField(text, rows.text(row, 0), delimiter);
        text += delimiter;
        appendField(text, rows.text(row, 1), delimiter);
        text += lineEnd;
    }
    return text;
}

SourceFormat plainFormat(DictionaryKind kind)
{
    SourceFormat format;
    format.kind = kind;
    format.encoding = u"UTF-8"_s;
    return format;
}

EncodedPairs encodePairs(const PairRows &rows, const SourceFormat &format, QStringView builtText)
{
    EncodedPairs encoded;
    switch (format.kind) {
    case DictionaryKind::Csv:
        encoded.bytes = delimitedText(rows, u',', u"\r\n").toUtf8();
        return encoded;
    case DictionaryKind::TabSeparated:
        encoded.bytes = delimitedText(rows, u'\t', u"\n").toUtf8();
        return encoded;
    default:
        break;
    }
    const QStringView lineEnd = format.lineEnd.isEmpty() ? u"\n" : QStringView(format.lineEnd);
    if (builtText.isNull() || lineEnd != u"\n") {
        const QString text = linePairsText(rows, lineEnd, format.finalLineEnd);
        encoded.bytes = encodeText(text, format, &encoded.encodable);
        return encoded;
    }
    // The text built with a final line end serves a file without one, cut short.
    QStringView text = builtText;
    if (!format.finalLineEnd && !text.isEmpty() && !endsWithEmptyLine(text, lineEnd))
        text.chop(lineEnd.size());
    encoded.bytes = encodeText(text, format, &encoded.encodable);
    return encoded;
}
