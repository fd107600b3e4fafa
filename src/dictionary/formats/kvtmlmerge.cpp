// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlmerge.h"

#include "dictionary/formats/kvtmlentryscan.h"
#include "dictionary/formats/kvtmlreader.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace {

// A pair as the merge writes it.
struct MergedPair
{
    // Index 0 is the column shown first, which is the file's second translation when the document
    // is swapped.
    std::array<QString, 2> texts; // by column
    qint32 entry = -1;
    std::array<Grade, 2> grades; // by translation of the file
    std::array<bool, 2> answered {};
    bool deactivated = false; // as the file on disk now says
};

// The texts of a read document's entries, by entry and column.
class EntryTexts
{
public:
    // Keeps a reference to the list in read, so read must outlive this object.
    EntryTexts(const DictionaryReadResult &read, bool swapped)
        : m_list(read.list)
        , m_swapped(swapped)
    {
        const QList<qint32> &entries = read.format.kvtml.pairEntries;
        m_pairOf.reserve(entries.size());
        for (qsizetype pair = 0; pair < entries.size(); ++pair)
            m_pairOf.insert(entries.at(pair), pair);
    }

    // Gives nothing for an entry that is missing from the file, and also for one the reader left
    // out because a text was empty.
    std::optional<qsizetype> pairOf(qint32 entry) const
    {
        const auto found = m_pairOf.constFind(entry);
        return found == m_pairOf.cend() ? std::nullopt : std::optional<qsizetype>(*found);
    }
    QStringView text(qsizetype pair, int column) const
    {
        return m_list.line(2 * pair + (m_swapped ? 1 - column : column));
    }

private:
    const DictionaryList &m_list;
    bool m_swapped;
    QHash<qint32, qsizetype> m_pairOf;
};

// The texts of the entries of the document as the program last knew it, asked only where the
// program's and the file's differ: read from each entry's bytes where the layout places them,
// else from the whole document read once.
class BaseTexts
{
public:
    explicit BaseTexts(const KvtmlDocument &document)
        : m_document(document)
    { }

    // An empty result means that the base does not hold the entry or that its bytes could not be
    // scanned. It equals no text, so the merge treats such a text as changed.
    std::optional<QString> text(qint32 entry, int column) const
    {
        // Columns are the program's and the stored texts are in file order, so a swapped document
        // is turned round here, once for both ways of reading.
        const int position = m_document.swapped ? 1 - column : column;
        const KvtmlEntriesLayout &layout = m_document.layout;
        if (!layout.isNull()) {
            // The index is built at the first question and kept, so a merge that finds no
            // differing text never pays for it.
            if (m_layoutOf.isEmpty()) {
                m_layoutOf.reserve(layout.entries.size());
                for (qsizetype index = 0; index < layout.entries.size(); ++index)
                    m_layoutOf.insert(layout.entries.at(index).id, index);
            }
            const auto found = m_layoutOf.constFind(entry);
            if (found == m_layoutOf.cend())
                return std::nullopt;
            const KvtmlEntryLayout &at = layout.entries.at(*found);
            const std::optional<KvtmlEntryScan> scan = KvtmlEntryScan::ofBytes(
                QByteArrayView(m_document.bytes).sliced(at.start, at.length));
            if (!scan)
                return std::nullopt;
            return scan->pairTexts.at(position);
        }
        // The whole read happens at most once, and its result stays for later questions.
        if (!m_read) {
            m_read = KvtmlReader::read(m_document.bytes);
            // Passes false because position already allows for swapped sides; swapping again would
            // undo it.
            m_texts.emplace(*m_read, false);
        }
        const std::optional<qsizetype> pair = m_texts->pairOf(entry);
        return pair ? std::optional<QString>(m_texts->text(*pair, position).toString())
                    : std::nullopt;
    }

private:
    const KvtmlDocument &m_document;
    mutable QHash<qint32, qsizetype> m_layoutOf;
    // Declared before m_texts, which refers to the list inside it and so has to be destroyed
    // first.
    mutable std::optional<DictionaryReadResult> m_read;
    mutable std::optional<EntryTexts> m_texts;
};

// The newer of two grades by their dates, with the larger counts of both: counts never go
// down, whichever program gave the answers.
Grade newerGrade(const Grade &ours, const Grade &theirs, bool &theirsNewer)
{
    // A dated grade beats an undated one, and equal dates leave ours. With ours at day 5 and count
    // 4, theirs at day 7 and count 3, the result is their grade with count 4.
    theirsNewer = theirs.date && (!ours.date || *theirs.date > *ours.date);
    Grade grade = theirsNewer ? theirs : ours;
    grade.count = std::max(ours.count, theirs.count);
    grade.errorCount = std::max(ours.errorCount, theirs.errorCount);
    return grade;
}

} // namespace

// Works in three passes: the program's rows are settled against the disk, the disk's new entries
// are given a place among them, then everything is written out in one order. The base tells which
// side made a change.
KvtmlMerge KvtmlMerge::merge(const KvtmlDocument &base, const PairRows &rows,
                             const Progress &progress, const DictionaryReadResult &disk, Keep keep)
{
    KvtmlMerge merged;
    const bool swapped = base.swapped;
    merged.document = disk.format.kvtml;
    // The reader does not set which side is shown first, so that is carried over from the base.
    merged.document.swapped = swapped;
    const EntryTexts now(disk, swapped);
    const BaseTexts before(base);
    const auto baseText
        = [&before](qint32 entry, int column) { return before.text(entry, column); };
    const auto wasShown = [&base](qint32 entry) {
        // The binary search relies on shownEntries being sorted, as the reader leaves it.
        return std::binary_search(base.shownEntries.cbegin(), base.shownEntries.cend(), entry);
    };
    // Progress that does not hold one grade a row cannot be matched to the rows, so it is ignored
    // and the file's grades are used.
    const bool graded = progress.size() == rows.count();

    QList<MergedPair> pairs;
    pairs.reserve(rows.count());
    QHash<qint32, qsizetype> kept; // the entries of rows that stay, by pair written
    for (qsizetype row = 0; row < rows.count(); ++row) {
        MergedPair pair;
        for (int column = 0; column < 2; ++column)
            pair.texts[column] = rows.text(row, column).toString();
        for (const Progress::Translation translation : { Progress::First, Progress::Second }) {
            pair.grades[translation] = graded ? progress.grade(row, translation) : Grade();
            pair.answered[translation] = graded && progress.wasAnswered(row, translation);
        }
        const qint32 entry = rows.row(row).entry;
        if (entry < 0 || !wasShown(entry)) {
            pairs.append(pair); // added by the program
            continue;
        }
        const std::optional<qsizetype> there = now.pairOf(entry);
        if (!there) {
            // Deleted (or emptied) by the other program: kept as a new entry only when the
            // program changed it.
            bool changed = pair.answered[0] || pair.answered[1];
            // An answer alone counts as a change, and then the base need not be asked.
            for (int column = 0; column < 2 && !changed; ++column)
                changed = baseText(entry, column) != pair.texts[column];
            if (changed)
                pairs.append(pair);
            else
                ++merged.removed;
            continue;
        }
        // Keeping the id makes the save write into the existing entry instead of adding one.
        pair.entry = entry;
        pair.deactivated = disk.progress.isDeactivated(*there);
        bool conflict = false;
        std::array<QString, 2> theirs;
        for (int column = 0; column < 2; ++column) {
            theirs[column] = now.text(*there, column).toString();
            if (theirs[column] == pair.texts[column])
                continue;
            const std::optional<QString> original = baseText(entry, column);
            // With "dog" in the base, ours "dog" and theirs "hound" gives "hound". Ours "puppy"
            // and theirs "dog" keeps "puppy". Ours "puppy" and theirs "hound" is a conflict.
            if (original == pair.texts[column]) {
                pair.texts[column] = theirs[column]; // changed by the other program only
                ++merged.textsTaken;
            } else if (original != theirs[column]) {
                conflict = true;
            }
        }
        if (conflict) {
            // Noted before their texts can replace the pair's, and once an entry even if both
            // columns conflict.
            merged.conflicts.append(pair.texts[0] + QStringLiteral(" – ") + pair.texts[1]);
            if (keep == Keep::Theirs)
                pair.texts = theirs;
        }
        for (const Progress::Translation translation : { Progress::First, Progress::Second }) {
            const Grade theirGrade = disk.progress.grade(*there, translation);
            if (!pair.answered[translation]) {
                // Without an answer from the program, the file's grade stands whole.
                pair.grades[translation] = theirGrade;
                continue;
            }
            bool theirsNewer = false;
            pair.grades[translation]
                = newerGrade(pair.grades[translation], theirGrade, theirsNewer);
            // Stays answered only if the result differs from what the file already holds, so the
            // save has nothing to write for a grade that is the same.
            pair.answered[translation] = pair.grades[translation] != theirGrade;
            merged.gradesKept += theirsNewer ? 1 : 0;
        }
        // Must come before the append, while the size is still the index this pair will get.
        kept.insert(entry, pairs.size());
        pairs.append(pair);
    }

    // The other program's new entries, each after the entry it follows in the file that the
    // merge keeps, or first.
    QHash<qsizetype, QList<qsizetype>> addedAfter; // by pair written (-1: before all)
    // Follows the last kept entry passed in the file. If the file has 10, 11, 12 with 11 new, and
    // the rows run 12, 10, then 11 is written after 10, at the end.
    qsizetype anchor = -1;
    const QList<qint32> &diskEntries = disk.format.kvtml.pairEntries;
    for (qsizetype there = 0; there < diskEntries.size(); ++there) {
        const qint32 entry = diskEntries.at(there);
        if (const auto found = kept.constFind(entry); found != kept.cend()) {
            anchor = *found;
        } else if (!wasShown(entry)) {
            // An entry shown before but no longer in a row was deleted by the program. It gets
            // here neither as kept nor as new, so it is dropped.
            addedAfter[anchor].append(there);
            ++merged.added;
        }
    }

    QString text;
    merged.progress = Progress::kept();
    // Each call adds two lines, one id and one pair of grades, which keeps lines, entries and
    // progress in step by index.
    const auto write = [&](const MergedPair &pair) {
        text += pair.texts[0] + u'\n' + pair.texts[1] + u'\n';
        merged.entries.append(pair.entry);
        merged.progress.append(pair.grades[0], pair.grades[1], pair.answered[0], pair.answered[1]);
        if (pair.deactivated)
            merged.progress.deactivateLast();
    };
    const auto writeAdded = [&](qsizetype after) {
        for (const qsizetype there : addedAfter.value(after)) {
            MergedPair pair;
            // The new entry keeps its id from the file, and its grades stay unanswered because
            // they are the file's own.
            pair.entry = diskEntries.at(there);
            for (int column = 0; column < 2; ++column)
                pair.texts[column] = now.text(there, column).toString();
            for (const Progress::Translation translation : { Progress::First, Progress::Second })
                pair.grades[translation] = disk.progress.grade(there, translation);
            pair.deactivated = disk.progress.isDeactivated(there);
            write(pair);
        }
    };
    writeAdded(-1);
    for (qsizetype written = 0; written < pairs.size(); ++written) {
        write(pairs.at(written));
        writeAdded(written);
    }
    // Drops the newline after the last text, which would otherwise start one line more than the
    // count passed below. An empty text stays empty.
    text.chop(1);
    merged.lines = DictionaryList::fromText(text, 2 * merged.entries.size());
    merged.progress.squeeze();
    // The grades follow the sides as the program shows them.
    if (progress.answerTranslation() == Progress::First)
        merged.progress = merged.progress.inverted();
    return merged;
}

QString KvtmlMerge::summary() const
{
    // The plural forms of tr take an int, so a larger count is capped.
    const auto count = [](qsizetype n) { return int(qMin<qsizetype>(n, INT_MAX)); };
    QStringList parts;
    // The source texts are the English ones, which have no catalogue to give them a singular.
    if (added > 0)
        parts.append(added == 1 ? tr("1 word added") : tr("%n words added", nullptr, count(added)));
    if (removed > 0)
        parts.append(removed == 1 ? tr("1 word deleted")
                                  : tr("%n words deleted", nullptr, count(removed)));
    if (textsTaken > 0)
        parts.append(textsTaken == 1 ? tr("1 text changed")
                                     : tr("%n texts changed", nullptr, count(textsTaken)));
    if (gradesKept > 0)
        parts.append(gradesKept == 1 ? tr("1 grade kept")
                                     : tr("%n grades kept", nullptr, count(gradesKept)));
    // Nothing was counted, as when the only differences were conflicts, which this text does not
    // report.
    if (parts.isEmpty())
        return tr("Merged with changes saved by another program.");
    return tr("Merged with changes saved by another program: %1").arg(parts.join(u", "));
}
