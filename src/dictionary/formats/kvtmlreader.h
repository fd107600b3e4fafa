// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/formats/kvtmldocument.h"
#include "dictionary/progress.h"
#include "dictionary/sourceformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The pairs of a KDE vocabulary document (KWordQuiz, Parley): KVTML 2.0 takes the first two
// translations of each entry under entries, 1.x the o and first t of each e.
struct KvtmlPairs
{
    DictionaryList list;
    SourceFormat format;
    // The grades of both translations of every pair, kept for KVTML 2 only (1.x has no room
    // for them in the form Parley reads).
    Progress progress;
    QString encoding; // as the XML declaration names it
    QString error; // what is wrong and where; the list is then empty
    // What writing a 2.0 file back needs; null for 1.x, and for a file whose entries have no
    // ids of their own (missing, not numbers or twice), as references could not tell them apart.
    KvtmlDocument document;
};

class KvtmlReader
{
    Q_DECLARE_TR_FUNCTIONS(KvtmlReader)

public:
    // Reads bytes in the encoding their XML declaration names. Nothing outside is fetched,
    // and entities may not expand beyond a small bound.
    static KvtmlPairs read(const QByteArray &bytes);
};
