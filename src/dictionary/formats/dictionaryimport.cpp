// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryimport.h"

#include "dictionary/formats/ankiheader.h"
#include "dictionary/formats/delimitedtext.h"
#include "dictionary/formats/dictionarydecoding.h"
#include "dictionary/formats/filekinds.h"
#include "dictionary/formats/kvtmlreader.h"

#include <QFileInfo>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

// How far into a file its kind shows.
constexpr qsizetype headSize = 1024;

// Some line has text and every line with text holds a tab.
template<typename Text> bool everyLineHasTab(const Text &text)
{
    bool textSeen = false;
    bool tabSeen = false;
    bool lineHasText = false;
    for (const auto c : text) {
        if (c == u'\n' || c == u'\r') {
            if (lineHasText && !tabSeen)
                return false;
            lineHasText = tabSeen = false;
        } else {
            lineHasText = textSeen = true;
            tabSeen = tabSeen || c == u'\t';
        }
    }
    return textSeen && (!lineHasText || tabSeen);
}

// The same for a file's bytes, read off them directly where the encoding keeps ASCII as it is.
bool everyLineHasTab(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return everyLineHasTab(decodeDictionaryBytes(bytes));
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes = bytes.first(nul);
    return everyLineHasTab<QByteArrayView>(bytes);
}

// Whether the separator stands between two digits outside quotes, as a decimal comma does.
bool standsBetweenDigits(QStringView text, const DelimitedSyntax &syntax)
{
    bool quoted = false; // a doubled quote leaves it as it was
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u'"' && syntax.quoting)
            quoted = !quoted;
        else if (c == syntax.separator && !quoted && at > 0 && text.at(at - 1).isDigit()
                 && text.at(at + 1).isDigit())
            return true;
    }
    return false;
}

// The separator that splits every record alike into two fields or more; else the one that
// gives the most records two fields. When none gives any, the first is taken, and its quote
// that never closes, if any, reported.
//
// When more than one splits every record alike, the first that never stands between two
// digits is taken, else the first: where the comma is the decimal separator (German, French,
// Russian) a spreadsheet writes semicolons, and "1,5;anderthalb" splits alike at its commas
// too. A comma file whose rows hold one semicolon each ("Hund;Köter,dog") stays a comma file.
DelimitedSyntax uniformSyntax(QStringView text, DelimitedSyntax syntax,
                              std::initializer_list<char16_t> separators, qsizetype *unclosedLine)
{
    // Most files show at their first record which separators cannot split them alike, so
    // only the ones that do are read through.
    *unclosedLine = 0;
    std::optional<DelimitedSyntax> alike;
    for (const char16_t separator : separators) {
        syntax.separator = separator;
        if (!splitsEveryRecordAlike(text, syntax))
            continue;
        if (!alike)
            alike = syntax;
        else if (standsBetweenDigits(text, *alike) && !standsBetweenDigits(text, syntax))
            return syntax;
    }
    if (alike)
        return *alike;
    std::optional<char16_t> best;
    qsizetype bestPaired = 0;
    for (const char16_t separator : separators) {
        syntax.separator = separator;
        const DelimitedShape shape = delimitedShape(text, syntax);
        if (shape.unclosedQuoteLine > 0) {
            if (separator == *separators.begin())
                *unclosedLine = shape.unclosedQuoteLine;
            continue;
        }
        if (shape.pairedRecords > bestPaired) {
            best = separator;
            bestPaired = shape.pairedRecords;
        }
    }
    if (best)
        *unclosedLine = 0;
    syntax.separator = best.value_or(*separators.begin());
    return syntax;
}

DictionaryReadResult fromDelimited(QString text, const DelimitedSyntax &syntax, DictionaryKind kind)
{
    DictionaryReadResult imported;
    imported.format.kind = kind;
    const DelimitedPairs pairs = delimitedPairs(std::move(text), syntax);
    if (pairs.unclosedQuoteLine > 0) {
        imported.error = DictionaryImport::tr("A quote opened on line %1 never closes.")
                             .arg(pairs.unclosedQuoteLine);
        return imported;
    }
    imported.list = pairs.list;
    imported.format.leftOut = pairs.leftOut;
    imported.format.holdsMore = pairs.moreColumns || pairs.leftOut > 0;
    return imported;
}

DictionaryReadResult readAnki(QString text)
{
    const AnkiHeader header = readAnkiHeader(text);
    DelimitedSyntax syntax = header.syntax;
    qsizetype unclosedLine = 0;
    if (!header.separatorGiven)
        syntax = uniformSyntax(QStringView(text).sliced(header.size), syntax, { u'\t', u';', u',' },
                               &unclosedLine);
    // The header lines are comments to the reader, and line numbers stay those of the file.
    DictionaryReadResult imported = fromDelimited(std::move(text), syntax, DictionaryKind::Anki);
    imported.format.holdsMore = true; // note types, decks and tags
    return imported;
}

DictionaryReadResult readCsv(QString text)
{
    DelimitedSyntax syntax;
    syntax.quoting = true;
    qsizetype unclosedLine = 0;
    syntax = uniformSyntax(text, syntax, { u',', u';' }, &unclosedLine);
    if (unclosedLine > 0) {
        DictionaryReadResult imported;
        imported.format.kind = DictionaryKind::Csv;
        imported.error
            = DictionaryImport::tr("A quote opened on line %1 never closes.").arg(unclosedLine);
        return imported;
    }
    return fromDelimited(std::move(text), syntax, DictionaryKind::Csv);
}

} // namespace

DictionaryKind DictionaryImport::kindOf(const QString &path, QByteArrayView bytes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto named = [&suffix](const FileKind &kind) {
        return !suffix.isEmpty() && QString::fromLatin1(kind.suffixes).split(u' ').contains(suffix);
    };
    for (const FileKind &kind : fileKinds()) {
        if (kind.suffixOutranksContent && named(kind))
            return kind.kind;
    }
    const QString head = decodeDictionaryBytes(bytes.first(qMin(bytes.size(), headSize)));
    for (const FileKind &kind : fileKinds()) {
        if (kind.recognises && kind.recognises(head))
            return kind.kind;
    }
    for (const FileKind &kind : fileKinds()) {
        if (named(kind))
            return kind.kind;
    }
    // Quizlet and others export tab-separated text as .txt, which is line pairs elsewhere.
    if (suffix == u"txt")
        return everyLineHasTab(bytes) ? DictionaryKind::TabSeparated : DictionaryKind::LinePairs;
    return DictionaryKind::LinePairs;
}

qsizetype DictionaryImport::linesAtMost(DictionaryKind kind, QByteArrayView bytes)
{
    const qsizetype lines = DictionaryList::countLines(bytes);
    switch (kind) {
    case DictionaryKind::LinePairs:
        return lines;
    case DictionaryKind::Kvtml:
        return qMax(2 * lines, bytes.size() / 16);
    case DictionaryKind::Anki:
    case DictionaryKind::Csv:
    case DictionaryKind::TabSeparated:
        break;
    }
    return 2 * lines;
}

DictionaryReadResult DictionaryImport::read(DictionaryKind kind, QByteArrayView bytes,
                                            const std::function<void()> &release)
{
    if (kind == DictionaryKind::Kvtml) {
        DictionaryReadResult read
            = KvtmlReader::read(QByteArray::fromRawData(bytes.data(), bytes.size()));
        release();
        return read;
    }
    QString encoding;
    QString text = decodeDictionaryBytes(bytes, &encoding);
    release();
    DictionaryReadResult imported;
    switch (kind) {
    case DictionaryKind::Anki:
        imported = readAnki(std::move(text));
        break;
    case DictionaryKind::Csv:
        imported = readCsv(std::move(text));
        break;
    case DictionaryKind::TabSeparated:
    case DictionaryKind::LinePairs: {
        DelimitedSyntax syntax;
        imported = fromDelimited(std::move(text), syntax, DictionaryKind::TabSeparated);
        break;
    }
    case DictionaryKind::Kvtml:
        break;
    }
    imported.format.encoding = encoding;
    return imported;
}
