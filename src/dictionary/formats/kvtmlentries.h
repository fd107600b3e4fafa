// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmlsaveplan.h"
#include "dictionary/formats/utf8offsets.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// A KVTML document's entries written in the rows' order: those kept copied, their texts
// replaced where the rows changed them, the deleted left out, the added written anew, and
// those left out on reading kept where they stand among the others. An entry met before its
// turn (a moved one) waits, already written, until its row is reached.
class KvtmlEntries
{
public:
    KvtmlEntries(const KvtmlSavePlan &plan, const PairRows &rows);

    // Copies the entries section whose start in is at.
    void copy(QXmlStreamReader &in, QXmlStreamWriter &out);

private:
    bool failed() const;
    // start: the reader's offset where the entry's start tag begins.
    void copyEntry(qint64 start);
    // The entry as the row has it, its bytes copied when its texts are the row's.
    void writeEntry(QXmlStreamWriter &out, qsizetype row, qint64 start);
    // Reads to the end of the entry; the texts of its first two translations, as rewriteEntry
    // takes them.
    std::array<QString, 2> readEntryTexts();
    // The bytes from start to where the reader is, which must lie past every offset asked
    // for before.
    QByteArrayView readBytes(qint64 start);
    // Writes the rows from the next one on that need no entry still to come: added ones and
    // ones that waited, stopping at limit.
    void writeRowsUpTo(qsizetype limit);
    // Copies an entry, its first two translations' texts replaced by the row's where they differ.
    void rewriteEntry(QXmlStreamWriter &out, qsizetype row);
    // The translation's text becomes text unless it reads as text already. Its other elements
    // are copied; one that a save changes, such as its grade, would be written here in place
    // of the one read, as the text is.
    void rewriteTranslation(QXmlStreamWriter &out, QStringView text);
    static void writeText(QXmlStreamWriter &out, const QXmlStreamAttributes &attributes,
                          QStringView text);
    void writeNewEntry(QXmlStreamWriter &out, qsizetype row);

    const KvtmlSavePlan &m_plan;
    const PairRows &m_rows;
    QXmlStreamReader *m_documentIn = nullptr;
    QXmlStreamReader *m_in = nullptr; // the document, or an edited entry read a second time
    QXmlStreamWriter *m_out = nullptr;
    qsizetype m_nextRow = 0; // the first row whose entry is not written yet
    QHash<qsizetype, QByteArray> m_waiting; // entries met before their row, by row
    QString m_entryIndent; // what stands before the first entry
    bool m_copyBytes = false; // entries that stay are copied as the bytes they were read from
    Utf8Offsets m_offsets;
};
