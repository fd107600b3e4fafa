// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkeyfiles.h"

#include "numberedlines.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

const QList<GoodFile> &goodFiles()
{
    static const QList<GoodFile> files {
        { u"four.dct"_s, "dog\r\nHund\r\ncat\r\nKatze\r\n", 4 },
        { u"five.dct"_s, "dog\nHund\ncat\nKatze\nMaus", 5 },
        { u"one.dct"_s, "lonely", 1 },
        { u"empty.dct"_s, "", 0 },
        // Shared words, a word that is its own answer, empty lines and "NULL" as a word.
        { u"alike.dct"_s, "NULL\nNULL\n\n\na\na\na\nb\nStart\nover\n", 10 },
        { u"three.dct"_s, "un\none\ndeux\ntwo\ntrois\nthree", 6 },
        // Mnemonic markers, markup, surrounding spaces and text that is not Latin.
        { u"marked.dct"_s,
          "rock & roll\n&&\n <b>x</b> \n&amp;\nGr\xc3\xb6\xc3\x9f"
          "e\n\xd1\x80\xd0\xb0\xd0\xb7\n",
          6 },
        { u"utf16.dct"_s, utf16WithMark(u"Haus\r\nhouse\r\nBaum\r\ntree\r\n"_s), 4 },
        { u"long.dct"_s, numberedLines(300).join(u'\n').toUtf8(), 300 },
        { u"wide.dct"_s, QByteArray(400, 'w') + '\n' + QByteArray(400, 'v'), 2 },
    };
    return files;
}

const QList<std::pair<BadFile, QString>> &badFiles()
{
    static const QList<std::pair<BadFile, QString>> files {
        { BadFile::Missing, u"missing.dct"_s },     { BadFile::Folder, u"folder.dct"_s },
        { BadFile::Fifo, u"fifo.dct"_s },           { BadFile::DeviceLink, u"zero.dct"_s },
        { BadFile::Vanishing, u"vanishing.dct"_s },
    };
    return files;
}
