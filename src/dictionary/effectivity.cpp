// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/effectivity.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Up to 20 pairs (40 lines) is the size the Help text recommends.
constexpr qsizetype lowEffectivityFrom = 40;
} // namespace

EffectivityRating rateEffectivity(qsizetype pairs)
{
    const qsizetype clampedPairs = std::clamp<qsizetype>(pairs, 0, 100);
    return { int(100 - clampedPairs),
             pairs < lowEffectivityFrom
                 ? QCoreApplication::translate("Effectivity", "Effectivity: High")
                 : QCoreApplication::translate("Effectivity", "Effectivity: Low") };
}
