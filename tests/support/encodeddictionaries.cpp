// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodeddictionaries.h"

#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// Turns three word lists into the bytes of saved dictionaries. A list alternates words and
// translations and may hold only characters that each of its encodings has, since encoded() ends
// the run otherwise: Straße would fail in Windows-1251 and KOI8-R, hence Strasse here. Each entry
// keeps its list beside the bytes, to compare with what is read back.
const QStringList germanRussian { u"Hund"_s,   u"собака"_s, u"Katze"_s,   u"кошка"_s,
                                  u"Haus"_s,   u"дом"_s,    u"Baum"_s,    u"дерево"_s,
                                  u"Wasser"_s, u"вода"_s,   u"Brot"_s,    u"хлеб"_s,
                                  u"Buch"_s,   u"книга"_s,  u"Strasse"_s, u"улица"_s };
// č, ř and ů are missing from Windows-1252, while ö, ü and ß have the same bytes in both pages.
const QStringList germanCzech { u"Hund"_s,   u"pes"_s,   u"Katze"_s, u"kočka"_s,       u"Haus"_s,
                                u"dům"_s,    u"Fluss"_s, u"řeka"_s,  u"glücklich"_s,   u"šťastný"_s,
                                u"Pferd"_s,  u"kůň"_s,   u"gelb"_s,  u"žlutý"_s,       u"zu viel"_s,
                                u"příliš"_s, u"Brot"_s,  u"chléb"_s, u"Schildkröte"_s, u"želva"_s,
                                u"Straße"_s, u"ulice"_s };
const QStringList englishGerman { u"dog"_s,       u"Hund"_s,  u"size"_s,  u"Größe"_s,
                                  u"greetings"_s, u"Grüße"_s, u"apple"_s, u"Äpfel"_s,
                                  u"coffee"_s,    u"café"_s,  u"price"_s, u"5 €"_s };

// CR LF goes between the lines only: "a" and "b" give a, CR, LF, b, with nothing after the last.
QByteArray encoded(const QStringList &lines, const char *encoding, bool mark = false)
{
    QStringEncoder encoder(encoding,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    if (!encoder.isValid())
        qFatal("no encoder for %s", encoding);
    // encode() returns a proxy that converts only when turned into a QByteArray, so the type must
    // be spelled out: with auto, hasError() would be asked before any work was done.
    const QByteArray bytes = encoder.encode(lines.join(u"\r\n"_s));
    if (encoder.hasError())
        qFatal("words not representable in %s", encoding);
    return bytes;
}

} // namespace

QList<EncodedDictionary> encodedDictionaries()
{
    return {
        { "UTF-8", encoded(germanRussian, "UTF-8"), germanRussian, u"UTF-8"_s },
        { "UTF-8 with mark", encoded(germanRussian, "UTF-8", true), germanRussian, u"UTF-8"_s },
        { "UTF-16 LE", encoded(germanRussian, "UTF-16LE", true), germanRussian, u"UTF-16 LE"_s },
        { "UTF-16 BE", encoded(germanRussian, "UTF-16BE", true), germanRussian, u"UTF-16 BE"_s },
        { "Windows-1251", encoded(germanRussian, "windows-1251"), germanRussian,
          u"WINDOWS-1251"_s },
        { "KOI8-R", encoded(germanRussian, "KOI8-R"), germanRussian, u"KOI8-R"_s },
        { "Windows-1250", encoded(germanCzech, "windows-1250"), germanCzech, u"WINDOWS-1250"_s },
        { "Windows-1252", encoded(englishGerman, "windows-1252"), englishGerman,
          u"WINDOWS-1252"_s },
    };
}
