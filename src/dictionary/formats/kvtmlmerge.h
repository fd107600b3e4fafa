// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryreadresult.h"
#include "dictionary/formats/kvtmldocument.h"
#include "dictionary/progress.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

// The program's changes to a KVTML file put onto the file as another program has saved it
// since, entry by entry: what the other program changed or added stays as it wrote it.
struct KvtmlMerge
{
    Q_DECLARE_TR_FUNCTIONS(KvtmlMerge)

public:
    // Whose text stays where both changed the same text of one entry.
    enum class Keep { Ours, Theirs };

    // base is the document the rows were read from or last saved to, rows and progress the
    // program's pairs and grades now, disk the file as it is now, read.
    static KvtmlMerge merge(const KvtmlDocument &base, const PairRows &rows,
                            const Progress &progress, const DictionaryReadResult &disk,
                            Keep keep = Keep::Ours);

    // The pairs to write into disk's document and to show from then on: the program's rows in
    // their order, with the other program's new entries after the entry they follow there.
    DictionaryList lines;
    QList<qint32> entries; // of each pair; -1 for one added, which the save numbers
    Progress progress; // one grade a pair; answered where the save writes the program's
    KvtmlDocument document; // the file now, which the save writes into

    // The words both changed, as the program has them; a merge of Keep::Ours took these.
    QStringList conflicts;
    qsizetype added = 0; // entries the other program added
    qsizetype removed = 0; // entries it deleted that the program had not changed
    qsizetype textsTaken = 0; // texts it changed that the program had not
    qsizetype gradesKept = 0; // its grades newer than the program's answers

    // What the status bar says of it.
    QString summary() const;
};
