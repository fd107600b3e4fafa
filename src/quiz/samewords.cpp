// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/samewords.h"

#include <QString>

// Tries plain equality first, so the copies that normalising to Unicode form C needs are made only
// for differing texts.
bool sameWords(QStringView typed, QStringView expected)
{
    if (typed == expected)
        return true;
    return typed.toString().normalized(QString::NormalizationForm_C)
        == expected.toString().normalized(QString::NormalizationForm_C);
}
