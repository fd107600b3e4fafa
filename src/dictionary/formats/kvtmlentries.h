// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/kvtmlentrieslayout.h"
#include "dictionary/formats/kvtmlsaveplan.h"
#include "dictionary/formats/utf8offsets.h"
#include "dictionary/grade.h"
#include "dictionary/progress.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

class KvtmlEntryScan;
class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// A KVTML document's entries written in the rows' order: those kept copied, their texts
// replaced where the rows changed them, the deleted left out, the added written anew, and
// those left out on reading kept where they stand among the others. An entry met before its
// turn (a moved one) waits, already written, until its row is reached. A translation answered
// since it was read gets its grade written in place of the one read.
class KvtmlEntries
{
public:
    // progress holds a grade for each pair of the rows (PairRows::holdsPairs), or none.
    KvtmlEntries(const KvtmlSavePlan &plan, const PairRows &rows, const Progress &progress);

    // Copies the entries section, the reader in standing at its start. With the document's
    // layout, in reads the document without the section's entries, which come from their
    // bytes.
    void copy(QXmlStreamReader &in, QXmlStreamWriter &out);
    // Where the section and its entries lie in what was written; null when that is not known.
    KvtmlEntriesLayout written() const;

private:
    // An entry as it is written: its bytes and, when known, where its parts lie.
    struct Written
    {
        QByteArrayView copied; // bytes of the document, when they stay as they were
        QByteArray made;
        std::optional<KvtmlEntryLayout> layout;

        QByteArrayView bytes() const { return made.isNull() ? copied : QByteArrayView(made); }
    };

    bool failed() const;
    // Reads the entry whose start tag the reader is at; start: where that tag begins.
    void readEntry(qint64 start);
    // The entry of the document the layout places, scan what was read of it, if anything.
    void copyEntry(const KvtmlEntryLayout &layout, const KvtmlEntryScan *scan);
    // Writes the entry at the row's turn, or keeps it until then.
    void place(qsizetype row, Written entry);
    void put(const Written &entry);
    // The entry as the row has it: its bytes copied when its texts and grades are the row's.
    Written entryOfRow(qsizetype row, QByteArrayView bytes, const KvtmlEntryLayout &layout,
                       const KvtmlEntryScan *scan);
    // The entry the reader in stands at, written token by token with the row's texts and grades.
    Written rewritten(QXmlStreamReader &in, qsizetype row);
    Written newEntry(qsizetype row);
    // An entry write() makes, and its layout when the section's is kept.
    template<typename Write> Written made(Write write);
    // Ends the section: rows still to come and the white space before its end tag.
    void finish(QString lastSpace);
    // Writes the rows from the next one on that need no entry still to come: added ones and
    // ones that waited, stopping at limit.
    void writeRowsUpTo(qsizetype limit);
    // Copies an entry, its first two translations' texts replaced by the row's where they differ.
    void rewriteEntry(QXmlStreamWriter &out, qsizetype row);
    // The translation's text becomes text unless it reads as text already, and grade, when
    // given, replaces the one read or follows the other elements. The rest is copied.
    void rewriteTranslation(QXmlStreamWriter &out, QStringView text, std::optional<Grade> grade);
    // The grade to write over the one read: only a translation answered since has one.
    std::optional<Grade> answeredGrade(qsizetype row, int position) const;
    // A new entry's grade, written as Parley writes it: only for a translation practised.
    std::optional<Grade> practisedGrade(qsizetype row, int position) const;
    static void writeText(QXmlStreamWriter &out, const QXmlStreamAttributes &attributes,
                          QStringView text);
    void writeNewEntry(QXmlStreamWriter &out, qsizetype row);

    const KvtmlSavePlan &m_plan;
    const PairRows &m_rows;
    const Progress m_progress; // a grade for each row, or none
    QXmlStreamReader *m_documentIn = nullptr;
    QXmlStreamReader *m_in = nullptr; // the document, or an entry read a second time
    QXmlStreamWriter *m_out = nullptr;
    qsizetype m_nextRow = 0; // the first row whose entry is not written yet
    QHash<qsizetype, Written> m_waiting; // entries met before their row, by row
    QString m_entryIndent; // what stands before the first entry
    Utf8Offsets m_offsets;
    KvtmlEntriesLayout m_written;
    bool m_writtenKnown = true;
};
