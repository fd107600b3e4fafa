// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionarydecoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <uchardet.h>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Detection settles within the first few kilobytes of real text; this bounds its cost on
// huge files.
constexpr qsizetype detectionSampleSize = 4 * 1024 * 1024;

QString decodeWith(QStringDecoder &decoder, QByteArrayView bytes, bool *ok = nullptr)
{
    QString text = decoder.decode(bytes);
    if (ok)
        *ok = !decoder.hasError();
    return text;
}

QString truncatedAtNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool hasC1Controls(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

// Bytes 0x80 to 0x9F are control codes in the ISO code pages and never appear in text, but
// letters in their Windows cousins (š and ť in Windows-1250, say); the detector sees the
// shared letters and may name the ISO page.
QByteArray windowsCousin(const QByteArray &isoName)
{
    static const std::pair<const char *, const char *> cousins[] = {
        { "ISO-8859-1", "WINDOWS-1252" },  { "ISO-8859-15", "WINDOWS-1252" },
        { "ISO-8859-2", "WINDOWS-1250" },  { "ISO-8859-7", "WINDOWS-1253" },
        { "ISO-8859-8", "WINDOWS-1255" },  { "ISO-8859-9", "WINDOWS-1254" },
        { "ISO-8859-13", "WINDOWS-1257" },
    };
    for (const auto &[iso, windows] : cousins) {
        if (isoName.compare(iso, Qt::CaseInsensitive) == 0)
            return windows;
    }
    return isoName;
}

// The code page the detector sees in bytes that are not UTF-8; empty when it has no answer.
QByteArray detectCodePage(QByteArrayView bytes)
{
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                         &uchardet_delete);
    if (!detector)
        return {};
    const QByteArrayView sample = bytes.first(qMin(bytes.size(), detectionSampleSize));
    if (uchardet_handle_data(detector.get(), sample.data(), size_t(sample.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    const QByteArray name(uchardet_get_charset(detector.get()));
    if (name.compare("ASCII", Qt::CaseInsensitive) == 0)
        return "WINDOWS-1252";
    // Windows-1252 is Latin-1 with letters where Latin-1 has control codes.
    if (name.compare("ISO-8859-1", Qt::CaseInsensitive) == 0 || hasC1Controls(sample))
        return windowsCousin(name);
    return name;
}

QString decodeSingleByte(QByteArrayView bytes, QString *encoding)
{
    for (const QByteArray &name : { detectCodePage(bytes), QByteArray("WINDOWS-1252") }) {
        if (name.isEmpty())
            continue;
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid())
            continue;
        if (encoding)
            *encoding = QString::fromLatin1(name);
        return decodeWith(decoder, bytes);
    }
    if (encoding)
        *encoding = u"ISO-8859-1"_s;
    return QString::fromLatin1(bytes);
}

} // namespace

QString decodeDictionaryBytes(QByteArrayView bytes, QString *encoding)
{
    struct Mark
    {
        QByteArrayView bytes;
        QStringDecoder::Encoding encoding;
        QString name;
    };
    const Mark utf16Marks[] = { { "\xFF\xFE", QStringDecoder::Utf16LE, u"UTF-16 LE"_s },
                                { "\xFE\xFF", QStringDecoder::Utf16BE, u"UTF-16 BE"_s } };
    for (const Mark &mark : utf16Marks) {
        if (bytes.startsWith(mark.bytes)) {
            QStringDecoder decoder(mark.encoding, QStringDecoder::Flag::Stateless);
            if (encoding)
                *encoding = mark.name;
            return truncatedAtNul(decodeWith(decoder, bytes.sliced(mark.bytes.size())));
        }
    }

    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked)
        bytes = bytes.sliced(3);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    bool valid = false;
    QString text = decodeWith(utf8, bytes, &valid);
    if (valid || marked) {
        if (encoding)
            *encoding = u"UTF-8"_s;
        return text;
    }
    text = QString(); // not held beside the second decoding
    return decodeSingleByte(bytes, encoding);
}
