// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/statisticslines.h"

#include <QString>
#include <array>

class QPlainTextEdit;

// A test page's statistics memo showing the quiz's statistics lines. It writes only the lines
// the last operation wrote, so whatever the user typed into the others stays, and underlines
// the marked characters as extra selections: the document's text, formats and undo history
// stay the user's, and the marks move with the text when the user edits other lines.
class StatisticsMemo
{
public:
    StatisticsMemo() = default; // shows nothing until given its memo
    explicit StatisticsMemo(QPlainTextEdit *memo)
        : m_memo(memo)
    { }

    // Copies the lines that changed since the last call, then redraws the marks if they changed.
    void render(const StatisticsLines &lines);

    // Replaces the text of one line of a memo, adding empty lines first when the user has
    // removed some; every other line keeps whatever it holds.
    static void setLine(QPlainTextEdit *memo, int index, const QString &text);

private:
    void renderMarks(const StatisticsLines &lines);

    QPlainTextEdit *m_memo = nullptr;
    std::array<quint64, StatisticsLines::count> m_shownRevisions {}; // of each line the memo shows
    quint64 m_shownMarksRevision = 0;
};
