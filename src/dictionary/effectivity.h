// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How well a list of this size suits learning: a bar position and a label text.
struct EffectivityRating
{
    int progress; // 0..100; larger lists show an empty bar
    QString text;
};

EffectivityRating rateEffectivity(qsizetype pairs);
