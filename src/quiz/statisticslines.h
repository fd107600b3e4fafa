// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/markedrange.h"

#include <QList>
#include <QString>
#include <array>

// The six lines of a test page's statistics text.
//
// Each line carries a revision that grows with every write, so that the window copies only
// the lines an operation wrote and keeps whatever the user typed into the others. Marks belong
// to the revision of the line they were made for: rewriting the line removes them.
class StatisticsLines
{
public:
    static constexpr int count = 6;
    // The first lines, which hold the right, wrong and total counts.
    static constexpr int counterLines = 3;

    // Marked characters of a line, counted from the end of its label as written, so that they
    // stay in place whatever the label reads.
    struct Marks
    {
        qsizetype labelLength = 0;
        QList<MarkedRange> ranges;
    };

    QString line(int index) const { return m_lines.at(index); }
    quint64 revision(int index) const { return m_revisions.at(index); }
    void setLine(int index, const QString &text);

    const Marks &marks(int index) const { return m_marks.at(index); }
    // Grows whenever any line's marks change, so that the window redraws them only then.
    quint64 marksRevision() const { return m_marksRevision; }
    void markLine(int index, qsizetype labelLength, const QList<MarkedRange> &ranges);
    void clearMarks();

private:
    std::array<QString, count> m_lines;
    std::array<quint64, count> m_revisions {};
    std::array<Marks, count> m_marks;
    quint64 m_marksRevision = 0;
};
