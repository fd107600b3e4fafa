// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/formats/dictionaryreadresult.h"
#include "dictionary/sourceformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The pairs of a KDE vocabulary document (KWordQuiz, Parley): KVTML 2.0 takes the first two
// translations of each entry under entries, 1.x the o and first t of each e.

class KvtmlReader
{
    Q_DECLARE_TR_FUNCTIONS(KvtmlReader)

public:
    // Reads bytes in the encoding their XML declaration names. Nothing outside is fetched, and
    // a document that declares entities of its own is refused.
    static DictionaryReadResult read(const QByteArray &bytes);
};
