// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmldocument.h"

#include <QHash>
#include <QList>
#include <QString>

// What a save does with the rows and the document's entries: the entry each row keeps or gets,
// and the entries it deletes.
struct KvtmlSavePlan
{
    // Each row keeps its entry, if the document holds it and no earlier row claimed it; the
    // others get new ids.
    KvtmlSavePlan(const KvtmlDocument &document, const PairRows &rows);

    bool isShown(qint32 entry) const;
    // Shown when read and in no row now: the user deleted it.
    bool isDeleted(qint32 entry) const { return isShown(entry) && !rowOf.contains(entry); }
    // The row's column that translation position holds.
    int columnOf(int position) const { return document.swapped ? 1 - position : position; }

    const KvtmlDocument &document;
    QHash<qint32, qsizetype> rowOf; // the row of each entry kept
    QList<qint32> rowEntries; // the entry of each row in the file written
    QList<bool> kept; // whether a row's entry is one of the document's
    qint32 nextEntry = 0; // above every id given
    QString lineEnd; // the document's, for every line Glosso writes into it
    // Whether an entry was added, deleted or moved, which the sections referring to entries
    // (lessons and the like) follow; else they stay as they are.
    bool changesReferences = false;
};
