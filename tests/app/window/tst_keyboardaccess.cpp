// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblewindow.h"
#include "windowstate.h"
#include "windowtest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class MenuTrigger { MenuKey, ShiftF10 };

} // namespace

Q_DECLARE_METATYPE(MenuTrigger)

// What a keyboard-only user gets from the window: the reading order, the focus shown, the menus
// and every action within reach of a key.
class TestKeyboardAccess : public QObject, private WindowTest<AccessibleWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void questionShowsFocus_data();
    void questionShowsFocus();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void keysReachEveryAction_data();
    void keysReachEveryAction();

private:
    void showPage(int index) { m_window->showPage(index); }
    void begin(int page) { m_window->begin(page); }
    static QString focusName() { return ActiveWindow::focusName(); }
    QVariant probe(const QString &what) const;
};

void TestKeyboardAccess::init()
{
    m_window = std::make_unique<AccessibleWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestKeyboardAccess::cleanup()
{
    m_window.reset();
}

// "Control.property", or "messages": the boxes shown so far, or "ListBox1.first": the list's
// first row.
QVariant TestKeyboardAccess::probe(const QString &what) const
{
    if (what == u"messages")
        return m_window->ui().messages;
    if (what == u"ListBox1.first")
        return WindowState::of(m_window->form()).rows.value(0);
    const QStringList parts = what.split(u'.');
    return control(parts.at(0))->property(qPrintable(parts.at(1)));
}

void TestKeyboardAccess::tabFollowsReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order"); // from the page's tab, round to it again

    // The speech controls follow the described ones.
    QTest::newRow("Options") << 0 << QStringList { u"tabs"_s,
                                                   u"Button8"_s,
                                                   u"ListBox1"_s,
                                                   u"speakEachQuestion"_s,
                                                   u"questionLanguage"_s,
                                                   u"answerLanguage"_s };
    QTest::newRow("Write Test") << 1 << QStringList { u"tabs"_s,    u"Panel2"_s,  u"Edit1"_s,
                                                      u"Button3"_s, u"Button1"_s, u"Memo1"_s };
    // The statistics frame of this page takes no input, its memo no focus.
    QTest::newRow("Multiple Choice Test")
        << 2 << QStringList { u"tabs"_s,    u"Panel6"_s,  u"Button4"_s,
                              u"Button5"_s, u"Button6"_s, u"Button7"_s };
    QTest::newRow("Help") << 3 << QStringList { u"tabs"_s, u"Memo3"_s };
}

// With the page's test running, so that its answer controls are enabled, Tab visits them in
// reading order and Shift+Tab goes back the same way; no memo keeps the Tab key.
void TestKeyboardAccess::tabFollowsReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    if (page == 1 || page == 2)
        begin(page);
    showPage(page);
    control(u"PageControl1"_s)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), u"tabs"_s);

    QStringList forward { focusName() };
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(focusName());
    }
    QCOMPARE(forward, order + QStringList { order.constFirst() });

    QStringList backward { focusName() };
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.append(focusName());
    }
    std::reverse(forward.begin(), forward.end());
    QCOMPARE(backward, forward);

    // What the reading order walks through, the focus chain holds in the same order.
    QStringList chain;
    QWidget *widget = control(order.at(1));
    for (qsizetype step = 1; step < order.size(); ++step) {
        chain.append(widget->objectName());
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible()
               || !widget->isEnabled());
    }
    QCOMPARE(chain, order.mid(1));
}

void TestKeyboardAccess::questionShowsFocus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("write question") << 1 << u"Panel2"_s;
    QTest::newRow("choice question") << 2 << u"Panel6"_s;
}

// A question panel is a label, which styles draw no focus frame for; a keyboard user must still
// see where the focus is, and the panel must look as before once the focus has left.
void TestKeyboardAccess::questionShowsFocus()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    showPage(page);
    QWidget *panel = this->control(control);
    this->control(u"PageControl1"_s)->setFocus(Qt::TabFocusReason);
    const QImage unfocused = panel->grab().toImage();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    QVERIFY(panel->grab().toImage() != unfocused);

    QTest::keyClick(panel, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != panel);
    QCOMPARE(panel->grab().toImage(), unfocused);
}

void TestKeyboardAccess::menusOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control"); // focused when the key is pressed
    QTest::addColumn<MenuTrigger>("trigger");
    QTest::addColumn<bool>("peeks"); // the menu shows the answer and counts a joker

    for (const auto &[name, trigger] : { std::pair { "menu key", MenuTrigger::MenuKey },
                                         std::pair { "Shift+F10", MenuTrigger::ShiftF10 } }) {
        QTest::addRow("write question, %s", name) << 1 << u"Panel2"_s << trigger << true;
        QTest::addRow("choice question, %s", name) << 2 << u"Panel6"_s << trigger << true;
        QTest::addRow("list, %s", name) << 0 << u"ListBox1"_s << trigger << false;
    }
    // Shift+F10 belongs to the focused control only: the entry keeps its own.
    QTest::newRow("entry, Shift+F10") << 1 << u"Edit1"_s << MenuTrigger::ShiftF10 << false;
}

// From the keyboard the menu opens at the control, wherever the mouse pointer is, and a peek
// counts a joker exactly as a right-click does.
void TestKeyboardAccess::menusOpenFromTheKeyboard()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(MenuTrigger, trigger);
    QFETCH(bool, peeks);
    begin(page == 2 ? 2 : 1);
    showPage(page);
    QWidget *widget = this->control(control);
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    auto *list = this->control<QListView>(u"ListBox1"_s);
    list->setCurrentIndex(list->model()->index(3, 0));
    QCursor::setPos(m_window->form().mapToGlobal(
        QPoint(m_window->form().width() - 3, m_window->form().height() - 3)));
    const auto *question = this->control<QLabel>(page == 2 ? u"Panel6"_s : u"Panel2"_s);
    const QString answer = m_window->answers().value(question->text());

    if (trigger == MenuTrigger::MenuKey) {
        // What the platform sends for the menu key: a point inside the focused control.
        const QPoint inside(widget->width() / 2, widget->height() / 2);
        QContextMenuEvent key(QContextMenuEvent::Keyboard, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &key);
    } else {
        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    }

    if (control == u"Edit1") {
        QCOMPARE(m_window->ui().popups.size(), 0);
        return;
    }
    QCOMPARE(m_window->ui().popups.size(), 1);
    const FakeUiServices::Popup popup = m_window->ui().popups.constFirst();
    const QStringList listMenu {
        u"Add pair"_s, QString(),     u"Edit dictionary…"_s, u"New dictionary…"_s,
        u"Save"_s,     u"Save As…"_s, u"Print…"_s,           u"Flashcards…"_s,
        QString(),     u"Speak"_s
    };
    QCOMPARE(popup.captions, peeks ? QStringList { answer } : listMenu);
    QVERIFY(popup.globalPos != QCursor::pos());
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QVERIFY2(area.adjusted(0, 0, 1, 1).contains(popup.globalPos),
             qPrintable(u"%1,%2"_s.arg(popup.globalPos.x()).arg(popup.globalPos.y())));
    if (control == u"ListBox1") {
        // Below the current row, not over it.
        const QRect row = list->visualRect(list->currentIndex());
        QCOMPARE(popup.globalPos, list->viewport()->mapToGlobal(row.bottomLeft()));
    }
    const QString jokers = peeks ? u"Jokers used:1"_s : u"Jokers used:0"_s;
    for (const QString &name : { u"SpeedButton3"_s, u"SpeedButton6"_s })
        QVERIFY(descriptionOf(this->control(name)).contains(jokers));
}

void TestKeyboardAccess::keysReachEveryAction_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("running"); // the page whose test runs first, 0: none
    QTest::addColumn<QString>("focus"); // the control given focus, empty: none
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QVariant>("after"); // invalid: the probe does not change
    QTest::addColumn<QString>("focused"); // where the focus is when the key is pressed

    const QKeySequence begin(u"Ctrl+B"_s);
    const QKeySequence length(u"Ctrl+L"_s);
    QTest::newRow("begin write test")
        << 1 << 0 << QString() << begin << u"Edit1.enabled"_s << QVariant(true) << u"tabs"_s;
    QTest::newRow("begin choice test")
        << 2 << 0 << QString() << begin << u"Button4.enabled"_s << QVariant(true) << u"tabs"_s;
    QTest::newRow("no test begins on the Options page")
        << 0 << 0 << u"ListBox1"_s << begin << u"Edit1.enabled"_s << QVariant() << u"ListBox1"_s;
    QTest::newRow("begin write test from the statistics")
        << 1 << 0 << u"Memo1"_s << begin << u"Edit1.enabled"_s << QVariant(true) << u"Memo1"_s;
    QTest::newRow("begin write test from the tabs")
        << 1 << 2 << u"tabs"_s << begin << u"Button4.enabled"_s << QVariant(false) << u"tabs"_s;
    QTest::newRow("length hint while typing") << 1 << 1 << u"Edit1"_s << length << u"Edit1.text"_s
                                              << QVariant(u" * * * 3 symbols"_s) << u"Edit1"_s;
    QTest::newRow("no hint from the other page")
        << 2 << 1 << QString() << length << u"Edit1.text"_s << QVariant() << u"Panel6"_s;
    QTest::newRow("first letter hint while typing")
        << 1 << 1 << u"Edit1"_s << QKeySequence(u"Ctrl+F"_s) << u"Edit1.text"_s << QVariant(u"K"_s)
        << u"Edit1"_s;
    QTest::newRow("jokers on the write page")
        << 1 << 0 << u"Panel2"_s << QKeySequence(u"Ctrl+J"_s) << u"messages"_s
        << QVariant(QStringList { u"Jokers used:0"_s }) << u"Panel2"_s;
    QTest::newRow("jokers on the choice page")
        << 2 << 2 << u"Button5"_s << QKeySequence(u"Ctrl+J"_s) << u"messages"_s
        << QVariant(QStringList { u"Jokers used:0"_s }) << u"Button5"_s;
    QTest::newRow("inverse") << 0 << 0 << u"ListBox1"_s << QKeySequence(u"Ctrl+I"_s)
                             << u"ListBox1.first"_s << QVariant(u"Kat"_s) << u"ListBox1"_s;
    QTest::newRow("inverse from the tabs")
        << 0 << 0 << u"tabs"_s << QKeySequence(u"Ctrl+I"_s) << u"ListBox1.first"_s
        << QVariant(u"Kat"_s) << u"tabs"_s;
}

// The speed buttons take no focus; their keys press them wherever the focus is on their page,
// and nowhere else.
void TestKeyboardAccess::keysReachEveryAction()
{
    QFETCH(int, page);
    QFETCH(int, running);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(QString, probe);
    QFETCH(QVariant, after);
    QFETCH(QString, focused);
    if (running != 0)
        begin(running);
    showPage(page);
    if (focus == u"tabs")
        control(u"PageControl1"_s)->setFocus(Qt::TabFocusReason);
    else if (!focus.isEmpty())
        control(focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focused);
    const QVariant before = this->probe(probe);

    const QKeyCombination combination = key[0];
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &m_window->form(),
                    combination.key(), combination.keyboardModifiers());
    if (after.isValid()) {
        QTRY_COMPARE(this->probe(probe), after);
    } else {
        QTest::qWait(300); // longer than a button's animated click
        QCOMPARE(this->probe(probe), before);
    }
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
