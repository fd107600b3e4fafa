// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlentrieslayout.h"

#include <QByteArray>
#include <QList>

// What writing a KVTML 2 file back needs of it: its bytes as read or last saved and which of
// its entries the pairs came from. The bytes are kept rather than the file read again at a save,
// so that a file changed meanwhile by another program is never merged into the user's edits.
struct KvtmlDocument
{
    QByteArray bytes; // empty: the dictionary came from no KVTML 2 file that can be written back
    // The ids of the entries shown as pairs, sorted: every other entry of bytes was left out.
    QList<qint32> shownEntries;
    // The entry of each pair of the dictionary's list, in list order; -1 for a pair added since.
    QList<qint32> pairEntries;
    // The id the next entry added gets; above every id the session has written, so that a row
    // still naming an entry deleted by an earlier save never meets a new entry of that id.
    qint32 nextEntry = 0;
    // The list's questions are the second translation (after Inverse).
    bool swapped = false;
    // Where the entries lie in bytes, when known.
    KvtmlEntriesLayout layout;

    bool isNull() const { return bytes.isEmpty(); }
};
