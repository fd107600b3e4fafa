// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmldocument.h"
#include "dictionary/progress.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// A KVTML 2 file written from the pairs.
struct KvtmlSaved
{
    KvtmlDocument document; // the bytes written and the rows' entries in them
    QString error; // why nothing could be written; the document is then of no use
};

// The two languages a new KVTML file names as its first two identifiers.
struct KvtmlLanguages
{
    QString questionName;
    QString questionLocale;
    QString answerName;
    QString answerLocale;
};

// Writes the pairs as KVTML 2, as KWordQuiz and Parley read it.
//
// Written back over the file they came from, only what the rows changed is rewritten: the text
// of the first two translations of an edited entry, entries added, deleted and moved, and the
// references to deleted ones. The original document, which the reader keeps in UTF-8, is
// streamed through a reader rather than parsed into a tree, and its bytes are copied as they
// stand but for the entries section and, where entries were added, deleted or moved, the
// sections that refer to them, which go through a writer: every element Glosso does not know
// (grades, conjugations, images, ones no version of KDE's library knew) and every byte of the
// header stays, and saving takes about the memory of one more copy of the file. An entry that
// stays is copied as its bytes; an edited one is rewritten token by token, which is where a
// later change (a grade) replaces an element of its own. Entries are written in the rows'
// order as they come; only one met before its turn (a moved one) waits until its row is reached.
//
// Reading a file and each save keep where every entry's texts and grades lie in its bytes
// (KvtmlEntriesLayout). With that layout, a save streams the document without its entries, and
// copies each entry from its bytes, comparing its texts there and splicing grades answered into
// them: the entries, nearly all of a file, are read again only where a text was edited.
class KvtmlWriter
{
    Q_DECLARE_TR_FUNCTIONS(KvtmlWriter)

public:
    // The rows written back into document, which they were read from or last saved to. The
    // grade of each translation answered since (progress holds one a row) replaces the one
    // read; an entry added gets the grades of its practised translations.
    static KvtmlSaved write(const KvtmlDocument &document, const PairRows &rows,
                            const Progress &progress = {});
    // A new file of the rows: the languages as its identifiers, one entry a row, no lessons.
    static KvtmlSaved writeNew(const KvtmlLanguages &languages, const PairRows &rows,
                               const Progress &progress = {});
};
