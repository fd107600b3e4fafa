// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startedwindow.h"

#include <QCoreApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// How the window arranges its controls as it is resized, down to its narrowest.
class TestForm1Layout : public QObject
{
    Q_OBJECT

private slots:
    void splittersKeepDesignedSizes();
    void resizeArrangesControls_data();
    void resizeArrangesControls();
    void narrowestWindowKeepsEdit1Width();

private:
    // A window started in an empty working folder, so that only its design shows.
    static std::unique_ptr<StartedWindow> start()
    {
        return std::make_unique<StartedWindow>(std::nullopt, 1);
    }
};

// Measures the fixed panels at two window sizes; the 215 by 247 pixels gained in the second must
// all go to other controls.
void TestForm1Layout::splittersKeepDesignedSizes()
{
    const auto started = start();
    TForm1 &form = started->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *pages = control<QTabWidget>(form, "PageControl1");

    for (const QSize size : { QSize(685, 353), QSize(900, 600) }) {
        form.resize(size);
        // QTabWidget lays out a page only once it is shown, so each page is made current after the
        // resize and pending events are run before anything is measured.
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        QCOMPARE(control(form, "Panel4")->width(), 151);
        QCOMPARE(control(form, "Panel2")->height(), 33);
        QCOMPARE(control(form, "Panel3")->height(), 40);
        QCOMPARE(control(form, "Panel6")->height(), 33);
        QCOMPARE(control(form, "Panel8")->height(), 40);
        QCOMPARE(control(form, "StatusBar1")->height(), 19);
        // QRect::bottom() is top + height - 1, so a bar flush with the lower edge of a 353 high
        // window ends at 352.
        QCOMPARE(control(form, "StatusBar1")->geometry().bottom(), form.height() - 1);
    }
    const QList<std::pair<const char *, int>> handles { { "Splitter1", 8 },
                                                        { "Splitter2", 8 },
                                                        { "Splitter3", 8 },
                                                        { "Splitter4", 7 },
                                                        { "Splitter5", 8 } };
    for (const auto &[name, width] : handles) {
        const auto *splitter = control<QSplitter>(form, name);
        // QSplitter keeps a hidden handle at index 0, so with two children the one to drag is
        // handle(1).
        QCOMPARE(splitter->count(), 2);
        // Both sides of the handle less its thickness leave its length, whichever way it lies. In
        // a vertical splitter 300 wide, a handle of 300 by 8 gives 8 + 300 - 8 = 300; one only 7
        // high would give 299 and fail.
        QCOMPARE(splitter->handle(1)->height() + splitter->handle(1)->width() - width,
                 splitter->orientation() == Qt::Vertical ? splitter->width() : splitter->height());
    }
}

void TestForm1Layout::resizeArrangesControls_data()
{
    // Edit1 takes up the whole change in width: 685 gives 450 and 785 gives 550. The row buttons
    // begin 15 after that number and follow at steps of 54: 465, 519 and so on. The choice buttons
    // share the change, so 100 more makes each of the four 25 wider, from 162 to 187.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shownPage"); // the page on display while the window is resized
    QTest::addColumn<int>("edit1Width");
    QTest::addColumn<QList<int>>("rowLefts"); // Button3, SpeedButton4, SpeedButton5, Button1
    QTest::addColumn<int>("nameLeft"); // SpeedButton3 and SpeedButton6
    QTest::addColumn<int>("choiceWidth");
    QTest::addColumn<QList<int>>("choiceLefts");

    // The offscreen frame makes the outer width 4 more, and Panel3 is 4 less than the width.
    QTest::newRow("design width, write page shown")
        << 685 << 1 << 450 << QList<int> { 465, 519, 573, 627 } << 606 << 162
        << QList<int> { 5, 172, 339, 506 };
    QTest::newRow("785, write page shown") << 785 << 1 << 550 << QList<int> { 565, 619, 673, 727 }
                                           << 706 << 187 << QList<int> { 5, 197, 389, 581 };
    // The same numbers as in the row before, but with neither checked page on display, so both
    // have to catch up with a resize they missed.
    QTest::newRow("785, options page shown") << 785 << 0 << 550 << QList<int> { 565, 619, 673, 727 }
                                             << 706 << 187 << QList<int> { 5, 197, 389, 581 };
    QTest::newRow("1000, choice page shown")
        << 1000 << 2 << 765 << QList<int> { 780, 834, 888, 942 } << 921 << 241
        << QList<int> { 5, 251, 497, 743 };
}

void TestForm1Layout::resizeArrangesControls()
{
    QFETCH(int, width);
    QFETCH(int, shownPage);
    QFETCH(int, edit1Width);
    QFETCH(QList<int>, rowLefts);
    QFETCH(int, nameLeft);
    QFETCH(int, choiceWidth);
    QFETCH(QList<int>, choiceLefts);
    const auto started = start();
    TForm1 &form = started->form();
    auto *pages = control<QTabWidget>(form, "PageControl1");
    pages->setCurrentIndex(shownPage);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(width, 400);

    // Pages hidden during the resize are arranged once they are shown.
    for (int page : { 1, 2 }) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    QCOMPARE(control(form, "Edit1")->geometry(), QRect(8, 5, edit1Width, 27));
    const char *row[] = { "Button3", "SpeedButton4", "SpeedButton5", "Button1" };
    // Names and lefts are paired by index, so both lists must keep the same order. A button at 465
    // that is 49 wide leaves a gap of 5 before the next at 519.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control(form, row[i])->geometry(), QRect(rowLefts.at(i), 8, 49, 25));
    QCOMPARE(control(form, "SpeedButton3")->geometry(), QRect(nameLeft, 4, 61, 25));
    QCOMPARE(control(form, "SpeedButton6")->geometry(), QRect(nameLeft, 4, 61, 25));
    const char *choices[] = { "Button4", "Button5", "Button6", "Button7" };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control(form, choices[i])->geometry(),
                 QRect(choiceLefts.at(i), 6, choiceWidth, 27));
}

void TestForm1Layout::narrowestWindowKeepsEdit1Width()
{
    const auto started = start();
    TForm1 &form = started->form();
    control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // QWidget::resize() stays within the minimum size, so asking for 50 yields the narrowest width
    // the window allows.
    form.resize(50, 353);
    QCoreApplication::processEvents();
    QVERIFY2(form.width() > 50, qPrintable(QString::number(form.width())));
    // Edit1 is 231 narrower than Panel3: at 685 the panel is 681 and Edit1 450. On a panel below
    // 231 that difference would turn negative.
    QVERIFY(control(form, "Panel3")->width() >= 231);
    QVERIFY(control(form, "Edit1")->width() >= 0);
}

QTEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
