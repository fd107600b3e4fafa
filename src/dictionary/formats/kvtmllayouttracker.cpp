// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmllayouttracker.h"

#include <QByteArrayView>
#include <QXmlStreamReader>

KvtmlLayoutTracker::KvtmlLayoutTracker(const QByteArray &bytes, bool utf8)
    : m_offsets(bytes)
    , m_utf8(utf8)
{
    // Room for every entry's layout at once: grown by doubling, the list would pass twice its
    // size on a large file.
    m_layout.entries.reserve(QByteArrayView(bytes).count("<entry"));
}

void KvtmlLayoutTracker::startSection(qint64 characterOffset)
{
    // A second section would leave the first one's layout wrong.
    m_kept = m_kept && m_layout.isNull();
    m_kept = m_kept && m_utf8;
    if (m_kept)
        m_layout.contentStart = m_offsets.byteAt(characterOffset);
    m_lastSpace.clear();
}

// Between the section's entries only white space keeps its layout.
void KvtmlLayoutTracker::sectionToken(const QXmlStreamReader &xml)
{
    if (xml.isWhitespace())
        m_lastSpace = xml.text().toString();
    else
        m_kept = false;
}

void KvtmlLayoutTracker::endSection(qint64 before)
{
    if (!m_kept)
        return;
    m_layout.contentEnd = m_offsets.tagAt(before);
    m_layout.closingSpace = m_lastSpace.toLatin1(); // white space is ASCII
}

void KvtmlLayoutTracker::startEntry()
{
    if (m_layout.entries.isEmpty())
        m_layout.firstIndent = m_lastSpace.toLatin1();
    m_lastSpace.clear();
}

void KvtmlLayoutTracker::addEntry(const std::optional<KvtmlEntryLayout> &entry)
{
    if (entry)
        m_layout.entries.append(*entry);
    else
        m_kept = false;
}

KvtmlEntriesLayout KvtmlLayoutTracker::take()
{
    if (m_kept && m_layout.contentEnd >= m_layout.contentStart)
        return std::move(m_layout);
    return {};
}
