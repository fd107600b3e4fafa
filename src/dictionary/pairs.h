// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/pairlist.h"

// Pair k asks line 2k and expects line 2k+1; an unpaired last line is left out.
PairList buildPairs(const DictionaryList &list);
