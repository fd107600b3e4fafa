// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/importedfield.h"

#include <QString>
#include <QStringView>

namespace {

// Two passes over an imported field, each working in place in the caller's buffer with a read
// position that the write position never overtakes, so no second buffer is needed. htmlFieldText()
// drops tags and decodes references by way of tagName(), isBlockElement() and
// referencedCharacter(). It leaves no-break spaces and line breaks standing, decoded ones
// included, and cleanImportedField() is the pass that turns those into plain spaces and trims the
// ends. Both return the new size and write no terminator, so the caller has to cut the field to
// it.
bool isNoBreakSpace(char16_t c)
{
    return c == 0x00A0 || c == 0x2007 || c == 0x202F;
}

// Elements whose end breaks a line in a browser.
bool isBlockElement(QStringView name)
{
    static const char16_t *const blocks[]
        = { u"address", u"article", u"blockquote", u"dd", u"div", u"dl",  u"dt",
            u"footer",  u"h1",      u"h2",         u"h3", u"h4",  u"h5",  u"h6",
            u"header",  u"hr",      u"li",         u"ol", u"p",   u"pre", u"section",
            u"table",   u"td",      u"th",         u"tr", u"ul" };
    for (const char16_t *block : blocks) {
        if (name.compare(QStringView(block), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The character a reference between '&' and ';' stands for; 0 when it is none known.
char32_t referencedCharacter(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        // Both x and X mark a hexadecimal number: #x41 and #65 each give 65, the letter A. With no
        // digits left toUInt() fails, so a bare # or #x is no reference.
        const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero is the sign for no character, and surrogate values are no characters by themselves.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        return char32_t(code);
    }
    static const std::pair<const char16_t *, char32_t> named[] = {
        { u"amp", U'&' },  { u"lt", U'<' },    { u"gt", U'>' },
        { u"quot", U'"' }, { u"apos", U'\'' }, { u"nbsp", U'\u00A0' },
    };
    for (const auto &[entity, character] : named) {
        if (name == QStringView(entity))
            return character;
    }
    return 0;
}

// The name of the element a tag from '<' to '>' starts or ends.
QStringView tagName(QStringView tag)
{
    // The caller's tag has at least one character between its brackets, so this slice is never of
    // negative length. Attributes and a closing slash end the name: "br/" gives br, "/p" gives p,
    // and a comment or doctype gives an empty name, which matches no element.
    QStringView inside = tag.sliced(1, tag.size() - 2).trimmed();
    if (inside.startsWith(u'/'))
        inside = inside.sliced(1);
    qsizetype end = 0;
    while (end < inside.size() && inside.at(end).isLetterOrNumber())
        ++end;
    return inside.first(end);
}

} // namespace

qsizetype cleanImportedField(QChar *data, qsizetype size)
{
    // Most fields hold neither line breaks nor no-break spaces: those are left to trim.
    qsizetype out = 0;
    while (out < size) {
        const char16_t c = data[out].unicode();
        if ((c <= u'\r' && (c == u'\r' || c == u'\n')) || (c >= 0xA0 && isNoBreakSpace(c)))
            break;
        ++out;
    }
    // out never passes in, so no character is overwritten before it is read. CR LF is taken as
    // one: a, CR, LF, b becomes "a b", four units down to three.
    for (qsizetype in = out; in < size; ++in) {
        char16_t c = data[in].unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && in + 1 < size && data[in + 1] == u'\n')
                ++in;
            c = u' ';
        } else if (isNoBreakSpace(c)) {
            c = u' ';
        }
        data[out++] = QChar(c);
    }
    // A field of white space alone ends with begin equal to out and returns 0.
    qsizetype begin = 0;
    while (begin < out && data[begin].isSpace())
        ++begin;
    while (out > begin && data[out - 1].isSpace())
        --out;
    if (begin > 0)
        std::copy(data + begin, data + out, data);
    return out - begin;
}

qsizetype htmlFieldText(QChar *data, qsizetype size)
{
    qsizetype out = 0;
    // No space goes in at the start or after another one, so a paragraph's end followed by the
    // next one's start gives a single space.
    const auto breakLine = [&] {
        if (out > 0 && data[out - 1] != u' ')
            data[out++] = u' ';
    };
    qsizetype in = 0;
    while (in < size) {
        const QChar c = data[in];
        // A '<' before anything else, as in "a < b", is text and is kept; so is one with no '>'
        // after it.
        if (c == u'<' && in + 1 < size
            && (data[in + 1].isLetter() || data[in + 1] == u'/' || data[in + 1] == u'!')) {
            const QStringView rest(data + in, size - in);
            const qsizetype end = rest.indexOf(u'>');
            if (end > 0) {
                const QStringView name = tagName(rest.first(end + 1));
                // A block breaks the line where it starts and where it ends.
                if (name.compare(u"br", Qt::CaseInsensitive) == 0 || isBlockElement(name))
                    breakLine();
                in += end + 1;
                continue;
            }
        } else if (c == u'&') {
            // Only the next 12 characters are searched for the ';', so a lone '&' costs little in
            // a long field. What is not recognised is copied as it stands.
            const QStringView rest(data + in + 1, qMin<qsizetype>(size - in - 1, 12));
            const qsizetype end = rest.indexOf(u';');
            if (end > 0) {
                if (const char32_t character = referencedCharacter(rest.first(end))) {
                    // A character above U+FFFF takes two units, still fewer than the reference it
                    // replaces.
                    for (const QChar unit : QChar::fromUcs4(character))
                        data[out++] = unit;
                    in += end + 2;
                    continue;
                }
            }
        }
        data[out++] = c;
        ++in;
    }
    return out;
}
