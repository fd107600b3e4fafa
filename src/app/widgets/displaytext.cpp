// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/displaytext.h"

qsizetype shownLength(QStringView text)
{
    if (text.size() <= maxDisplayLength)
        return text.size();
    qsizetype cut = maxDisplayLength;
    // Never split a character outside the BMP.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return cut;
}

QString displayText(QStringView text)
{
    const qsizetype shown = shownLength(text);
    if (shown == text.size())
        return text.toString();
    return text.first(shown).toString() + QChar(0x2026);
}
