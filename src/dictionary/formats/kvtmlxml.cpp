// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlxml.h"

#include "dictionary/formats/importedfield.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

QString cleanedText(QString text)
{
    text.truncate(cleanImportedField(text.data(), text.size()));
    return text;
}

// Keeps tabs, characters from U+0020 up and surrogates in pairs. Other controls, line breaks among
// them, lone surrogates, U+FFFE and U+FFFF are dropped, so a, U+0001, b, line feed, c gives abc.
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

namespace {

constexpr QByteArrayView partPrefix = "<!DOCTYPE part SYSTEM \"kvtml2.dtd\">";

// The value of the declaration's encoding attribute, when it has one.
QString declaredEncoding(QByteArrayView bytes)
{
    // The result is empty for a declaration that is missing, unclosed or without a quoted
    // encoding. The search stops at the declaration's end, so the same word in later text is not
    // taken for it.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArrayView declaration = bytes.first(end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at += 8;
    while (
        at < declaration.size()
        && (declaration.at(at) == ' ' || declaration.at(at) == '=' || declaration.at(at) == '\t'))
        ++at;
    if (at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\''))
        return {};
    const char quote = declaration.at(at++);
    const qsizetype close = declaration.indexOf(quote, at);
    if (close < 0)
        return {};
    return QString::fromLatin1(declaration.sliced(at, close - at)).toUpper();
}

} // namespace

QString documentEncoding(QByteArrayView bytes)
{
    // Byte order marks come first, then the zero byte beside the first character, since a UTF-16
    // declaration cannot be searched byte by byte. The length 2 is given because a view of a
    // literal would end at its zero byte.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return u"UTF-8"_s;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0", 2)))
        return u"UTF-16LE"_s;
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0<", 2)))
        return u"UTF-16BE"_s;
    const QString declared = declaredEncoding(bytes.first(qMin<qsizetype>(bytes.size(), 256)));
    return declared.isEmpty() ? u"UTF-8"_s : declared;
}

bool isUtf8Document(QByteArrayView bytes)
{
    const QString encoding = documentEncoding(bytes);
    // A zero byte is valid UTF-8 but not allowed in XML, so it is tested apart. A plain ASCII file
    // declared as ISO-8859-1 fails here too and is converted.
    return (encoding == u"UTF-8" || encoding == u"UTF8") && !bytes.contains('\0')
        && bytes.isValidUtf8();
}

QByteArray utf8Document(QByteArrayView bytes)
{
    QStringDecoder decoder(documentEncoding(bytes).toLatin1().constData());
    if (!decoder.isValid())
        return {};
    QString text = decoder(bytes);
    if (text.startsWith(u"<?xml")) {
        const qsizetype end = text.indexOf(u"?>");
        static const QRegularExpression declared(uR"(encoding\s*=\s*(["'])[^"']*\1)"_s);
        QString declaration = text.first(qMax<qsizetype>(end, 0));
        // The declaration has to name the new encoding, or a reader would decode the UTF-8 bytes
        // by the old one. When its end is not found, end is -1, the piece is empty and the text
        // stays as it is.
        declaration.replace(declared, u"encoding=\"UTF-8\""_s);
        text.replace(0, qMax<qsizetype>(end, 0), declaration);
    }
    return text.toUtf8();
}

QByteArray partDocument(QByteArrayView part)
{
    QByteArray document;
    document.reserve(partPrefix.size() + part.size());
    // The DOCTYPE names an external DTD; under the rules of XML a reference to an undeclared
    // entity is then no well-formedness error. Offsets in the result are partDocumentPrefix()
    // ahead of those in part.
    document.append(partPrefix);
    document.append(part);
    return document;
}

qsizetype partDocumentPrefix()
{
    return partPrefix.size();
}

std::optional<qint32> entryId(const QXmlStreamAttributes &attributes)
{
    bool ok = false;
    const qint32 id = attributes.value(u"id"_s).toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

void writeRaw(QXmlStreamWriter &out, QByteArrayView bytes)
{
    out.writeCharacters(QString()); // ends a start tag still open
    // Goes past the writer's escaping, so bytes has to be well-formed markup already, and out
    // needs a device.
    out.device()->write(bytes.data(), bytes.size());
}

QString lineEndOf(QByteArrayView bytes)
{
    // The first line feed decides for the whole document. The test end > 0 covers both none found
    // (-1) and one at the very start, with no byte before it.
    const qsizetype end = bytes.indexOf('\n');
    return end > 0 && bytes.at(end - 1) == '\r' ? u"\r\n"_s : u"\n"_s;
}

QString withLineEnd(QStringView text, QStringView lineEnd)
{
    QString written = text.toString();
    written.replace(u"\r\n"_s, u"\n"_s); // as white space kept from the bytes has it
    if (lineEnd != u"\n")
        written.replace(u"\n"_s, lineEnd.toString());
    return written;
}

void copyToken(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd)
{
    // An XML reader hands out a \r\n line end as a line feed, so a document with such lines gets
    // its own put back into text, CDATA and comments.
    if (lineEnd == u"\n" || !in.text().contains(u'\n')) {
        out.writeCurrentToken(in);
        return;
    }
    const QString text = withLineEnd(in.text(), lineEnd);
    switch (in.tokenType()) {
    case QXmlStreamReader::Characters:
        if (in.isCDATA())
            out.writeCDATA(text);
        else
            out.writeCharacters(text);
        break;
    case QXmlStreamReader::Comment:
        out.writeComment(text);
        break;
    default:
        out.writeCurrentToken(in);
    }
}

// Needs the reader on the element's start tag and leaves it on the end tag, already copied. The
// characters of nested elements go into text too, with line ends as the reader gives them.
void copyElement(QXmlStreamReader &in, QXmlStreamWriter &out, QStringView lineEnd, QString *text)
{
    qsizetype depth = 0;
    do {
        const QXmlStreamReader::TokenType token = in.tokenType();
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::Characters && text)
            *text += in.text();
        copyToken(in, out, lineEnd);
        if (depth == 0)
            return;
        in.readNext();
    } while (!in.hasError() && !out.hasError() && !in.atEnd());
}
