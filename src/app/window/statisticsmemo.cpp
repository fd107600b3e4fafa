// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/statisticsmemo.h"

#include "app/widgets/displaytext.h"
#include "quiz/statisticslines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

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

void StatisticsMemo::render(const StatisticsLines &lines)
{
    for (int index = 0; index < StatisticsLines::count; ++index) {
        if (lines.revision(index) == m_shownRevisions.at(index))
            continue;
        setLine(m_memo, index, displayText(lines.line(index)));
        m_shownRevisions.at(index) = lines.revision(index);
    }
    renderMarks(lines);
}

void StatisticsMemo::renderMarks(const StatisticsLines &lines)
{
    if (lines.marksRevision() == m_shownMarksRevision)
        return;
    m_shownMarksRevision = lines.marksRevision();
    QList<QTextEdit::ExtraSelection> selections;
    for (int index = 0; index < StatisticsLines::count; ++index) {
        const StatisticsLines::Marks &marks = lines.marks(index);
        const QTextBlock block = m_memo->document()->findBlockByNumber(index);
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
    m_memo->setExtraSelections(selections);
}

void StatisticsMemo::setLine(QPlainTextEdit *memo, int index, const QString &text)
{
    QTextDocument *document = memo->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (int missing = index + 1 - document->blockCount(); missing > 0; --missing)
        cursor.insertBlock();
    cursor.setPosition(document->findBlockByNumber(index).position());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // A paragraph separator inside a word would start a block of its own and shift the lines.
    QString line = text;
    line.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    cursor.insertText(line);
    cursor.endEditBlock();
}
