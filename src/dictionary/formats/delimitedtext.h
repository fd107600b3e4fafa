// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"

#include <QList>
#include <QString>
#include <QStringView>

// How the records of a text with one record a line are split into fields.
struct DelimitedSyntax
{
    char16_t separator = u'\t';
    // A field that starts with a quote runs to the closing quote, over separators and line
    // breaks, with "" for a quote (RFC 4180).
    bool quoting = false;
    // A record starting with '#' is a comment.
    bool comments = false;
    // 1-based columns that are neither question nor answer.
    QList<qsizetype> skippedColumns;
    // The fields are HTML.
    bool html = false;
};

// What the fields of every record show about a syntax, read without changing anything.
struct DelimitedShape
{
    qsizetype pairedRecords = 0; // records of two fields or more
    qsizetype unclosedQuoteLine = 0; // 1-based line where a quote opens that never closes
};

DelimitedShape delimitedShape(QStringView text, const DelimitedSyntax &syntax);

// Whether every record has the same number of fields, two or more, and no quote is left open.
// Reads no further than the first record that differs.
bool splitsEveryRecordAlike(QStringView text, const DelimitedSyntax &syntax);

// The pairs read from a delimited text.
struct DelimitedPairs
{
    DictionaryList list;
    qsizetype leftOut = 0; // records without a question or an answer
    bool moreColumns = false; // some record has fields beyond the two taken
    qsizetype unclosedQuoteLine = 0; // as in DelimitedShape; the list is then empty
};

// Takes the first two fields of every record that are not skipped as question and answer.
// The pairs are written over the text itself, which is never shorter than they are, so that
// a big file needs no second copy.
DelimitedPairs delimitedPairs(QString text, const DelimitedSyntax &syntax);
