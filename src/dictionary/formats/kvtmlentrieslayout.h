// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlentrylayout.h"

#include <QByteArray>
#include <QList>

// Where a UTF-8 KVTML document's <entries> section and each of its entries lie, kept for a
// section that holds entries and white space only. A save then reads the document without the
// section and writes each entry from its bytes: the entries, nearly all of a file, are not
// read a second time.
struct KvtmlEntriesLayout
{
    qint64 contentStart = -1; // just after the section's start tag; -1: no layout
    qint64 contentEnd = -1; // where its end tag begins
    QList<KvtmlEntryLayout> entries; // in the document's order
    QByteArray firstIndent; // the white space before the first entry
    QByteArray closingSpace; // the white space before the end tag

    bool isNull() const { return contentStart < 0; }
    friend bool operator==(const KvtmlEntriesLayout &, const KvtmlEntriesLayout &) = default;
};
