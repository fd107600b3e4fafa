// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/lessons.h"
#include "dictionary/pairdetails.h"
#include "dictionary/progress.h"
#include "dictionary/sourceformat.h"

#include <QString>

// What reading a dictionary of any kind gives.
struct DictionaryReadResult
{
    DictionaryList list; // question line, answer line, pair after pair; empty on an error
    // The kind of file and its text's form; format.encoding is the encoding the bytes were read
    // as, which saving writes back.
    SourceFormat format;
    // Why the dictionary could not be read, and where in it; empty when it was read. The file
    // reader puts the file's full path first.
    QString error;
    // The grades of both translations of every pair, kept for KVTML 2 only (1.x has no room
    // for them in the form Parley reads).
    Progress progress;
    // The lessons and the one of each pair, as KVTML files keep them; else none.
    Lessons lessons;
    // Comments, examples, images and the like of the pairs that have some (KVTML 2), by pair.
    QHash<qsizetype, EntryDetails> details;
};
