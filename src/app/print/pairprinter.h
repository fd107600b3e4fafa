// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <utility>

class QPagedPaintDevice;
class QPainter;

// What goes on paper: the dictionary's name, the two languages and the pairs in their order,
// each side in the font the program shows it in.
struct PrintedPairs
{
    QString title;
    QString questionHeading;
    QString answerHeading;
    QList<std::pair<QString, QString>> pairs;
    QFont questionFont;
    QFont answerFont;
};

// Lays the pairs out on pages, in one of three ways, and paints them:
// - the word list: both sides in two columns under the languages;
// - an exam: the questions, an empty column to write the answers in and one for the score,
//   under a line for a name and a date;
// - flashcards: a grid of cards with cutting lines, the questions on one page and their answers
//   on the next in mirrored places, so that a page printed on both sides makes cards.
// Every page has a header with the title and the page's number. A long text is wrapped, never
// cut: a row grows to hold it, a card's text gets smaller until it fits.
class PairPrinter
{
    Q_DECLARE_TR_FUNCTIONS(PairPrinter)

public:
    enum Layout { WordList, Exam, Flashcards };
    static constexpr int cardColumns = 2;
    static constexpr int cardRows = 4;

    PairPrinter(const PrintedPairs &printed, Layout layout);

    // Paints every page; progress(pairs done, all pairs) is asked between pages and stops the
    // painting by returning false. False when stopped or when the device could not be painted.
    bool print(QPagedPaintDevice &device,
               const std::function<bool(qsizetype, qsizetype)> &progress = {}) const;

private:
    // The pairs each page of a list holds, [first, end), and each one's row height, measured
    // once while the pages are laid out.
    struct PageRows
    {
        qsizetype first = 0;
        qsizetype end = 0;
        QList<qreal> heights;
    };

    QList<PageRows> paginate(QPainter &painter, const QRectF &body) const;
    qreal rowHeight(QPainter &painter, const QRectF &body, qsizetype pair) const;
    void paintHeader(QPainter &painter, const QRectF &page, int number, int count) const;
    void paintListPage(QPainter &painter, const QRectF &body, const PageRows &rows,
                       bool firstPage) const;
    void paintCardPage(QPainter &painter, const QRectF &body, qsizetype first, bool answers) const;
    // The columns of a list: their left edges and widths.
    QList<std::pair<qreal, qreal>> columns(const QRectF &body) const;
    qreal headingHeight(QPainter &painter) const;
    qreal nameLineHeight(QPainter &painter) const;

    const PrintedPairs &m_printed;
    Layout m_layout;
};
