// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/dictionarylistview.h"
#include "numbermodel.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <climits>

// How the list lays out and paints its rows, at any count: where each row lies, scrolling to
// one, a reset, and what a screen reader is told.
class TestDictionaryListView : public QObject
{
    Q_OBJECT

private slots:
    void rowsLieWhereTheyArePointedAt_data();
    void rowsLieWhereTheyArePointedAt();
    void scrollToShowsTheRow_data();
    void scrollToShowsTheRow();
    void scrolledPixelsMatchARepaint_data();
    void scrolledPixelsMatchARepaint();
    void resetStartsTheNewListAtItsTop_data();
    void resetStartsTheNewListAtItsTop();
    void aMillionRowsShowAndRepaintAtOnce();
    void screenReadersReadTheRows();
};

void TestDictionaryListView::rowsLieWhereTheyArePointedAt_data()
{
    // A row of data gives a list length, the pixels left over below its whole rows, and a raw
    // value for the scroll bar, which may lie past the bar's range. With 10 rows shown, 100 rows
    // scrolled to 1000 must stop at 90.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("spare"); // pixels below the whole rows
    QTest::addColumn<int>("scrollTo");

    QTest::newRow("100 rows, at the top") << 100 << 0 << 0;
    QTest::newRow("100 rows, past the end") << 100 << 0 << 1000;
    // Nothing to scroll here: the bar's maximum is max(0, 5 - 10) = 0, so asking for 3 leaves the
    // list at row 0.
    QTest::newRow("5 rows, fewer than fit") << 5 << 0 << 3;
    QTest::newRow("a million rows, in the middle") << 1'000'000 << 0 << 500'000;
    QTest::newRow("a million rows, at the end") << 1'000'000 << 0 << INT_MAX;
    QTest::newRow("a million rows, at the end, part of a row spare") << 1'000'000 << 7 << INT_MAX;
    // Rows times pixels far beyond int.
    QTest::newRow("INT_MAX rows, in the middle") << INT_MAX << 0 << INT_MAX / 2;
    QTest::newRow("INT_MAX rows, at the end") << INT_MAX << 7 << INT_MAX;
}

void TestDictionaryListView::rowsLieWhereTheyArePointedAt()
{
    QFETCH(int, rows);
    QFETCH(int, spare);
    QFETCH(int, scrollTo);
    NumberModel model(rows);
    DictionaryListView view;
    showWholeRows(view, model, spare);
    // A failed check inside showWholeRows leaves only that helper, so the caller has to look for
    // the failure itself before it goes on with a view that is not set up.
    if (QTest::currentTestFailed())
        return;

    QScrollBar *bar = view.verticalScrollBar();
    QCOMPARE(bar->maximum(), qMax(0, rows - shownRows));
    QCOMPARE(bar->pageStep(), shownRows);
    bar->setValue(scrollTo);
    const int top = bar->value();
    // The scroll bar clamps what it is given. All that follows is reckoned from the value it took,
    // not from the one asked for.
    QCOMPARE(top, qMin(scrollTo, bar->maximum()));

    const int height = view.visualRect(model.index(top)).height();
    QVERIFY(height >= view.fontMetrics().height());
    const int width = view.viewport()->width();
    // The first, middle and last slots on display are probed, which are 0, 5 and 9 with 10 rows
    // shown. In the list of 5 rows, slot 5 already has no index and ends the loop.
    for (const int slot : { 0, shownRows / 2, shownRows - 1 }) {
        const QModelIndex index = model.index(top + slot);
        if (!index.isValid())
            break; // a short list ends within the viewport
        const QRect rect = view.visualRect(index);
        QCOMPARE(rect, QRect(0, slot * height, width, height));
        // QRect's bottomRight() is the last pixel inside the rectangle, so all three points must
        // give back the same row. A rectangle one pixel too high or too low would hit a neighbour.
        for (const QPoint &point : { rect.topLeft(), rect.center(), rect.bottomRight() })
            QCOMPARE(view.indexAt(point), index);
    }

    // Just beyond the viewport's rows lie their neighbours, or none.
    const QModelIndex above = top > 0 ? model.index(top - 1) : QModelIndex();
    QCOMPARE(view.indexAt(QPoint(0, -1)), above);
    // At the end of the INT_MAX list this sum is INT_MAX itself, equal to rows, so there is no
    // next row. The cast to int below is reached only for values less than rows.
    const qint64 below = qint64(top) + shownRows;
    const QModelIndex next = below < rows ? model.index(int(below)) : QModelIndex();
    QCOMPARE(view.indexAt(QPoint(0, shownRows * height)), next);
    // The x coordinate equal to the width is the first pixel right of the viewport, where no row
    // lies.
    QVERIFY(!view.indexAt(QPoint(width, 0)).isValid());
    if (below < rows)
        QCOMPARE(view.visualRect(next).top(), shownRows * height);
    else // the last row is whole
        QVERIFY(view.visualRect(model.index(rows - 1)).bottom() < view.viewport()->height());
}

void TestDictionaryListView::scrollToShowsTheRow_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("row");
    // The hint decides where the row lands. EnsureVisible moves as little as it can: from far
    // above, row 750'000 becomes the last of the 10 shown, so the top is 750'000 - 9 = 749'991,
    // and from below the row becomes the top one.
    QTest::addColumn<QAbstractItemView::ScrollHint>("hint");
    QTest::addColumn<int>("expectedTop");

    // A million rows, 10 shown.
    QTest::newRow("ensure visible, far below")
        << 0 << 750'000 << QAbstractItemView::EnsureVisible << 749'991;
    QTest::newRow("ensure visible, far above")
        << 750'000 << 17 << QAbstractItemView::EnsureVisible << 17;
    QTest::newRow("ensure visible, already shown")
        << 100 << 109 << QAbstractItemView::EnsureVisible << 100;
    QTest::newRow("at top") << 0 << 750'000 << QAbstractItemView::PositionAtTop << 750'000;
    // Half a page lies above the centred row: 750'000 - 10 / 2 = 749'995.
    QTest::newRow("at centre") << 0 << 750'000 << QAbstractItemView::PositionAtCenter << 749'995;
    QTest::newRow("at bottom") << 0 << 750'000 << QAbstractItemView::PositionAtBottom << 749'991;
    // The hint yields to the ends of the list. The last possible top is 1'000'000 - 10 = 999'990,
    // and row 0 at the bottom would need a top of -9, which becomes 0.
    QTest::newRow("last row at top") << 0 << 999'999 << QAbstractItemView::PositionAtTop << 999'990;
    QTest::newRow("first row at bottom") << 500 << 0 << QAbstractItemView::PositionAtBottom << 0;
}

void TestDictionaryListView::scrollToShowsTheRow()
{
    QFETCH(int, top);
    QFETCH(int, row);
    QFETCH(QAbstractItemView::ScrollHint, hint);
    QFETCH(int, expectedTop);
    NumberModel model(1'000'000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(top);

    view.scrollTo(model.index(row), hint);
    QCOMPARE(view.verticalScrollBar()->value(), expectedTop);
    // The bar's value alone would not show that the rows moved with it, so the row at the
    // viewport's corner is checked as well, and then that the wanted row is wholly visible.
    QCOMPARE(view.indexAt(QPoint(0, 0)), model.index(expectedTop));
    QVERIFY(view.viewport()->rect().contains(view.visualRect(model.index(row))));
}

void TestDictionaryListView::scrolledPixelsMatchARepaint_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // Up to a page moves the pixels already shown; further repaints all.
    QTest::newRow("a row down") << 0 << 1;
    QTest::newRow("three rows up") << 100 << 97;
    // Nine rows down with 10 shown leaves one row in common: row 109 moves from the last slot to
    // the first. From 100 to 900 nothing is shared.
    QTest::newRow("a page down") << 100 << 109;
    QTest::newRow("far down") << 100 << 900;
}

void TestDictionaryListView::scrolledPixelsMatchARepaint()
{
    QFETCH(int, from);
    QFETCH(int, to);
    NumberModel model(1000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    // The current row is marked, so pixels moved to the wrong place would show. Going from 100 to
    // 97, row 102 must move from slot 2 to slot 5. Making a row current can itself scroll the
    // view, so the bar is set afterwards.
    view.setCurrentIndex(model.index(from + 2));
    view.verticalScrollBar()->setValue(from);
    // The starting position has to be painted before the next scroll, or there would be no earlier
    // pixels to move.
    QCoreApplication::processEvents();

    view.verticalScrollBar()->setValue(to);
    QCoreApplication::processEvents();
    QWidget *viewport = view.viewport();
    const auto *screen = static_cast<const QImage *>(view.backingStore()->paintDevice());
    // The cast above holds only if the window is painted into a QImage. This check comes before
    // the pointer is used.
    QCOMPARE(view.backingStore()->paintDevice()->devType(), int(QInternal::Image));
    // The backing store covers the whole window, so the viewport's part is cut out at its offset.
    // These are the pixels as they stand after scrolling, with no new painting.
    const QImage shown = screen->copy(QRect(viewport->mapTo(&view, QPoint()), viewport->size()))
                             .convertToFormat(QImage::Format_RGB32);
    // grab() paints the viewport afresh, which gives the picture the scrolled pixels must equal.
    // Both are brought to one format because images of different formats do not compare equal.
    QCOMPARE(shown, viewport->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestDictionaryListView::resetStartsTheNewListAtItsTop_data()
{
    QTest::addColumn<int>("newRows");

    // With the same number of rows the bar's range does not change, so nothing but the reset
    // itself can bring the list back to its top.
    QTest::newRow("as many rows") << 1'000'000;
    QTest::newRow("fewer rows") << 50;
    QTest::newRow("fewer rows than fit") << 5;
    QTest::newRow("no rows") << 0;
}

void TestDictionaryListView::resetStartsTheNewListAtItsTop()
{
    QFETCH(int, newRows);
    NumberModel model(1'000'000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.setFocus();
    view.setCurrentIndex(model.index(600'005));
    // Unless the list has really been scrolled away from its top, finding it at 0 after the reset
    // would prove nothing.
    QVERIFY(view.verticalScrollBar()->value() > 0);

    model.setRows(newRows);
    // Layout work that the view has put off until the event loop runs is done here, before the bar
    // is read.
    QCoreApplication::processEvents();
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.verticalScrollBar()->maximum(), qMax(0, newRows - shownRows));
    QVERIFY(!view.currentIndex().isValid());
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(view.indexAt(QPoint(0, 0)), model.index(0));

    // With no current row left, the Down key must begin at the first row of the new list and not
    // go on from where the old one stood.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), model.index(0)); // none when there are no rows
}

// Showing a million rows, resetting them and a keystroke ask only for the rows on display:
// anything that went over every row would ask a million times.
void TestDictionaryListView::aMillionRowsShowAndRepaintAtOnce()
{
    constexpr int rows = 1'000'000;
    // A page of 10 rows asked for each of the roles a delegate paints, a few times over.
    constexpr int fewCalls = 2000;
    NumberModel model(rows);
    DictionaryListView view;
    // The size is fixed here without showWholeRows, so the number of whole rows is worked out
    // below from the viewport's real height.
    view.resize(240, 400);

    view.setModel(&model);
    view.show();
    QCoreApplication::processEvents();
    // repaint() paints at once, so the calls made for painting are counted before the check below.
    view.viewport()->repaint();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The division drops a row that is cut off at the bottom: a viewport of 398 pixels with rows
    // of 17 would hold 23 whole rows.
    const int whole = view.viewport()->height() / view.rowHeight();
    QCOMPARE(view.verticalScrollBar()->maximum(), rows - whole);
    QVERIFY2(model.dataCalls < fewCalls, qPrintable(QString::number(model.dataCalls)));

    // What Load and Inverse do: a reset of the model under a shown list.
    model.dataCalls = 0;
    model.setRows(rows);
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    QVERIFY2(model.dataCalls < fewCalls, qPrintable(QString::number(model.dataCalls)));

    // Typing a letter searches no rows: a search for one that no row begins with would read
    // them all.
    view.setFocus();
    view.setCurrentIndex(model.index(0));
    // The counter is cleared after the current row is set, so that only the key and the repaint
    // are counted. The rows read as numbers, so none begins with an x and the current row has to
    // stay at 0.
    model.dataCalls = 0;
    QTest::keyClick(&view, Qt::Key_X);
    view.viewport()->repaint();
    QCOMPARE(view.currentIndex(), model.index(0));
    QVERIFY2(model.dataCalls < fewCalls, qPrintable(QString::number(model.dataCalls)));

    // The End key must reach the last row by a jump, with that row wholly visible and the bar at
    // its maximum.
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(view.currentIndex(), model.index(rows - 1));
    QCOMPARE(view.verticalScrollBar()->value(), rows - whole);
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
}

void TestDictionaryListView::screenReadersReadTheRows()
{
    NumberModel model(1'000'000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(500'000);

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QVERIFY(list->tableInterface());
    QCOMPARE(list->tableInterface()->rowCount(), 1'000'000);
    QCOMPARE(list->childCount(), 1'000'000);
    // The first and last of the rows on display, then both ends of the list, far outside the
    // viewport. Rows out of sight must still have a name, but be marked invisible.
    for (const int row : { 500'000, 500'009, 0, 999'999 }) {
        QAccessibleInterface *cell = list->child(row);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QString::number(row));
        const QRect rect = view.visualRect(model.index(row));
        const bool shown = view.viewport()->rect().contains(rect);
        QCOMPARE(cell->state().invisible, !shown);
        if (shown)
            QCOMPARE(cell->rect(),
                     QRect(view.viewport()->mapToGlobal(rect.topLeft()), rect.size()));
    }
    // Two pixels into the fourth row on display, in screen coordinates: slot 3 below row 500'000
    // is row 500'003.
    const QPoint pointer = view.viewport()->mapToGlobal(QPoint(30, 3 * view.rowHeight() + 2));
    QAccessibleInterface *pointed = list->childAt(pointer.x(), pointer.y());
    QVERIFY(pointed);
    QCOMPARE(pointed->text(QAccessible::Name), QString::number(500'003));
}

QTEST_MAIN(TestDictionaryListView)
#include "tst_dictionarylistview.moc"
