// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/pairprinter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// A line of the header and the headings, in points.
constexpr qreal headerPoints = 9;
// Cards start at this size and shrink by whole points, 16, 15, 14 and so on, down to the smallest
// size below.
constexpr qreal cardPoints = 16;
constexpr qreal smallestCardPoints = 4;

// Judged for each text by itself, so a right-to-left question can stand beside a left-to-right
// answer.
int alignmentOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
}

// The space around a text in its cell: a millimetre.
qreal padding(const QPainter &painter)
{
    // In device units, 25.4 millimetres to the inch: 300 dpi gives about 11.8.
    return painter.device()->logicalDpiY() / 25.4;
}

// Word wrap, or, for a word longer than the width, wrap anywhere: a text is never cut.
int wrapFlags(QPainter &painter, qreal width, const QString &text)
{
    // The height of 1e6 is as good as endless, so only the width can be exceeded. For a width of
    // 100, a single word 130 wide gives 130 > 100.5 and is wrapped anywhere; the half unit allows
    // for rounding. Measures in the painter's current font, which the caller must have set.
    const QRectF needed = painter.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    return needed.width() <= width + 0.5 ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
}

// Measures with the same flags drawWrapped() draws with; if the two differed, rows would be too
// low or too high for their text. Leaves the painter with this font.
qreal textHeight(QPainter &painter, const QFont &font, qreal width, const QString &text)
{
    painter.setFont(font);
    const int flags = wrapFlags(painter, width, text);
    return painter.boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
}

void drawWrapped(QPainter &painter, const QFont &font, const QRectF &cell, const QString &text,
                 int vertical = Qt::AlignTop)
{
    painter.setFont(font);
    const int flags = wrapFlags(painter, cell.width(), text);
    painter.drawText(cell, flags | alignmentOf(text) | vertical, text);
}

// Works on its own copy of the font, so the fonts in m_printed keep their size.
QFont withPoints(QFont font, qreal points)
{
    font.setPointSizeF(points);
    return font;
}

} // namespace

// Keeps a reference to printed, not a copy: it must outlive the printer and stay unchanged while
// print() runs.
PairPrinter::PairPrinter(const PrintedPairs &printed, Layout layout)
    : m_printed(printed)
    , m_layout(layout)
{ }

// One line of header size with padding above and below. Changes the painter's font, so a caller
// sets its own font after this call.
qreal PairPrinter::headingHeight(QPainter &painter) const
{
    painter.setFont(withPoints(m_printed.questionFont, headerPoints));
    return painter.fontMetrics().height() + 2 * padding(painter);
}

// Two and a half lines of text, which leaves room above the rules to write by hand. Changes the
// painter's font as headingHeight() does.
qreal PairPrinter::nameLineHeight(QPainter &painter) const
{
    painter.setFont(withPoints(m_printed.questionFont, headerPoints + 2));
    return 2.5 * painter.fontMetrics().height();
}

// An exam gives 12 % to the score and halves the rest: a body 1000 wide has columns of 440, 440
// and 120. Measuring and painting both ask here, so that they agree on the widths.
QList<std::pair<qreal, qreal>> PairPrinter::columns(const QRectF &body) const
{
    if (m_layout == Exam) {
        const qreal score = body.width() * 0.12;
        const qreal side = (body.width() - score) / 2;
        return { { body.left(), side },
                 { body.left() + side, side },
                 { body.left() + 2 * side, score } };
    }
    const qreal side = body.width() / 2;
    return { { body.left(), side }, { body.left() + side, side } };
}

qreal PairPrinter::rowHeight(QPainter &painter, const QRectF &body, qsizetype pair) const
{
    const auto columnsOf = columns(body);
    const qreal pad = padding(painter);
    const auto &[question, answer] = m_printed.pairs.at(pair);
    // The width is the column less the padding on both sides, exactly the cell paintListPage()
    // draws into.
    qreal height
        = textHeight(painter, m_printed.questionFont, columnsOf[0].second - 2 * pad, question);
    if (m_layout == Exam) {
        // Room to write the answer in by hand.
        painter.setFont(m_printed.answerFont);
        // The answer's own text is not measured, as an exam does not print it: two lines of its
        // font are the least height of the row.
        height = qMax(height, 2.0 * painter.fontMetrics().height());
    } else {
        height = qMax(
            height,
            textHeight(painter, m_printed.answerFont, columnsOf[1].second - 2 * pad, answer));
    }
    // The padding above and below is part of the row; paintListPage() takes it off again for the
    // cell.
    return height + 2 * pad;
}

// Fills each page with rows until the next one does not fit. With room for 100 and rows of 40, 50
// and 30, the first two leave 10 and the third starts a new page.
QList<PairPrinter::PageRows> PairPrinter::paginate(QPainter &painter, const QRectF &body) const
{
    QList<PageRows> pages;
    const qreal heading = headingHeight(painter);
    PageRows page;
    // Only the first page of an exam has the name line. What is taken off here and for later pages
    // must match what paintListPage() paints above the rows.
    qreal room = body.height() - heading - (m_layout == Exam ? nameLineHeight(painter) : 0);
    for (qsizetype pair = 0; pair < m_printed.pairs.size(); ++pair) {
        const qreal height = rowHeight(painter, body, pair);
        // A row taller than a page stands on a page of its own.
        if (height > room && page.end > page.first) {
            pages.append(page);
            page = { pair, pair, {} };
            room = body.height() - heading;
        }
        // Goes below zero after a row taller than the page, so the next row is sure to start a new
        // one.
        room -= height;
        page.end = pair + 1;
        page.heights.append(height);
    }
    // Without pairs there is still one page, with header and headings but no rows.
    if (page.end > page.first || pages.isEmpty())
        pages.append(page);
    return pages;
}

void PairPrinter::paintHeader(QPainter &painter, const QRectF &page, int number, int count) const
{
    painter.setFont(withPoints(m_printed.questionFont, headerPoints));
    const qreal height = painter.fontMetrics().height();
    const QRectF line(page.left(), page.top(), page.width(), height);
    const QString pageText = tr("Page %1 of %2").arg(number).arg(count);
    // The extra line height is a gap that keeps a long title, shortened in the middle, from
    // touching the page number.
    const qreal pageWidth = painter.fontMetrics().horizontalAdvance(pageText) + height;
    painter.drawText(line.adjusted(0, 0, -pageWidth, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_printed.title, Qt::ElideMiddle,
                                                      int(line.width() - pageWidth)));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, pageText);
    painter.drawLine(QLineF(line.bottomLeft(), line.bottomRight()));
}

// Works downwards with top as the running edge, which advances by the heights paginate() reserved.
void PairPrinter::paintListPage(QPainter &painter, const QRectF &body, const PageRows &rows,
                                bool firstPage) const
{
    const auto columnsOf = columns(body);
    const qreal pad = padding(painter);
    qreal top = body.top();
    if (m_layout == Exam && firstPage) {
        const qreal height = nameLineHeight(painter);
        painter.setFont(withPoints(m_printed.questionFont, headerPoints + 2));
        const qreal baseline = top + 0.7 * height;
        const QString name = tr("Name:");
        const QString date = tr("Date:");
        const qreal nameWidth = painter.fontMetrics().horizontalAdvance(name) + pad;
        const qreal dateWidth = painter.fontMetrics().horizontalAdvance(date) + pad;
        // The date starts at 62 % of the width, and the rule for the name stops four paddings
        // before it.
        const qreal split = body.left() + body.width() * 0.62;
        painter.drawText(QPointF(body.left(), baseline), name);
        painter.drawLine(QLineF(body.left() + nameWidth, baseline, split - 4 * pad, baseline));
        painter.drawText(QPointF(split, baseline), date);
        painter.drawLine(QLineF(split + dateWidth, baseline, body.right(), baseline));
        top += height;
    }
    // The headings: the languages, and for an exam the score.
    QStringList headings { m_printed.questionHeading, m_printed.answerHeading };
    if (m_layout == Exam)
        headings.append(tr("Score"));
    const qreal heading = headingHeight(painter);
    QFont bold = withPoints(m_printed.questionFont, headerPoints);
    bold.setBold(true);
    for (qsizetype column = 0; column < headings.size(); ++column) {
        const QRectF cell(columnsOf[column].first + pad, top, columnsOf[column].second - 2 * pad,
                          heading);
        // Set before fontMetrics() is asked, so that the heading is shortened by its bold width.
        // It has to stay on one line, since headingHeight() reserves no more.
        painter.setFont(bold);
        painter.drawText(
            cell, Qt::AlignVCenter | alignmentOf(headings[column]) | Qt::TextSingleLine,
            painter.fontMetrics().elidedText(headings[column], Qt::ElideRight, int(cell.width())));
    }
    top += heading;
    painter.drawLine(QLineF(body.left(), top, body.right(), top));

    for (qsizetype pair = rows.first; pair < rows.end; ++pair) {
        // The heights count from the page's first pair: on a page starting at pair 10, pair 12 has
        // the height at index 2.
        const qreal height = rows.heights.at(pair - rows.first);
        const auto &[question, answer] = m_printed.pairs.at(pair);
        drawWrapped(painter, m_printed.questionFont,
                    QRectF(columnsOf[0].first + pad, top + pad, columnsOf[0].second - 2 * pad,
                           height - 2 * pad),
                    question);
        // In an exam the answer's cell stays empty.
        if (m_layout == WordList) {
            drawWrapped(painter, m_printed.answerFont,
                        QRectF(columnsOf[1].first + pad, top + pad, columnsOf[1].second - 2 * pad,
                               height - 2 * pad),
                        answer);
        }
        top += height;
        painter.drawLine(QLineF(body.left(), top, body.right(), top));
    }
    if (m_layout == Exam) {
        // The answer and score columns, to write in.
        const qreal start = body.top() + (firstPage ? nameLineHeight(painter) : 0);
        // Starts at 1, as column 0 begins at the body's edge. The rules run down to top, which by
        // now is the lower edge of the last row.
        for (qsizetype column = 1; column < columnsOf.size(); ++column)
            painter.drawLine(QLineF(columnsOf[column].first, start, columnsOf[column].first, top));
    }
}

// Paints one side of a sheet, for the pairs from first on. Front and back get the same first,
// which is what puts a question and its answer on the same card.
void PairPrinter::paintCardPage(QPainter &painter, const QRectF &body, qsizetype first,
                                bool answers) const
{
    const qreal width = body.width() / cardColumns;
    const qreal height = body.height() / cardRows;
    const qreal pad = 3 * padding(painter);
    for (int row = 0; row < cardRows; ++row) {
        for (int column = 0; column < cardColumns; ++column) {
            // Counts along the rows: with first 8 and two columns, row 1, column 0 holds pair 10.
            const qsizetype pair = first + row * cardColumns + column;
            // On a sheet that is not full, each later row ends here at once as well; the cutting
            // lines below are drawn all the same.
            if (pair >= m_printed.pairs.size())
                break;
            // The back of a card stands where the front's is once the sheet is turned over.
            const int shownColumn = answers ? cardColumns - 1 - column : column;
            // Only the column is mirrored, not the row, so the sheet has to be turned about its
            // vertical edge for the sides to match.
            const QRectF card(body.left() + shownColumn * width, body.top() + row * height, width,
                              height);
            const QString &text
                = answers ? m_printed.pairs.at(pair).second : m_printed.pairs.at(pair).first;
            const QFont &font = answers ? m_printed.answerFont : m_printed.questionFont;
            const QRectF inside = card.adjusted(pad, pad, -pad, -pad);
            qreal points = cardPoints;
            while (points > smallestCardPoints
                   && textHeight(painter, withPoints(font, points), inside.width(), text)
                       > inside.height())
                points -= 1;
            // Needed even after measuring: when the loop runs down to 4 points, the painter still
            // holds the 5 points textHeight() tried last, and wrapFlags() measures in the
            // painter's font.
            painter.setFont(withPoints(font, points));
            painter.drawText(inside, wrapFlags(painter, inside.width(), text) | Qt::AlignCenter,
                             text);
        }
    }
    // Cutting lines between the cards and round them.
    QPen cut(painter.pen());
    cut.setStyle(Qt::DashLine);
    // Without save and restore the dashed pen would carry over to the header line of the next
    // page.
    painter.save();
    painter.setPen(cut);
    // The bound is inclusive to draw the outer edges too: three upright lines for two columns,
    // five level ones for four rows.
    for (int column = 0; column <= cardColumns; ++column) {
        const qreal x = body.left() + column * width;
        painter.drawLine(QLineF(x, body.top(), x, body.bottom()));
    }
    for (int row = 0; row <= cardRows; ++row) {
        const qreal y = body.top() + row * height;
        painter.drawLine(QLineF(body.left(), y, body.right(), y));
    }
    painter.restore();
}

bool PairPrinter::print(QPagedPaintDevice &device,
                        const std::function<bool(qsizetype, qsizetype)> &progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Starts at 0, 0 because the painter's origin is already the corner of the printable area;
    // only the size is taken from it.
    const QRectF page(0, 0, paintRect.width(), paintRect.height());
    painter.setFont(withPoints(m_printed.questionFont, headerPoints));
    // The header's text fills one of these two lines; the other separates it from the body.
    const qreal header = 2 * painter.fontMetrics().height();
    const QRectF body = page.adjusted(0, header, 0, 0);
    const qsizetype total = m_printed.pairs.size();

    const int perSheet = cardColumns * cardRows;
    // Lists are laid out before anything is painted, since each header names the number of pages.
    // The painter must already be on the device, whose resolution the measuring depends on.
    const QList<PageRows> rows
        = m_layout == Flashcards ? QList<PageRows>() : paginate(painter, body);
    // Cards take two pages a sheet, with the sheets rounded up: 9 pairs give (9 + 7) / 8 = 2
    // sheets, so 4 pages. No pairs still give one sheet.
    const int count = m_layout == Flashcards
        ? int(2 * qMax<qsizetype>(1, (total + perSheet - 1) / perSheet))
        : int(rows.size());
    for (int number = 1; number <= count; ++number) {
        // Both sides of a sheet report the same number: 0 for pages 1 and 2, 8 for pages 3 and 4.
        const qsizetype done = m_layout == Flashcards
            ? qMin(total, qsizetype(number - 1) / 2 * perSheet)
            : rows.at(number - 1).first;
        // Asked before the first page too, so painting can be stopped with nothing drawn.
        if (progress && !progress(done, total)) {
            painter.end();
            return false;
        }
        // begin() has already opened the first page; a new one there would leave it blank.
        if (number > 1 && !device.newPage()) {
            painter.end();
            return false;
        }
        paintHeader(painter, page, number, count);
        // Odd pages show questions, even ones answers: page 4 starts at pair 3 / 2 * 8 = 8 and
        // shows the backs of the cards on page 3.
        if (m_layout == Flashcards)
            paintCardPage(painter, body, qsizetype(number - 1) / 2 * perSheet, number % 2 == 0);
        else
            paintListPage(painter, body, rows.at(number - 1), number == 1);
    }
    // The answer is ignored, as there is nothing left to stop.
    if (progress)
        progress(total, total);
    return painter.end();
}
