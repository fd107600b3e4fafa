// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlxml.h"

#include "dictionary/formats/importedfield.h"

#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

QString cleanedText(QString text)
{
    text.truncate(cleanImportedField(text.data(), text.size()));
    return text;
}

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

bool isUtf8Document(QStringView encoding, QByteArrayView bytes)
{
    return (encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0)
        && bytes.isValidUtf8();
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
    out.device()->write(bytes.data(), bytes.size());
}

QString lineEndOf(QByteArrayView bytes)
{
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
