// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/sourceformat.h"

#include <QLocale>
#include <QString>
#include <QStringView>

// The language of each side of a dictionary: of its questions (even lines) and of its answers
// (odd lines). QLocale::AnyLanguage where it is not known.
struct SideLanguages
{
    QLocale::Language question = QLocale::AnyLanguage;
    QLocale::Language answer = QLocale::AnyLanguage;

    SideLanguages swapped() const { return { answer, question }; }
    bool operator==(const SideLanguages &) const = default;
};

// A language a file names: a code ("de", "pt_BR", "en-US") or a language's name in English,
// in its own or in one of the program's languages ("German", "Deutsch", "allemand").
QLocale::Language languageFromName(const QString &name);

// The two languages a starter list's folder names ("en-de": questions English, answers
// German), from the folder holding the file.
SideLanguages languagesFromFolder(const QString &filePath);

// The language the letters of text most likely belong to, by their script; AnyLanguage for
// Latin letters, which many languages share, and for text without letters.
QLocale::Language languageFromScript(QStringView text);

// Every source in turn, for each side on its own: what the file says, then the starter list's
// folder, then the script of the first pairs' letters.
SideLanguages guessSideLanguages(const SourceFormat &format, const QString &filePath,
                                 const DictionaryList &list);
