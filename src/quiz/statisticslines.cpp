// SPDX-License-Identifier: GPL-3.0-or-later
#include "statisticslines.h"

void StatisticsLines::setLine(int index, const QString &text)
{
    m_lines.at(index) = text;
    ++m_revisions.at(index);
}
