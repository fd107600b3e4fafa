// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/dictionarylistview.h"
#include "numbermodel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// What the keyboard and the mouse do to the list: move the current row, select, scroll and ask
// for the context menu, with the rows far beyond a page.
class TestDictionaryListInput : public QObject
{
    Q_OBJECT

private slots:
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void wheelScrollsWholeRows_data();
    void wheelScrollsWholeRows();
    void clickSelectsTheRow_data();
    void clickSelectsTheRow();
    void scrollingAwayFromAClickedRowStays();
    void contextMenuIsAskedForAtTheRow();
};

void TestDictionaryListInput::keysMoveTheCurrentRow_data()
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
    // 995 + 9 would be row 1004, so the move stops at the last row, 999.
    QTest::newRow("PageDown near the end") << 995 << int(Qt::Key_PageDown) << none << 999;
    QTest::newRow("PageUp") << 500 << int(Qt::Key_PageUp) << none << 491;
    QTest::newRow("PageUp near the start") << 3 << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << none << 999;
    QTest::newRow("Home") << 500 << int(Qt::Key_Home) << none << 0;
    QTest::newRow("Ctrl+End") << 0 << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << 999;
    QTest::newRow("Ctrl+Home") << 500 << int(Qt::Key_Home)
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    // With no current row, Down goes to row 0 and does not count from it to row 1.
    QTest::newRow("Down without a current row") << -1 << int(Qt::Key_Down) << none << 0;
    QTest::newRow("End without a current row") << -1 << int(Qt::Key_End) << none << 999;
    QTest::newRow("Right stays") << 7 << int(Qt::Key_Right) << none << 7;
}

void TestDictionaryListInput::keysMoveTheCurrentRow()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    NumberModel model(1000);
    DictionaryListView view;
    showWholeRows(view, model);
    // A failed check in showWholeRows returns from that function only, so the test has to look for
    // the failure and leave by itself.
    if (QTest::currentTestFailed())
        return;
    // The focus comes before the current row is set or cleared, because a Qt item view may make a
    // row current when it gets the focus without one.
    view.setFocus();
    if (start >= 0)
        view.setCurrentIndex(model.index(start));
    else
        view.selectionModel()->clearCurrentIndex();

    QTest::keyClick(&view, Qt::Key(key), modifiers);
    QCOMPARE(view.currentIndex().row(), expected);
    // The selection follows the current row: exactly that row is selected, and the next check
    // wants it wholly in view.
    QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList { model.index(expected) });
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
}

void TestDictionaryListInput::wheelScrollsWholeRows_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("notches"); // positive: towards the end
    QTest::addColumn<int>("expectedTop");

    // The number of lines per notch is a setting of the desktop, so the expected rows are worked
    // out from it. With 3 lines, two notches up from 500 give 494.
    const int lines = QApplication::wheelScrollLines();
    QTest::newRow("down") << 0 << 1 << lines;
    QTest::newRow("up") << 500 << -2 << 500 - 2 * lines;
    // A million rows with 10 shown leave 999'990 as the last possible top row, so the wheel cannot
    // go further.
    QTest::newRow("down at the end") << 999'990 << 1 << 999'990;
}

void TestDictionaryListInput::wheelScrollsWholeRows()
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
    // Qt counts 120 for one notch and takes positive values as scrolling up, hence the minus sign:
    // notches = 1 sends -120 and moves towards the end.
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    // The scroll bar counts in rows, so its value is the number of the top row, which indexAt
    // confirms at the viewport's corner.
    QCOMPARE(view.verticalScrollBar()->value(), expectedTop);
    QCOMPARE(view.indexAt(QPoint(0, 0)), model.index(expectedTop));
}

void TestDictionaryListInput::clickSelectsTheRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("slot"); // the row the click lands on, counted from the viewport's top
    QTest::addColumn<int>("expected"); // -1: no row there

    QTest::newRow("top row") << 1'000'000 << 400'000 << 0 << 400'000;
    QTest::newRow("middle row") << 1'000'000 << 400'000 << 5 << 400'005;
    // The top row 999'990 plus slot 9 is the last row, 999'999, at the lower edge of the viewport.
    QTest::newRow("last row") << 1'000'000 << 999'990 << 9 << 999'999;
    // Three rows fill slots 0 to 2, so slot 5 is empty space. The list does not scroll, which is
    // why top is 0.
    QTest::newRow("below a short list") << 3 << 0 << 5 << -1;
}

void TestDictionaryListInput::clickSelectsTheRow()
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
    // May be an invalid index. A click below the rows has to leave it as it is, whatever it was.
    const QModelIndex before = view.currentIndex();

    const int height = view.rowHeight();
    // Aims at the middle of the row, away from its edges: with rows 20 pixels high, slot 5 gives y
    // = 110.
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

void TestDictionaryListInput::scrollingAwayFromAClickedRowStays()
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
    // Waits out the double click interval with 200 ms to spare, so that a delayed scroll back
    // would have happened before the check.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    QCOMPARE(view.verticalScrollBar()->value(), 500);
}

void TestDictionaryListInput::contextMenuIsAskedForAtTheRow()
{
    NumberModel model(1'000'000);
    DictionaryListView view;
    // A widget emits customContextMenuRequested under this policy only; otherwise the spy would
    // stay empty.
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    showWholeRows(view, model);
    if (QTest::currentTestFailed())
        return;
    view.verticalScrollBar()->setValue(300'000);
    QSignalSpy requests(&view, &QWidget::customContextMenuRequested);

    // Two pixels into slot 4, so with 300'000 at the top the request belongs to row 300'004.
    const QPoint at(30, 4 * view.rowHeight() + 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &click);
    QCOMPARE(requests.size(), 1);
    // The signal carries a position in the viewport's coordinates, the ones indexAt expects, so it
    // needs no mapping.
    QCOMPARE(view.indexAt(requests.constFirst().constFirst().toPoint()), model.index(300'004));
}

QTEST_MAIN(TestDictionaryListInput)
#include "tst_dictionarylistinput.moc"
