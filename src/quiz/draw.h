// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

// A uniform random integer from 0 to n - 1 (n > 0).
inline qsizetype drawIndex(QRandomGenerator &generator, qsizetype n)
{
    return qsizetype(generator.bounded(quint64(n)));
}
