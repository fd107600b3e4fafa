// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The six lines of a test page's statistics text.
//
// Each line carries a revision that grows with every write, so that the window copies only
// the lines an operation wrote and keeps whatever the user typed into the others.
class StatisticsLines
{
public:
    static constexpr int count = 6;

    QString line(int index) const { return m_lines.at(index); }
    quint64 revision(int index) const { return m_revisions.at(index); }
    void setLine(int index, const QString &text);

private:
    std::array<QString, count> m_lines;
    std::array<quint64, count> m_revisions {};
};
