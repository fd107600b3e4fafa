// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlsaveplan.h"

#include "dictionary/formats/kvtmlxml.h"

#include <algorithm>

KvtmlSavePlan::KvtmlSavePlan(const KvtmlDocument &document, const PairRows &rows)
    : document(document)
    , nextEntry(document.nextEntry)
    , lineEnd(lineEndOf(document.bytes))
{
    rowEntries.reserve(rows.count());
    kept.reserve(rows.count());
    rowOf.reserve(rows.count());
    for (qsizetype row = 0; row < rows.count(); ++row) {
        const qint32 entry = rows.row(row).entry;
        // A later row with the same entry, or one whose entry the document does not show, gets a
        // new id: with entries 0 to 2 shown and nextEntry 3, rows of 1, 1 and -1 become 1, 3 and
        // 4, which leaves 0 and 2 deleted.
        const bool keeps = entry >= 0 && isShown(entry) && !rowOf.contains(entry);
        if (keeps)
            rowOf.insert(entry, row);
        rowEntries.append(keeps ? entry : nextEntry++);
        kept.append(keeps);
        changesReferences = changesReferences || !keeps;
    }
    // Deleted: a pair shown when read that no row keeps. Moved: the kept ones in another order.
    qsizetype next = 0;
    for (const qint32 entry : document.pairEntries) {
        const auto row = rowOf.constFind(entry);
        // Row next must hold this entry: pairs read as 5, 6, 7 with rows 5, 7, 6 stop at 6, found
        // in row 2 instead of 1.
        if (row == rowOf.cend() || *row != next) {
            changesReferences = true;
            break;
        }
        ++next;
    }
}

bool KvtmlSavePlan::isShown(qint32 entry) const
{
    // The binary search relies on shownEntries being in ascending order.
    return std::binary_search(document.shownEntries.cbegin(), document.shownEntries.cend(), entry);
}
