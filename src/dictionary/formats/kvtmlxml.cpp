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

void copyElement(QXmlStreamReader &in, QXmlStreamWriter &out, QString *text)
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
        out.writeCurrentToken(in);
        if (depth == 0)
            return;
        in.readNext();
    } while (!in.hasError() && !out.hasError() && !in.atEnd());
}
