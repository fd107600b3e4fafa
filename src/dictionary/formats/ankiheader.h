// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/delimitedtext.h"

#include <QStringView>
#include <optional>

// Whether a text's first line is one of the headers Anki writes or reads.
bool startsWithAnkiHeader(QStringView text);

// What the leading "#key:value" lines of an Anki text say.
struct AnkiHeader
{
    DelimitedSyntax syntax; // quoting and comments on, html and skipped columns as given
    bool separatorGiven = false;
    qsizetype size = 0; // of the header lines, line ends included
};

AnkiHeader readAnkiHeader(QStringView text);
