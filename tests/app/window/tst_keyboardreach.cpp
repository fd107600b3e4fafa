// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/widgets/dictionarylistview.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A test begun and one word missed, so that every control of the test pages is there.
std::unique_ptr<ActiveWindow> startWithAMiss()
{
    // The caller owns the window. The x typed below matches none of the four words, so Return
    // counts as a miss.
    auto window = std::make_unique<ActiveWindow>("dog\nHund\ncat\nKatze\n"_ba, 9);
    // The result is not checked here: QVERIFY ends a function with a bare return, which does not
    // fit one that returns a pointer.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window->form());
    window->begin(1);
    auto *entry = window->control<QLineEdit>("Edit1");
    QTest::keyClicks(entry, u"x"_s);
    QTest::keyClick(entry, Qt::Key_Return);
    return window;
}

// Reads row 0 from the list's model, so it does not depend on what has been painted yet.
QString firstLine(const StartedWindow &window)
{
    return window.control<DictionaryListView>("ListBox1")->model()->index(0, 0).data().toString();
}

QString statisticsLine(const StartedWindow &window, int line)
{
    return window.control<QPlainTextEdit>("Memo1")->document()->findBlockByNumber(line).text();
}

} // namespace

// Every control is reached without the mouse: the focusable ones by Tab, the speed buttons,
// which take no focus, by the keys their tooltips name; and the window's keys work from every
// page and from the answer field, without typing into it.
class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsReached_data();
    void everyControlIsReached();
    void windowKeysFromAnyPage_data();
    void windowKeysFromAnyPage();
};

void TestKeyboardReach::everyControlIsReached_data()
{
    QTest::addColumn<int>("page");
    // The numbers are tab indexes; windowKeysFromAnyPage counts on the same order, with Write Test
    // at 1 and Multiple Choice Test at 2.
    QTest::newRow("Options") << 0;
    QTest::newRow("Write Test") << 1;
    QTest::newRow("Multiple Choice Test") << 2;
    QTest::newRow("Help") << 3;
}

void TestKeyboardReach::everyControlIsReached()
{
    QFETCH(int, page);
    const std::unique_ptr<ActiveWindow> window = startWithAMiss();
    window->showPage(page);
    auto *tabs = window->control<QTabWidget>("PageControl1");
    QWidget *shown = tabs->currentWidget();

    // A set, so going round the page more than once does no harm.
    QSet<const QWidget *> reached;
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    // Sixty steps must be enough to pass every tab stop of a page and the window around it. On a
    // page with more stops than that, the last ones would be reported as missed.
    for (int step = 0; step < 60; ++step) {
        // The focus widget is asked for anew at each step, because Tab has just moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    QStringList missed;
    QStringList keyless;
    // Matches a key in brackets, such as (Ctrl+I) or (F5), anywhere in the tooltip. The match is
    // case-sensitive, and plain words in brackets do not count.
    static const QRegularExpression key(u"\\((Ctrl|Shift|Alt|F\\d)[^)]*\\)"_s);
    for (const QWidget *control : shown->findChildren<QWidget *>()) {
        // Hidden and disabled controls cannot take focus at the moment, and one without an object
        // name could not be told apart in the failure message.
        if (!control->isVisible() || !control->isEnabled() || control->objectName().isEmpty())
            continue;
        // Tests the Tab bit, which strong and wheel focus include and click focus alone does not.
        // A control without it must name a key only if it is a tool button; labels and the like
        // are passed over.
        if (control->focusPolicy() & Qt::TabFocus) {
            if (!reached.contains(control))
                missed.append(control->objectName());
        } else if (qobject_cast<const QToolButton *>(control)
                   && !key.match(control->toolTip()).hasMatch()) {
            keyless.append(control->objectName());
        }
    }
    // Names are collected first and checked after the loop, so one run reports all the controls at
    // fault on the page.
    QVERIFY2(missed.isEmpty(), qPrintable(u"not reached by Tab: "_s + missed.join(u", ")));
    QVERIFY2(keyless.isEmpty(), qPrintable(u"no key in the tooltip: "_s + keyless.join(u", ")));
}

void TestKeyboardReach::windowKeysFromAnyPage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("fromEntry");
    // Five commands, each on four pages and once from the answer field, make 25 rows, and each row
    // gets a window of its own.
    for (const QString &command :
         { u"Ctrl+E"_s, u"Ctrl+I"_s, u"Ctrl+K"_s, u"Ctrl+O"_s, u"Ctrl+R"_s }) {
        for (int page = 0; page < 4; ++page)
            QTest::addRow("%s on page %d", qPrintable(command), page) << command << page << false;
        QTest::addRow("%s in the answer field", qPrintable(command)) << command << 1 << true;
    }
}

void TestKeyboardReach::windowKeysFromAnyPage()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(bool, fromEntry);
    const std::unique_ptr<ActiveWindow> window = startWithAMiss();
    window->showPage(page);
    auto *entry = window->control<QLineEdit>("Edit1");
    QWidget *target = window->control<QTabWidget>("PageControl1")->tabBar();
    if (fromEntry)
        target = entry;
    target->setFocus(Qt::TabFocusReason);
    // Taken after the miss and after focus has moved, so the comparison at the end sees only what
    // the command key did to the field.
    const QString typed = entry->text();

    bool dialogRan = false;
    window->ui().duringDialog = [&](QDialog *) { dialogRan = true; };
    bool menuShown = false;
    auto *menu = window->control<QMenu>("answerRulesMenu");
    if (command == u"Ctrl+K"_s) {
        // Queued before the key is sent, because menuShown is checked without waiting: the timer
        // has to run while the key press is still being handled, with the menu open. Escape then
        // closes the menu, so that a menu which blocks until it is closed lets the test go on.
        QTimer::singleShot(0, menu, [&] {
            menuShown = QTest::qWaitFor([&] { return menu->isVisible(); });
            QTest::keyClick(menu, Qt::Key_Escape);
        });
    }
    const QKeySequence sequence(command);
    // Sent to the widget in focus and not to the form, so the window's key has to win over
    // whatever that widget would do with it.
    QTest::keySequence(QApplication::focusWidget(), sequence);

    if (command == u"Ctrl+E"_s)
        QVERIFY(dialogRan);
    else if (command == u"Ctrl+I"_s)
        QTRY_COMPARE(firstLine(*window), u"Hund"_s); // the button's own key flashes it first
    else if (command == u"Ctrl+K"_s)
        QVERIFY(menuShown);
    else if (command == u"Ctrl+O"_s)
        QCOMPARE(window->ui().openRequests.size(), 1);
    else if (command == u"Ctrl+R"_s && page == 2) {
        // The test on the page shown missed nothing: nothing to ask again.
        QCOMPARE(statisticsLine(*window, 2), u"Total: 1"_s);
        QCOMPARE(window->control<QTabWidget>("PageControl1")->currentIndex(), 2);
    } else if (command == u"Ctrl+R"_s) {
        // The write test's missed word asked again, on its page, the counters at zero.
        QTRY_COMPARE(statisticsLine(*window, 2), u"Total:0"_s);
        // Asking again leads to Write Test from Options, from Help and from the answer field
        // alike; only Multiple Choice Test, handled above, keeps its own page.
        QCOMPARE(window->control<QTabWidget>("PageControl1")->currentIndex(), 1);
    }
    QCOMPARE(entry->text(), typed);
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
