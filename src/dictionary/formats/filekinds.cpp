// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/filekinds.h"

#include "dictionary/formats/ankiheader.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// Needs both signs: the XML declaration first, after any leading white space, and "kvtml" in any
// case somewhere in the head. Other XML fails the second test, and a KVTML file without a
// declaration is left to its extension.
bool looksLikeKvtml(QStringView head)
{
    const QStringView start = head.trimmed();
    return start.startsWith(u"<?xml") && head.contains(u"kvtml", Qt::CaseInsensitive);
}

// Row order carries meaning: the first recogniser that accepts a head wins, and the first row is
// also what fileKind() falls back on. The Anki row names no extension, so only its header can
// select it.
constexpr std::array<FileKind, 5> table { {
    { DictionaryKind::LinePairs, "dct", true, nullptr,
      QT_TRANSLATE_NOOP("TForm1", "Dictionary File (*.dct)"),
      QT_TRANSLATE_NOOP("QtUiServices", "Dictionary File, UTF-8 (*.dct)"), "dct", 0,
      DictionaryKind::LinePairs, KindWriting::Whole, nullptr, false },
    { DictionaryKind::Kvtml, "kvtml", false, looksLikeKvtml,
      QT_TRANSLATE_NOOP("TForm1", "KWordQuiz and Parley (*.kvtml)"),
      // The one kind that keeps the grades of the answers.
      QT_TRANSLATE_NOOP("QtUiServices", "KDE vocabulary document, keeps your progress (*.kvtml)"),
      "kvtml", 3, DictionaryKind::Kvtml, KindWriting::Back, nullptr, true },
    { DictionaryKind::Anki, "", false, startsWithAnkiHeader,
      QT_TRANSLATE_NOOP("TForm1", "Anki notes in plain text (*.txt *.csv)"), nullptr, nullptr, -1,
      DictionaryKind::TabSeparated, KindWriting::Never,
      QT_TRANSLATE_NOOP("Dictionary", "Glosso cannot write Anki's notes back into their file."),
      false },
    { DictionaryKind::Csv, "csv", false, nullptr,
      QT_TRANSLATE_NOOP("TForm1", "Comma-separated values (*.csv)"),
      QT_TRANSLATE_NOOP("QtUiServices", "Comma-separated values (*.csv)"), "csv", 2,
      DictionaryKind::Csv, KindWriting::Whole, nullptr, false },
    // A .txt is tab-separated when every line with text holds a tab (DictionaryImport).
    { DictionaryKind::TabSeparated, "tsv tab", false, nullptr,
      QT_TRANSLATE_NOOP("TForm1", "Tab-separated values, Quizlet (*.tsv *.tab *.txt)"),
      QT_TRANSLATE_NOOP("QtUiServices", "Tab-separated values (*.tsv)"), "tsv", 1,
      DictionaryKind::TabSeparated, KindWriting::Whole, nullptr, false },
} };

} // namespace

std::span<const FileKind> fileKinds()
{
    // The table is constant and lives as long as the program, so spans, references and pointers
    // into it stay valid and nobody frees them.
    return table;
}

const FileKind &fileKind(DictionaryKind kind)
{
    const auto row = std::find_if(table.cbegin(), table.cend(),
                                  [kind](const FileKind &k) { return k.kind == kind; });
    Q_ASSERT(row != table.cend());
    // Where Q_ASSERT is compiled out, a kind without a row gets the first row instead of a
    // dereferenced end iterator.
    return row == table.cend() ? table.front() : *row;
}

QStringList loadFilters()
{
    // "*" rather than "*.*": here a file name needs no dot.
    QStringList filters { QCoreApplication::translate(
        "TForm1", "Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)") };
    // The table holds untranslated source texts; they are translated here, on each call.
    for (const FileKind &kind : table)
        filters.append(QCoreApplication::translate("TForm1", kind.loadFilter));
    filters.append(QCoreApplication::translate("TForm1", "All Files (*)"));
    return filters;
}

QList<const FileKind *> saveAsKinds()
{
    QList<const FileKind *> kinds;
    for (const FileKind &kind : table) {
        if (kind.saveAsFilter)
            kinds.append(&kind);
    }
    // Places 0, 3, 2 and 1 come out as LinePairs, TabSeparated, Csv, Kvtml. std::sort keeps no
    // order among equals, so each place must be unique.
    std::sort(kinds.begin(), kinds.end(),
              [](const FileKind *a, const FileKind *b) { return a->saveAsPlace < b->saveAsPlace; });
    return kinds;
}

// Compares whole extensions and minds case, so the suffix must come in lower case: "tab" finds the
// TabSeparated row, while "TAB", "txt" and an empty suffix give null.
const FileKind *saveAsKindOf(QStringView suffix)
{
    for (const FileKind &kind : table) {
        if (kind.saveAsFilter && !suffix.isEmpty()
            && QString::fromLatin1(kind.suffixes).split(u' ').contains(suffix))
            return &kind;
    }
    return nullptr;
}
