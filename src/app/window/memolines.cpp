// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/memolines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

void setMemoLine(QPlainTextEdit *memo, int index, const QString &text)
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
