// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"

#include <QString>
#include <QStringList>

class TForm1;

// The lines behind the window's list, whole where the rows show them cut. The pairs every test
// draws from are read off them: pair k asks line 2k and expects line 2k + 1.
const DictionaryList &shownLines(const TForm1 &form);

// What the window shows, read off its controls: the dictionary list, the status bar, the
// rating and both test pages. Two equal states look alike to the user.
struct WindowState
{
    // Rows and pairs past this many are counted, not read, so that a huge list stays cheap.
    static constexpr qsizetype readLimit = 1000;

    static WindowState of(const TForm1 &form);

    QStringList rows; // as the list shows them
    qsizetype rowCount = 0;
    QStringList pairs; // "question=answer", whole, as the tests draw them
    qsizetype pairCount = 0;
    QString status;
    QString rating;
    int bar = 0;
    int page = 0;
    QString writeQuestion;
    QString entry;
    QStringList writeStatistics; // by line
    QString choiceQuestion;
    QStringList choices; // the four captions
    QStringList choiceStatistics; // by line
    QStringList answerable; // the enabled answer controls of both pages, write page first

    friend bool operator==(const WindowState &, const WindowState &) = default;

    // One line per part, long texts and lists cut.
    QString toString() const;
};

namespace QTest {
// Lets QCOMPARE name only the parts that differ: two whole states overflow its message.
bool qCompare(const WindowState &actual, const WindowState &expected, const char *actualText,
              const char *expectedText, const char *file, int line);
} // namespace QTest
