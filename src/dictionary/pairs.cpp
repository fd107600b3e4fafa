// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/pairs.h"

PairList buildPairs(const DictionaryList &list)
{
    return PairList(list);
}
