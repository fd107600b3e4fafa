// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// Whether a typed answer is the expected one: exact in case and spacing, but a letter typed
// composed matches the same letter stored decomposed (as some editors save it).
bool sameWords(QStringView typed, QStringView expected);
