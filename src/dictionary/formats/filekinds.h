// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/sourceformat.h"

#include <QStringList>
#include <QStringView>
#include <span>

// How Save treats a dictionary read from a file of a kind.
enum class KindWriting {
    Whole, // written anew from its pairs, unless the file holds more than them
    Back, // written back into the file's own document
    Never, // never written in place: Save goes to Save As
};

// One kind of dictionary file: every fact the program knows about it, in one row.
struct FileKind
{
    DictionaryKind kind;
    // The extensions that name it, lower case and space-separated; a file whose content shows
    // no kind is read by these.
    const char *suffixes;
    // The extension decides even over the content (a .dct is always line pairs).
    bool suffixOutranksContent;
    // Recognises the kind from a file's first characters; null when only the extension does.
    bool (*recognises)(QStringView head);
    // Its entry in Load's filters, translated in the context TForm1.
    const char *loadFilter;
    // Its entry in Save As's filters, translated in the context QtUiServices, and the
    // extension that entry gives; null when Save As does not write it.
    const char *saveAsFilter;
    const char *saveAsSuffix;
    // Where Save As lists it, first at 0.
    int saveAsPlace;
    // The kind Save As offers first for a dictionary read from this kind.
    DictionaryKind savedAs;
    KindWriting writing;
    // Why Save does not write it in place (writing Never), translated in the context
    // Dictionary.
    const char *neverWrittenReason;
    // Whether it keeps the grades of the answers.
    bool keepsProgress;
};

// Every kind, in the order Load's filters list them; recognition by content tries them in
// this order too. A new kind is a row here, its reader and writer, and its tests.
std::span<const FileKind> fileKinds();
const FileKind &fileKind(DictionaryKind kind);

// Load's filters: every kind that opens, then each kind alone, then every file.
QStringList loadFilters();
// The kinds Save As writes, in the order it lists them.
QList<const FileKind *> saveAsKinds();
// The kind Save As writes under this extension: the one Load reads it as (a .tab is
// tab-separated), or nothing.
const FileKind *saveAsKindOf(QStringView suffix);
