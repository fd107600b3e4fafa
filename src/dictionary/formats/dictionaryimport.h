// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/formats/dictionaryreadresult.h"
#include "dictionary/sourceformat.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <functional>

class DictionaryImport
{
    Q_DECLARE_TR_FUNCTIONS(DictionaryImport)

public:
    // The kind a file is read as: its content decides first, then its extension; a .dct is
    // always line pairs, as is any extension not known.
    static DictionaryKind kindOf(const QString &path, QByteArrayView bytes);

    // The most lines a file of this kind can give, for the memory it takes: each record
    // becomes two lines, and a KVTML entry takes far more than 16 bytes.
    static qsizetype linesAtMost(DictionaryKind kind, QByteArrayView bytes);

    // Reads bytes of any kind but line pairs. release() gives them back once they are no
    // longer needed (after decoding, for the text kinds).
    static DictionaryReadResult read(DictionaryKind kind, QByteArrayView bytes,
                                     const std::function<void()> &release);
};
