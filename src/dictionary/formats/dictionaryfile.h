// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/formats/dictionarytext.h"
#include "dictionary/progress.h"
#include "dictionary/sourceformat.h"

#include <QByteArrayView>
#include <QString>

struct DictionaryReadResult
{
    DictionaryList list; // the file's lines when read
    QString error; // names the full path and the reason; empty when the file was read
    QString encoding; // the text encoding the bytes were read as
    SourceFormat format; // the kind of file and what it holds besides the pairs
    Progress progress; // the grades a KVTML 2 file keeps, pair by pair
};

// The memory a dictionary of this many characters and lines keeps once read and indexed: its
// text, the list's line starts and the pairs' two indexes.
qint64 dictionaryMemory(qint64 characters, qsizetype lines);

// Decodes and splits into lines; the file reader goes through here too.
DictionaryList parseDictionaryBytes(QByteArrayView bytes, QString *encoding = nullptr);

// Reads a whole dictionary file without ever writing to it. Anything but a regular file
// is refused before it is opened, so a FIFO cannot block the program.
DictionaryReadResult ReadDictionaryFile(const QString &path);
