// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmldocument.h"
#include "files/filestamp.h"

#include <QString>

// The kinds of file a dictionary can be read from.
enum class DictionaryKind {
    LinePairs, // a question line, then its answer line (.dct and any unknown extension)
    Kvtml, // KDE's vocabulary documents, 1.x and 2.0
    Anki, // Anki's "Notes in Plain Text" export
    Csv,
    TabSeparated,
};

// What a dictionary was read from, so that it can be described and written back in its form.
struct SourceFormat
{
    DictionaryKind kind = DictionaryKind::LinePairs;
    // Records or entries without a question or an answer that reading left out.
    qsizetype leftOut = 0;
    // The file holds more than its pairs (further columns, lessons, grades), so writing the
    // pairs back over it would lose something.
    bool holdsMore = false;
    // The two languages as the file names them (KVTML identifiers), else empty.
    QString questionLanguage;
    QString answerLanguage;
    // The language codes the file gives (KVTML locales), else empty.
    QString questionLocale;
    QString answerLocale;
    // How the text was written, so that saving writes it back alike: the encoding as the
    // reader names it, whether the file began with a byte-order mark, the first line end met
    // (LF when there was none) and whether the last line had one.
    QString encoding;
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\n");
    bool finalLineEnd = true;
    // A KVTML 2 file's own document, which a save writes the pairs back into.
    KvtmlDocument kvtml;
    // The file as it was read or last saved, to tell whether another program wrote it since.
    FileStamp file;
    // Why a file of a kind written back cannot be (its document is then null), else empty.
    QString writeBackObstacle;
};
