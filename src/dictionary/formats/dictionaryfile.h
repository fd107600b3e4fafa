// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/formats/dictionarydecoding.h"
#include "dictionary/formats/dictionaryreadresult.h"
#include "dictionary/sourceformat.h"

#include <QByteArrayView>
#include <QString>

// The memory a dictionary of this many characters and lines keeps once read and indexed: its
// text, the list's line starts and the pairs' two indexes.
qint64 dictionaryMemory(qint64 characters, qsizetype lines);

// Decodes and splits line pairs' bytes into lines, as the file reader reads a .dct.
DictionaryList parseDictionaryBytes(QByteArrayView bytes, QString *encoding = nullptr);

// Reads a whole dictionary file without ever writing to it. Anything but a regular file
// is refused before it is opened, so a FIFO cannot block the program.
DictionaryReadResult readDictionaryFile(const QString &path);
