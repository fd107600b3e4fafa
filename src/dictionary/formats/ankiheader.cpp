// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/ankiheader.h"

namespace {

using namespace Qt::StringLiterals;

// Keys without a colon also match longer forms such as "#tags column:3".
const char16_t *const headerKeys[]
    = { u"#separator:", u"#html:", u"#columns:", u"#notetype", u"#deck", u"#tags", u"#guid" };

std::optional<char16_t> separatorNamed(QStringView value)
{
    static const std::pair<const char16_t *, char16_t> names[] = {
        { u"tab", u'\t' },  { u"comma", u',' }, { u"semicolon", u';' },
        { u"space", u' ' }, { u"pipe", u'|' },  { u"colon", u':' },
    };
    for (const auto &[name, separator] : names) {
        if (value.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return separator;
    }
    // A value that is none of the names stands for itself if it is one character.
    if (value.size() == 1)
        return value.at(0).unicode();
    return std::nullopt;
}

// Reads one "#key:value" line into header; false when it is none.
bool readHeaderLine(QStringView line, AnkiHeader &header)
{
    const qsizetype colon = line.indexOf(u':');
    if (!line.startsWith(u'#') || colon < 0)
        return false;
    // The line starts with '#', so a colon found is at 1 or later and the length cannot be
    // negative; "#:x" gives an empty key.
    const QStringView key = line.sliced(1, colon - 1).trimmed();
    // A space is a separator of its own; any other value loses its surrounding blanks.
    const QStringView rawValue = line.sliced(colon + 1);
    const QStringView value = rawValue == u" " ? rawValue : rawValue.trimmed();
    if (key.compare(u"separator", Qt::CaseInsensitive) == 0) {
        // An unknown name leaves the separator as it was and separatorGiven false, yet the line
        // still counts as a header.
        if (const std::optional<char16_t> separator = separatorNamed(value)) {
            header.syntax.separator = *separator;
            header.separatorGiven = true;
        }
    } else if (key.compare(u"html", Qt::CaseInsensitive) == 0) {
        header.syntax.html = value.compare(u"true", Qt::CaseInsensitive) == 0;
    } else if (key.endsWith(u" column", Qt::CaseInsensitive)) {
        // "#tags column:3" adds 3 to the skipped columns; zero, negative numbers and non-numbers
        // are ignored.
        bool ok = false;
        const qsizetype column = value.toLongLong(&ok);
        if (ok && column > 0)
            header.syntax.skippedColumns.append(column);
    }
    // Keys not handled above, such as "deck", are accepted too, so their lines are passed over and
    // not read as records.
    return true;
}

} // namespace

bool startsWithAnkiHeader(QStringView text)
{
    for (const char16_t *key : headerKeys) {
        if (text.startsWith(QStringView(key), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

AnkiHeader readAnkiHeader(QStringView text)
{
    AnkiHeader header;
    // Set before any line is read, so they hold even for a text without headers.
    header.syntax.quoting = true;
    header.syntax.comments = true;
    while (header.size < text.size()) {
        qsizetype end = header.size;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        // The first line that is no header, an empty one included, ends the loop; header.size then
        // stays at its start.
        if (!readHeaderLine(text.sliced(header.size, end - header.size), header))
            break;
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size()
            && text.at(end + 1) == u'\n')
            ++end;
        // A last line without a line end has end at text.size() already; the bound keeps size from
        // going one past it.
        header.size = qMin(end + 1, text.size());
    }
    return header;
}
