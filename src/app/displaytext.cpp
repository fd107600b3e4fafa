// SPDX-License-Identifier: GPL-3.0-or-later
#include "displaytext.h"

QString displayText(QStringView text)
{
    if (text.size() <= maxDisplayLength)
        return text.toString();
    qsizetype cut = maxDisplayLength;
    // Never split a character outside the BMP.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.first(cut).toString() + QChar(0x2026);
}
