// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>

// What names a card in the review log: a pair asked one way, by its texts and the two sides'
// languages, so that its history follows the words when the file is moved, renamed, copied or
// renumbered by another program. The first 64 bits of a SHA-256 of the texts in NFC.
qint64 cardKey(QStringView question, QStringView answer, QStringView questionLanguage,
               QStringView answerLanguage);
