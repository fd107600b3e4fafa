// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlentrieslayout.h"
#include "dictionary/formats/kvtmlentrylayout.h"
#include "dictionary/formats/utf8offsets.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QXmlStreamReader;

// Notes where the <entries> section and each entry lie while the reader goes through a
// document, as long as the section holds entries and white space only and the reader's offsets
// map onto the bytes (UTF-8). The bytes must outlive the tracker.
class KvtmlLayoutTracker
{
public:
    KvtmlLayoutTracker(const QByteArray &bytes, bool utf8);

    // The section's start tag was read; characterOffset is the reader's, just after it.
    void startSection(qint64 characterOffset);
    // A token between the section's entries.
    void sectionToken(const QXmlStreamReader &xml);
    // The section's end tag, which starts at the reader's offset before.
    void endSection(qint64 before);

    // An entry's start tag was read.
    void startEntry();
    // The offsets an entry's scan notes its layout with, or null once no layout is kept.
    Utf8Offsets *offsets() { return m_kept ? &m_offsets : nullptr; }
    // What the entry's scan noted: nothing if it did not read to its end.
    void addEntry(const std::optional<KvtmlEntryLayout> &entry);

    // The section holds more than entries.
    void giveUp() { m_kept = false; }

    // The layout, or a null one where none was kept.
    KvtmlEntriesLayout take();

private:
    Utf8Offsets m_offsets; // the reader's offsets in the bytes
    bool m_utf8; // the reader's offsets map onto the bytes
    bool m_kept = true; // the entries section holds entries only so far
    KvtmlEntriesLayout m_layout;
    QString m_lastSpace; // the white space last read between entries
};
