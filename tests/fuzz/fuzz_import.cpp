// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the readers of other programs' files. The first byte picks the
// file's extension, the bytes after it are the file; whatever kind the content and the name
// choose, the list must be pairs of single, trimmed, non-empty lines, or an error. What was read
// is written as a new KVTML file and, for a KVTML 2 file, back into its own document; read
// again, both give the same pairs. A KVTML 2 file saved with every word answered gives the same
// bytes whether its entries' layout is used or not.
#include "dictionary/formats/dictionaryimport.h"
#include "dictionary/formats/importedfield.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/pairs.h"
#include "dictionary/progress.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Qt::StringLiterals;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A line as a KVTML file gives it back: without the characters XML 1.0 cannot hold, cleaned
// as every imported field is.
QString asWrittenAndRead(QStringView line)
{
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            text += c;
            text += line.at(++i);
        } else if ((c.unicode() >= 0x20 || c == u'\t') && !c.isSurrogate() && c != u'\xFFFE'
                   && c != u'\xFFFF') {
            text += c;
        }
    }
    text.truncate(cleanImportedField(text.data(), text.size()));
    return text;
}

void checkReadsBack(const KvtmlSaved &saved, const DictionaryList &list)
{
    check(saved.error.isEmpty());
    const DictionaryReadResult read = KvtmlReader::read(saved.document.bytes);
    check(read.error.isEmpty());
    QStringList expected;
    for (qsizetype row = 0; row + 1 < list.count(); row += 2) {
        const QString question = asWrittenAndRead(list.line(row));
        const QString answer = asWrittenAndRead(list.line(row + 1));
        if (!question.isEmpty() && !answer.isEmpty())
            expected << question << answer;
    }
    check(read.list.lines() == expected);
}

// With every word answered both ways, the entries' layout changes nothing a save writes, and
// the layout the save leaves is the one reading the file gives.
void checkLayout(const DictionaryReadResult &imported, const PairRows &rows)
{
    Progress progress = imported.progress;
    Grade grade;
    grade.grade = 3;
    grade.count = 1;
    grade.date = 1'600'000'000;
    for (qsizetype pair = 0; pair < rows.count() && pair < progress.size(); ++pair) {
        progress.setAnswerGrade(pair, grade);
        progress.inverted().setAnswerGrade(pair, grade);
    }
    const KvtmlSaved saved = KvtmlWriter::write(imported.format.kvtml, rows, progress);
    KvtmlDocument unlaid = imported.format.kvtml;
    unlaid.layout = {};
    const KvtmlSaved slow = KvtmlWriter::write(unlaid, rows, progress);
    check(saved.error.isEmpty() && slow.error.isEmpty());
    check(saved.document.bytes == slow.document.bytes);
    check(KvtmlReader::read(saved.document.bytes).format.kvtml.layout == saved.document.layout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char *const names[]
        = { "w.kvtml", "w.csv", "w.tsv", "w.txt", "w.tab", "w", "w.dct", "w.xml" };
    const char *const name = names[data[0] % std::size(names)];
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // Every reader, whatever the name says, and then the one the name and content choose.
    const DictionaryKind chosen = DictionaryImport::kindOf(QString::fromLatin1(name), bytes);
    if (QString::fromLatin1(name).endsWith(u".dct"))
        check(chosen == DictionaryKind::LinePairs);
    const DictionaryKind kinds[] = { DictionaryKind::Kvtml, DictionaryKind::Anki,
                                     DictionaryKind::Csv, DictionaryKind::TabSeparated };
    for (const DictionaryKind kind : kinds) {
        bool released = false;
        const DictionaryReadResult imported
            = DictionaryImport::read(kind, bytes, [&released] { released = true; });
        check(released);
        check(imported.format.leftOut >= 0);
        if (!imported.error.isEmpty()) {
            check(imported.list.isEmpty());
            continue;
        }
        check(imported.format.kind == kind);
        const DictionaryList &list = imported.list;
        check(list.count() % 2 == 0);
        for (qsizetype row = 0; row < list.count(); ++row) {
            const QStringView line = list.line(row);
            check(!line.isEmpty());
            check(!line.front().isSpace() && !line.back().isSpace());
            check(!line.contains(u'\n') && !line.contains(u'\r'));
            check(!line.contains(QChar(0x00A0)));
        }
        check(buildPairs(list).size() == list.count() / 2);

        const PairRows rows(list, imported.format.kvtml.pairEntries);
        checkReadsBack(KvtmlWriter::writeNew({ u"one"_s, u"en"_s, u"two"_s, u"de"_s }, rows), list);
        if (!imported.format.kvtml.isNull())
            checkReadsBack(KvtmlWriter::write(imported.format.kvtml, rows), list);
        if (!imported.format.kvtml.layout.isNull())
            checkLayout(imported, rows);
    }
    return 0;
}
