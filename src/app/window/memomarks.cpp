// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/memomarks.h"

#include "app/widgets/displaytext.h"
#include "quiz/statisticslines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// A wavy underline in the text's own colour: it reads wherever the text does, in dark and
// high-contrast themes too, and its shape is the sign, not a colour.
QTextCharFormat markFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    return format;
}

} // namespace

void MemoMarks::render(QPlainTextEdit *memo, const StatisticsLines &lines)
{
    if (lines.marksRevision() == m_shownRevision)
        return;
    m_shownRevision = lines.marksRevision();
    QList<QTextEdit::ExtraSelection> selections;
    for (int index = 0; index < StatisticsLines::count; ++index) {
        const StatisticsLines::Marks &marks = lines.marks(index);
        const QTextBlock block = memo->document()->findBlockByNumber(index);
        if (marks.ranges.isEmpty() || !block.isValid())
            continue;
        // Marks past the cut of a long line have nothing to mark.
        const qsizetype shown = qMin(shownLength(lines.line(index)), qsizetype(block.length() - 1));
        for (const MarkedRange &range : marks.ranges) {
            const qsizetype start = marks.labelLength + range.start;
            const qsizetype end = qMin(start + range.length, shown);
            if (start >= end)
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + int(start));
            cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
            selections.append({ cursor, markFormat() });
        }
    }
    memo->setExtraSelections(selections);
}
