// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"

#include <QString>
#include <QStringList>

// The letters the answers use that a plain keyboard lacks, for the character bar: every Latin
// letter outside ASCII (é, ç, ß, æ, ł …) and the punctuation of the languages written with them
// (¿, ¡, «, „ …), in NFC whether written composed or as a letter and its combining marks, the
// most frequent first (ties in code point order). Nothing when most letters of the answers are
// of another script: a script of its own needs a keyboard layout, not a bar. One pass over the
// answers, reading each character once.
QStringList specialLetters(const PairList &pairs);
