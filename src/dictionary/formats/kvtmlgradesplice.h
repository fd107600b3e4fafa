// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/formats/kvtmlentrylayout.h"
#include "dictionary/grade.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

// Grades answered since an entry was read, spliced into the entry's own bytes where its layout
// says: a save with every entry answered then copies nearly as much as one with none, instead
// of writing each entry again token by token.
namespace KvtmlGradeSplice {

// The entry with grades written over those of the first two translations that have one, in
// place of the grade read or after their other children, as a rewrite of the entry would have
// put them; false when the entry's form leaves no place to splice (it is then rewritten). The
// bytes go to out, emptied first, and their layout to spliced.
bool splice(QByteArrayView entry, const KvtmlEntryLayout &layout,
            const std::array<std::optional<Grade>, 2> &grades, QByteArray &out,
            KvtmlEntryLayout &spliced);

} // namespace KvtmlGradeSplice
