// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlentrylayout.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/utf8offsets.h"
#include "dictionary/pairdetails.h"

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>
#include <array>
#include <optional>

// One KVTML 2 entry read token by token from its start tag to its end tag: what a pair takes
// from it, what a save compares, and, given the document's bytes, where its parts lie.
class KvtmlEntryScan
{
public:
    // in stands on the entry's start tag, which began at the reader's offset startUnit. With
    // offsets, which maps the reader's offsets onto bytes (the document's, read forward only),
    // the layout is noted too.
    KvtmlEntryScan(QXmlStreamReader &in, qint64 startUnit, Utf8Offsets *offsets = nullptr,
                   QByteArrayView bytes = {});

    // Reads an entry's bytes alone; nothing when they hold no entry that reads to its end.
    static std::optional<KvtmlEntryScan> ofBytes(QByteArrayView entry);

    // Of each of the first two translations: its first text that is not empty, cleaned, as a
    // pair shows it.
    std::array<QString, 2> pairTexts;
    // Of each: its first text as it stands, as a save compares it.
    std::array<QString, 2> firstTexts;
    // Of each: the texts of its first grade's children.
    std::array<std::optional<KvtmlGrade::Fields>, 2> grades;
    // Of each: its comment, example, paraphrase, pronunciation, image and sound.
    EntryDetails details;
    // Elements a pair shows nothing of: a third translation, grades and the like.
    bool holdsMore = false;
    // The entry's first <deactivated> reads "true", as KDE's programs leave it out of practice.
    bool deactivated = false;
    // Where the parts lie; only when offsets were given and the entry was read to its end.
    std::optional<KvtmlEntryLayout> layout;

private:
    void read();
    void startElement();
    void startDetail(QStringView name);
    void endElement();
    void characters();
    qint32 byteBefore(qint64 unit) const;
    qint32 byteAfter() const;

    // Only while the entry is read.
    QXmlStreamReader *m_in;
    Utf8Offsets *m_offsets;
    QByteArrayView m_bytes;
    qint64 m_before = 0; // the reader's offset before the token being looked at
    qsizetype m_entryByte = 0;
    KvtmlEntryLayout m_layout;
    qsizetype m_depth = 1; // the entry itself
    qsizetype m_translations = 0; // met so far
    int m_position = -1; // the translation being read, from 0
    bool m_inText = false; // in a translation's text being kept
    qsizetype m_textElements = 0; // of the translation being read
    bool m_inGrade = false; // in a translation's first grade
    bool m_inDeactivated = false; // in the entry's first <deactivated>
    bool m_sawDeactivated = false;
    QString *m_gradeField = nullptr; // the grade's child being read
    QString *m_detailField = nullptr; // the translation's detail being read, while empty
    QString m_gradeText;
    QString m_text;
};
