// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A run of marked characters in a text, in UTF-16 code units.
struct MarkedRange
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const MarkedRange &, const MarkedRange &) = default;
};
