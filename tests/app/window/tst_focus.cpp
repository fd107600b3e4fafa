// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/window/tform1.h"
#include "windowtest.h"
#include "workingfolder.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Where the keyboard is when a test begins or its page comes back: a shown, active window on a
// dictionary of four pairs, with every box recorded.
class TestFocus : public QObject, private WindowTest<ActiveWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryTakesTheFocus_data();
    void entryTakesTheFocus();
    void choiceKeysWorkAtOnce_data();
    void choiceKeysWorkAtOnce();

private:
    void showPage(int index) { m_window->showPage(index); }
    void begin(int page) { m_window->begin(page); }
    static QString focusName() { return ActiveWindow::focusName(); }
    QString descriptionOf(QWidget *widget) const;
};

void TestFocus::init()
{
    m_window = std::make_unique<ActiveWindow>("cat\nKat\ncow\nKuh\nwho\nKto\nand\nK&K\n"_ba, 11);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestFocus::cleanup()
{
    m_window.reset();
}

QString TestFocus::descriptionOf(QWidget *widget) const
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

void TestFocus::entryTakesTheFocus_data()
{
    QTest::addColumn<QString>("focus"); // where the focus is before
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("entry"); // the entry has the focus after, its text all selected

    QTest::newRow("click from the tabs") << u"tabs"_s << u"click"_s << true;
    QTest::newRow("Ctrl+B from the tabs") << u"tabs"_s << u"Ctrl+B"_s << true;
    QTest::newRow("Ctrl+B from the question") << u"Panel2"_s << u"Ctrl+B"_s << true;
    QTest::newRow("Ctrl+B from the statistics") << u"Memo1"_s << u"Ctrl+B"_s << true;
    QTest::newRow("page shown while the test runs") << u"ListBox1"_s << u"show page"_s << true;
    QTest::newRow("page shown before any test") << u"ListBox1"_s << u"show page only"_s << false;
    // The write test's entry is disabled once the choice test has begun.
    QTest::newRow("page shown while the choice test runs")
        << u"ListBox1"_s << u"show page after choice"_s << false;
}

// Beginning the write test, or coming back to it, leaves the keyboard in the entry, where
// typing replaces the text.
void TestFocus::entryTakesTheFocus()
{
    QFETCH(QString, focus);
    QFETCH(QString, how);
    QFETCH(bool, entry);
    auto *edit = control<QLineEdit>(u"Edit1"_s);

    if (how.startsWith(u"show page")) {
        if (how != u"show page only")
            begin(1);
        if (how == u"show page after choice")
            begin(2);
        // Text typed, then the cursor moved, so that no selection is left over.
        edit->setText(u"half"_s);
        edit->setCursorPosition(2);
        showPage(0);
    } else {
        showPage(1);
    }
    if (focus == u"tabs")
        control(u"PageControl1"_s)->setFocus(Qt::TabFocusReason);
    else
        control(focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focus);

    if (how == u"click")
        control<QToolButton>(u"SpeedButton1"_s)->click();
    else if (how == u"Ctrl+B")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    else
        showPage(1);

    if (!entry) {
        QVERIFY(focusName() != u"Edit1");
        return;
    }
    QTRY_COMPARE(focusName(), u"Edit1"_s);
    QVERIFY(!edit->text().isEmpty());
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, u"Kat"_s);
    QCOMPARE(edit->text(), u"Kat"_s);
}

void TestFocus::choiceKeysWorkAtOnce_data()
{
    QTest::addColumn<QString>("focus"); // where the focus is before the page is shown
    QTest::newRow("from the tabs") << u"tabs"_s;
    QTest::newRow("from the write test's entry") << u"Edit1"_s;
    QTest::newRow("from the write statistics") << u"Memo1"_s;
    QTest::newRow("from the list") << u"ListBox1"_s;
}

// However the choice page is reached, the first key after Ctrl+B answers.
void TestFocus::choiceKeysWorkAtOnce()
{
    QFETCH(QString, focus);
    begin(1);
    showPage(focus == u"ListBox1" ? 0 : 1);
    if (focus == u"tabs")
        control(u"PageControl1"_s)->setFocus(Qt::TabFocusReason);
    else
        control(focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focus);

    showPage(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QTRY_VERIFY(control(u"Button5"_s)->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    QTRY_VERIFY2(descriptionOf(control(u"Memo2"_s)).contains(u"Total: 1"_s),
                 qPrintable(descriptionOf(control(u"Memo2"_s))));
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
