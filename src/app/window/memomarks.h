// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QPlainTextEdit;
class StatisticsLines;

// Underlines the marked characters of the statistics lines a memo shows, as extra selections:
// the document's text, formats and undo history stay the user's, and the marks move with the
// text when the user edits other lines.
class MemoMarks
{
public:
    // Redraws the marks only when the lines' marks changed since the last call, right after the
    // lines that carry them were copied into the memo.
    void render(QPlainTextEdit *memo, const StatisticsLines &lines);

private:
    quint64 m_shownRevision = 0;
};
