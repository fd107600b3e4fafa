// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/dictionarylistview.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <climits>

namespace {

// Rows that cost nothing to hold: row r reads as its number.
class NumberModel : public QAbstractListModel
{
public:
    explicit NumberModel(int rows)
        : m_rows(rows)
    { }

    void setRows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        ++dataCalls;
        if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
            return QVariant();
        return QString::number(index.row());
    }

    mutable int dataCalls = 0; // how often the view asked for a row's data

private:
    int m_rows;
};

// Every view here shows this many whole rows, so that a page is a known number of rows.
constexpr int shownRows = 10;

} // namespace

class TestDictionaryListView : public QObject
{
    Q_OBJECT

private slots:
    void rowsLieWhereTheyArePointedAt_data();
    void rowsLieWhereTheyArePointedAt();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void scrollToShowsTheRow_data();
    void scrollToShowsTheRow();
    void scrolledPixelsMatchARepaint_data();
    void scrolledPixelsMatchARepaint();
    void wheelScrollsWholeRows_data();
    void wheelScrollsWholeRows();
    void clickSelectsTheRow_data();
    void clickSelectsTheRow();
    void scrollingAwayFromAClickedRowStays();
    void contextMenuIsAskedForAtTheRow();
    void resetStartsTheNewListAtItsTop_data();
    void resetStartsTheNewListAtItsTop();
    void aMillionRowsShowAndRepaintAtOnce();
    void screenReadersReadTheRows();

private:
    // Shows view with room for shownRows whole rows and spare pixels below them.
    static void showWholeRows(DictionaryListView &view, QAbstractItemModel &model, int spare = 0);
};

void TestDictionaryListView::showWholeRows(DictionaryListView &view, QAbstractItemModel &model,
                                           int spare)
{
    view.setModel(&model);
    view.ensurePolished();
    view.resize(240, shownRows * view.rowHeight() + spare + 2 * view.frameWidth());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.viewport()->height(), shownRows * view.rowHeight() + spare);
}

void TestDictionaryListView::rowsLieWhereTheyArePointedAt_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("spare"); // pixels below the whole rows
    QTest::addColumn<int>("scrollTo");

    QTest::newRow("100 rows, at the top") << 100 << 0 << 0;
    QTest::newRow("100 rows, past the end") << 100 << 0 << 1000;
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
    if (QTest::currentTestFailed())
        return;

    QScrollBar *bar = view.verticalScrollBar();
    QCOMPARE(bar->maximum(), qMax(0, rows - shownRows));
    QCOMPARE(bar->pageStep(), shownRows);
    bar->setValue(scrollTo);
    const int top = bar->value();
    QCOMPARE(top, qMin(scrollTo, bar->maximum()));

    const int height = view.visualRect(model.index(top)).height();
    QVERIFY(height >= view.fontMetrics().height());
    const int width = view.viewport()->width();
    for (const int slot : { 0, shownRows / 2, shownRows - 1 }) {
        const QModelIndex index = model.index(top + slot);
        if (!index.isValid())
            break; // a short list ends within the viewport
        const QRect rect = view.visualRect(index);
        QCOMPARE(rect, QRect(0, slot * height, width, height));
        for (const QPoint &point : { rect.topLeft(), rect.center(), rect.bottomRight() })
            QCOMPARE(view.indexAt(point), index);
    }

    // Just beyond the viewport's rows lie their neighbours, or none.
    const QModelIndex above = top > 0 ? model.index(top - 1) : QModelIndex();
    QCOMPARE(view.indexAt(QPoint(0, -1)), above);
    const qint64 below = qint64(top) + shownRows;
    const QModelIndex next = below < rows ? model.index(int(below)) : QModelIndex();
    QCOMPARE(view.indexAt(QPoint(0, shownRows * height)), next);
    QVERIFY(!view.indexAt(QPoint(width, 0)).isValid());
    if (below < rows)
        QCOMPARE(view.visualRect(next).top(), shownRows * height);
    else // the last row is whole
        QVERIFY(view.visualRect(model.index(rows - 1)).bottom() < view.viewport()->height());
}

void TestDictionaryListView::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<int>("start"); // -1: no current row
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    // 1000 rows, 10 shown: a page moves 9 rows, as in QListView.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << none << 1;
    QTest::newRow("Down on the last row") << 999 << int(Qt::Key_Down) << none << 999;
    QTest::newRow("Up") << 5 << int(Qt::Key_Up) << none << 4;
    QTest::newRow("Up on the first row") << 0 << int(Qt::Key_Up) << none << 0;
    QTest::newRow("PageDown") << 0 << int(Qt::Key_PageDown) << none << 9;
    QTest::newRow("PageDown near the end") << 995 << int(Qt::Key_PageDown) << none << 999;
    QTest::newRow("PageUp") << 500 << int(Qt::Key_PageUp) << none << 491;
    QTest::newRow("PageUp near the start") << 3 << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << none << 999;
    QTest::newRow("Home") << 500 << int(Qt::Key_Home) << none << 0;
    QTest::newRow("Ctrl+End") << 0 << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << 999;
    QTest::newRow("Ctrl+Home") << 500 << int(Qt::Key_Home)
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Down without a current row") << -1 << int(Qt::Key_Down) << none << 0;
    QTest::newRow("End without a current row") << -1 << int(Qt::Key_End) << none << 999;
    QTest::newRow("Right stays") << 7 << int(Qt::Key_Right) << none << 7;
}

void TestDictionaryListView::keysMoveTheCurrentRow()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    NumberModel model(1000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.setFocus();
    if (start >= 0)
        view.setCurrentIndex(model.index(start));
    else
        view.selectionModel()->clearCurrentIndex();

    QTest::keyClick(&view, Qt::Key(key), modifiers);
    QCOMPARE(view.currentIndex().row(), expected);
    QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList { model.index(expected) });
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
}

void TestDictionaryListView::scrollToShowsTheRow_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("row");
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
    QTest::newRow("at centre") << 0 << 750'000 << QAbstractItemView::PositionAtCenter << 749'995;
    QTest::newRow("at bottom") << 0 << 750'000 << QAbstractItemView::PositionAtBottom << 749'991;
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
    view.setCurrentIndex(model.index(from + 2));
    view.verticalScrollBar()->setValue(from);
    QCoreApplication::processEvents();

    view.verticalScrollBar()->setValue(to);
    QCoreApplication::processEvents();
    QWidget *viewport = view.viewport();
    const auto *screen = static_cast<const QImage *>(view.backingStore()->paintDevice());
    QCOMPARE(view.backingStore()->paintDevice()->devType(), int(QInternal::Image));
    const QImage shown = screen->copy(QRect(viewport->mapTo(&view, QPoint()), viewport->size()))
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, viewport->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestDictionaryListView::wheelScrollsWholeRows_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("notches"); // positive: towards the end
    QTest::addColumn<int>("expectedTop");

    const int lines = QApplication::wheelScrollLines();
    QTest::newRow("down") << 0 << 1 << lines;
    QTest::newRow("up") << 500 << -2 << 500 - 2 * lines;
    QTest::newRow("down at the end") << 999'990 << 1 << 999'990;
}

void TestDictionaryListView::wheelScrollsWholeRows()
{
    QFETCH(int, top);
    QFETCH(int, notches);
    QFETCH(int, expectedTop);
    NumberModel model(1'000'000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(top);

    const QPoint at(20, 20);
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    QCOMPARE(view.verticalScrollBar()->value(), expectedTop);
    QCOMPARE(view.indexAt(QPoint(0, 0)), model.index(expectedTop));
}

void TestDictionaryListView::clickSelectsTheRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("slot"); // the row the click lands on, counted from the viewport's top
    QTest::addColumn<int>("expected"); // -1: no row there

    QTest::newRow("top row") << 1'000'000 << 400'000 << 0 << 400'000;
    QTest::newRow("middle row") << 1'000'000 << 400'000 << 5 << 400'005;
    QTest::newRow("last row") << 1'000'000 << 999'990 << 9 << 999'999;
    QTest::newRow("below a short list") << 3 << 0 << 5 << -1;
}

void TestDictionaryListView::clickSelectsTheRow()
{
    QFETCH(int, rows);
    QFETCH(int, top);
    QFETCH(int, slot);
    QFETCH(int, expected);
    NumberModel model(rows);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(top);
    const QModelIndex before = view.currentIndex();

    const int height = view.rowHeight();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(30, slot * height + height / 2));
    if (expected < 0) {
        QCOMPARE(view.currentIndex(), before);
        QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    } else {
        QCOMPARE(view.currentIndex(), model.index(expected));
        QCOMPARE(view.selectionModel()->selectedIndexes(),
                 QModelIndexList { model.index(expected) });
    }
    QCOMPARE(view.verticalScrollBar()->value(), top); // a click does not scroll
}

void TestDictionaryListView::scrollingAwayFromAClickedRowStays()
{
    NumberModel model(1000);
    DictionaryListView view;
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(30, view.rowHeight() / 2));
    QCOMPARE(view.currentIndex(), model.index(0));

    // Qt scrolls back to a clicked row once a double click can no longer follow, unless the
    // user has scrolled meanwhile.
    view.verticalScrollBar()->setValue(500);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QCOMPARE(view.verticalScrollBar()->value(), 500);
}

void TestDictionaryListView::contextMenuIsAskedForAtTheRow()
{
    NumberModel model(1'000'000);
    DictionaryListView view;
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(300'000);
    QSignalSpy requests(&view, &QWidget::customContextMenuRequested);

    const QPoint at(30, 4 * view.rowHeight() + 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &click);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(view.indexAt(requests.constFirst().constFirst().toPoint()), model.index(300'004));
}

void TestDictionaryListView::resetStartsTheNewListAtItsTop_data()
{
    QTest::addColumn<int>("newRows");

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
    QVERIFY(view.verticalScrollBar()->value() > 0);

    model.setRows(newRows);
    QCoreApplication::processEvents();
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.verticalScrollBar()->maximum(), qMax(0, newRows - shownRows));
    QVERIFY(!view.currentIndex().isValid());
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(view.indexAt(QPoint(0, 0)), model.index(0));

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
    view.resize(240, 400);

    view.setModel(&model);
    view.show();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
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
    model.dataCalls = 0;
    QTest::keyClick(&view, Qt::Key_X);
    view.viewport()->repaint();
    QCOMPARE(view.currentIndex(), model.index(0));
    QVERIFY2(model.dataCalls < fewCalls, qPrintable(QString::number(model.dataCalls)));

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
    const QPoint pointer = view.viewport()->mapToGlobal(QPoint(30, 3 * view.rowHeight() + 2));
    QAccessibleInterface *pointed = list->childAt(pointer.x(), pointer.y());
    QVERIFY(pointed);
    QCOMPARE(pointed->text(QAccessible::Name), QString::number(500'003));
}

QTEST_MAIN(TestDictionaryListView)
#include "tst_dictionarylistview.moc"
