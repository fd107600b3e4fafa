// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/statisticslines.h"

// Stores line texts and their marks, and raises the revisions that tell a reader what to redraw.
// Rewriting a line drops its marks, so markLine() has to follow setLine().
void StatisticsLines::setLine(int index, const QString &text)
{
    m_lines.at(index) = text;
    ++m_revisions.at(index);
    if (!m_marks.at(index).ranges.isEmpty()) {
        m_marks.at(index) = {};
        ++m_marksRevision;
    }
}

void StatisticsLines::markLine(int index, qsizetype labelLength, const QList<MarkedRange> &ranges)
{
    m_marks.at(index) = { labelLength, ranges };
    ++m_marksRevision;
}

void StatisticsLines::clearMarks()
{
    // Clearing when nothing was marked leaves the revision alone.
    bool marked = false;
    for (Marks &marks : m_marks) {
        marked = marked || !marks.ranges.isEmpty();
        marks = {};
    }
    if (marked)
        ++m_marksRevision;
}
