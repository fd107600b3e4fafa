// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/window/accessibletexts.h"
#include "app/window/tform1.h"
#include "quiz/statisticslines.h"
#include "systemloginname.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face->text(text);
}

QString nameOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Name);
}

QString descriptionOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Description);
}

StatisticsLines linesOf(const QStringList &texts)
{
    StatisticsLines lines;
    for (int index = 0; index < texts.size(); ++index)
        lines.setLine(index, texts.at(index));
    return lines;
}

enum class MenuTrigger { MenuKey, ShiftF10 };

const QStringList sixEmpty { {}, {}, {}, {}, {}, {} };

} // namespace

Q_DECLARE_METATYPE(FrameColour)
Q_DECLARE_METATYPE(MenuTrigger)

// What a screen reader and a keyboard-only user get from the window: a shown, active window on a
// dictionary of four pairs, with every box and popup recorded.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void summarisesStatistics_data();
    void summarisesStatistics();
    void describesChoices_data();
    void describesChoices();
    void namesFixedControls_data();
    void namesFixedControls();
    void textsFollowTheQuiz();
    void readsOutTheRating();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void questionShowsFocus_data();
    void questionShowsFocus();
    void menusOpenFromTheKeyboard_data();
    void menusOpenFromTheKeyboard();
    void keysReachEveryAction_data();
    void keysReachEveryAction();

private:
    template<typename T = QWidget> T *control(QAnyStringView name) const
    {
        return m_window->control<T>(name);
    }
    void showPage(int index) { m_window->showPage(index); }
    void begin(int page) { m_window->begin(page); }
    void answerInEntry(const QString &text);
    static QString focusName() { return ActiveWindow::focusName(); }
    QVariant probe(const QString &what) const;
    // What a choice button tells a screen reader, written out here.
    static QString choiceText(int slot, const QString &question)
    {
        return u"Choice %1 of 4 for \"%2\"; key %1 chooses it."_s.arg(slot + 1).arg(question);
    }

    std::unique_ptr<ActiveWindow> m_window;
    // Distinct answers of one length and first letter, so that the hints read the same for
    // every question; one holds an ampersand.
    const QHash<QString, QString> m_answers { { u"cat"_s, u"Kat"_s },
                                              { u"cow"_s, u"Kuh"_s },
                                              { u"who"_s, u"Kto"_s },
                                              { u"and"_s, u"K&K"_s } };
};

void TestAccessibility::init()
{
    m_window = std::make_unique<ActiveWindow>("cat\nKat\ncow\nKuh\nwho\nKto\nand\nK&K\n"_ba, 11);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestAccessibility::cleanup()
{
    m_window.reset();
}

void TestAccessibility::answerInEntry(const QString &text)
{
    auto *edit = control<QLineEdit>(u"Edit1"_s);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// "Control.property", or "messages": the boxes shown so far, or "ListBox1.first": the list's
// first row.
QVariant TestAccessibility::probe(const QString &what) const
{
    if (what == u"messages")
        return m_window->ui().messages;
    if (what == u"ListBox1.first")
        return WindowState::of(m_window->form()).rows.value(0);
    const QStringList parts = what.split(u'.');
    return control(parts.at(0))->property(qPrintable(parts.at(1)));
}

void TestAccessibility::summarisesStatistics_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<FrameColour>("frame");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("summary");

    const QStringList wrongAnswer { u"Right: 0"_s,
                                    u"Wrong: 1"_s,
                                    u"Total: 1"_s,
                                    u"Word: dog"_s,
                                    u"Right Translation: Hund"_s,
                                    u"Wrong Translation: Hand"_s };
    QTest::newRow("before any test") << sixEmpty << FrameColour::Plain << 3 << u"No answers yet."_s;
    QTest::newRow("just begun") << QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }
                                << FrameColour::Plain << 3 << u"Right:0, Wrong:0, Total:0."_s;
    QTest::newRow("counts only") << wrongAnswer << FrameColour::Wrong << 3
                                 << u"Last answer wrong. Right: 0, Wrong: 1, Total: 1."_s;
    QTest::newRow("every line") << wrongAnswer << FrameColour::Wrong << 6
                                << u"Last answer wrong. Right: 0, Wrong: 1, Total: 1, Word: dog, "
                                   "Right Translation: Hund, Wrong Translation: Hand."_s;
    QTest::newRow("right, empty last line")
        << QStringList { u"Right: 1"_s,
                         u"Wrong: 0"_s,
                         u"Total: 1"_s,
                         u"Word: dog"_s,
                         u"Right Translation: Hund"_s,
                         QString() }
        << FrameColour::Right << 6
        << u"Last answer right. Right: 1, Wrong: 0, Total: 1, Word: dog, "
           "Right Translation: Hund."_s;
    // A new test keeps the frame's colour, and so the verdict, until the next answer.
    QTest::newRow("begun again after a right answer")
        << QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s, u"Word: dog"_s }
        << FrameColour::Right << 3 << u"Last answer right. Right:0, Wrong:0, Total:0."_s;
    QTest::newRow("more lines asked than kept")
        << QStringList { u"Right: 1"_s } << FrameColour::Plain << 99 << u"Right: 1."_s;
}

void TestAccessibility::summarisesStatistics()
{
    QFETCH(QStringList, lines);
    QFETCH(FrameColour, frame);
    QFETCH(int, lineCount);
    QFETCH(QString, summary);
    QCOMPARE(statisticsSummary(linesOf(lines), frame, lineCount), summary);
}

void TestAccessibility::describesChoices_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("description");
    QTest::newRow("first") << 0 << u"dog"_s << u"Choice 1 of 4 for \"dog\"; key 1 chooses it."_s;
    QTest::newRow("last") << 3 << u"cat"_s << u"Choice 4 of 4 for \"cat\"; key 4 chooses it."_s;
    // A question is text, never a placeholder.
    QTest::newRow("placeholder in question")
        << 1 << u"%1 %2"_s << u"Choice 2 of 4 for \"%1 %2\"; key 2 chooses it."_s;
}

void TestAccessibility::describesChoices()
{
    QFETCH(int, slot);
    QFETCH(QString, question);
    QFETCH(QString, description);
    QCOMPARE(choiceDescription(slot, question), description);
}

void TestAccessibility::namesFixedControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("key"); // empty: no key of its own

    const QString login = systemLoginName();
    QTest::newRow("write start") << u"SpeedButton1"_s << u"Begin test"_s
                                 << u"Starts the write test (Ctrl+B)."_s << u"Ctrl+B"_s;
    QTest::newRow("choice start") << u"SpeedButton2"_s << u"Begin test"_s
                                  << u"Starts the multiple choice test (Ctrl+B)."_s << u"Ctrl+B"_s;
    QTest::newRow("length hint") << u"SpeedButton4"_s << u"Length"_s
                                 << u"Shows the length of the answer as a row of stars (Ctrl+L)."_s
                                 << u"Ctrl+L"_s;
    QTest::newRow("first letter hint")
        << u"SpeedButton5"_s << u"First letter"_s
        << u"Shows the first letter of the answer (Ctrl+F)."_s << u"Ctrl+F"_s;
    QTest::newRow("inverse") << u"SpeedButton7"_s << u"Inverse"_s
                             << u"Swaps the two languages of the list (Ctrl+I)."_s << u"Ctrl+I"_s;
    QTest::newRow("write name") << u"SpeedButton3"_s << login + u", jokers used"_s
                                << u"Shows the jokers message: Jokers used:0 (Ctrl+J)."_s
                                << u"Ctrl+J"_s;
    QTest::newRow("choice name") << u"SpeedButton6"_s << login + u", jokers used"_s
                                 << u"Shows the jokers message: Jokers used:0 (Ctrl+J)."_s
                                 << u"Ctrl+J"_s;
    QTest::newRow("write statistics")
        << u"Memo1"_s << u"Statistics of the write test"_s << u"No answers yet."_s << QString();
    QTest::newRow("choice statistics") << u"Memo2"_s << u"Statistics of the multiple choice test"_s
                                       << u"No answers yet."_s << QString();
    QTest::newRow("help") << u"Memo3"_s << u"Help"_s << QString() << QString();
    QTest::newRow("list") << u"ListBox1"_s << u"Dictionary lines"_s << QString() << QString();
    // Not rated before the first Load.
    QTest::newRow("rating bar") << u"ProgressBar1"_s << u"Effectivity"_s << QString() << QString();
    QTest::newRow("write question")
        << u"Panel2"_s << u"unknown word"_s
        << u"No answers yet. Ctrl+B begins a test. Shift+F10 or the menu key peeks at the answer "
           "and counts a joker."_s
        << QString();
    QTest::newRow("choice button")
        << u"Button6"_s << u"choice 3"_s
        << u"Choice 3 of 4 for \"unknown word\"; key 3 chooses it."_s << QString();
}

// Before any test: the picture-only and cryptic buttons have names, and every speed button
// tells the key that presses it, as the press action a screen reader offers.
void TestAccessibility::namesFixedControls()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, key);
    QWidget *widget = this->control(control);
    QCOMPARE(nameOf(widget), name);
    QCOMPARE(descriptionOf(widget), description);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (auto *actions = face->actionInterface(); actions && !key.isEmpty()) {
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList { QKeySequence(key).toString() });
    } else {
        QVERIFY(key.isEmpty());
    }
}

void TestAccessibility::textsFollowTheQuiz()
{
    auto *writeQuestion = control<QLabel>(u"Panel2"_s);
    auto *choiceQuestion = control<QLabel>(u"Panel6"_s);
    auto *entry = control(u"Edit1"_s);
    auto *memo1 = control(u"Memo1"_s);
    auto *memo2 = control(u"Memo2"_s);
    const auto describes
        = [](QWidget *widget, const QString &text) { return descriptionOf(widget).contains(text); };

    begin(1);
    const QString first = writeQuestion->text();
    QVERIFY(m_answers.contains(first));
    QCOMPARE(nameOf(writeQuestion), first);
    QCOMPARE(nameOf(entry), u"Translation of \""_s + first + u'"');
    QCOMPARE(descriptionOf(memo1), u"Right:0, Wrong:0, Total:0."_s);
    QVERIFY(describes(writeQuestion, u"Right:0, Wrong:0, Total:0. Ctrl+B begins"_s));

    answerInEntry(m_answers.value(first));
    const QString second = writeQuestion->text();
    QCOMPARE(nameOf(writeQuestion), second);
    QCOMPARE(nameOf(entry), u"Translation of \""_s + second + u'"');
    QCOMPARE(descriptionOf(memo1), u"Last answer right. Right: 1, Wrong: 0, Total: 1."_s);
    // The question panel also tells what the last answer was, as the statistics show it.
    QVERIFY(describes(writeQuestion,
                      u"Last answer right. Right: 1, Wrong: 0, Total: 1, Word: "_s + first
                          + u", Right Translation: "_s + m_answers.value(first) + u". "_s));

    answerInEntry(u"wrong"_s);
    // A wrong typed answer also tells which letters were wrong; the entry says only that.
    const QString wrongLetters = descriptionOf(entry);
    QVERIFY2(wrongLetters.startsWith(u"Wrong at letter"_s), qPrintable(wrongLetters));
    QCOMPARE(descriptionOf(memo1),
             u"Last answer wrong. Right: 1, Wrong: 1, Total: 2. "_s + wrongLetters);
    QVERIFY(describes(writeQuestion, u"Wrong Translation: wrong."_s));

    // The user's own edits to the memo do not change what the quiz counted.
    memo1->setFocus();
    QTest::keyClicks(memo1, u"scribble"_s);
    QCOMPARE(descriptionOf(memo1),
             u"Last answer wrong. Right: 1, Wrong: 1, Total: 2. "_s + wrongLetters);

    begin(2);
    const QString asked = choiceQuestion->text();
    QCOMPARE(nameOf(choiceQuestion), asked);
    QVERIFY(describes(choiceQuestion, u"No answers yet."_s));
    // The write page keeps showing its last test, and says so.
    QCOMPARE(descriptionOf(memo1), u"Last answer wrong. Right: 1, Wrong: 1, Total: 2."_s);
    QString rightButton;
    QStringList names;
    for (int slot = 0; slot < 4; ++slot) {
        auto *button = control<QPushButton>(u"Button"_s + QString::number(slot + 4));
        QVERIFY(button->isEnabled());
        QCOMPARE(descriptionOf(button), choiceText(slot, asked));
        names.append(nameOf(button));
        if (nameOf(button) == m_answers.value(asked))
            rightButton = button->objectName();
    }
    // Four distinct answers: each is on a button, named as written, though a caption doubles
    // an ampersand.
    names.sort();
    QStringList answers = m_answers.values();
    answers.sort();
    QCOMPARE(names, answers);
    QVERIFY(!rightButton.isEmpty());

    control<QPushButton>(rightButton)->click();
    QCOMPARE(descriptionOf(memo2), u"Last answer right. Right: 1, Wrong: 0, Total: 1."_s);
    QCOMPARE(nameOf(choiceQuestion), choiceQuestion->text());
    QVERIFY(describes(choiceQuestion, u"Word: "_s + asked));
    const QString next = choiceQuestion->text();
    for (int slot = 0; slot < 4; ++slot) {
        auto *button = control<QPushButton>(u"Button"_s + QString::number(slot + 4));
        QCOMPARE(descriptionOf(button), choiceText(slot, next));
    }
}

// The bar draws no text: a screen reader reads its value and, as the label shows it, the rating.
void TestAccessibility::readsOutTheRating()
{
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(u"word %1"_s.arg(i));
    m_window->ui().fileAnswers.append(m_window->folder().writeLines(u"ten.dct"_s, lines));
    control<QPushButton>(u"Button8"_s)->click();

    QWidget *bar = control(u"ProgressBar1"_s);
    QCOMPARE(nameOf(bar), u"Effectivity"_s);
    QCOMPARE(descriptionOf(bar), u"Effectivity: High"_s);
    QCOMPARE(descriptionOf(bar), control<QLabel>(u"Label1"_s)->text());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), 95);
}

void TestAccessibility::tabFollowsReadingOrder_data()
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
void TestAccessibility::tabFollowsReadingOrder()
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

void TestAccessibility::questionShowsFocus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("write question") << 1 << u"Panel2"_s;
    QTest::newRow("choice question") << 2 << u"Panel6"_s;
}

// A question panel is a label, which styles draw no focus frame for; a keyboard user must still
// see where the focus is, and the panel must look as before once the focus has left.
void TestAccessibility::questionShowsFocus()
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

void TestAccessibility::menusOpenFromTheKeyboard_data()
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
void TestAccessibility::menusOpenFromTheKeyboard()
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
    const QString answer = m_answers.value(question->text());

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
    const QStringList listMenu { u"Add pair"_s,        QString(), u"Edit dictionary…"_s,
                                 u"New dictionary…"_s, QString(), u"Speak"_s };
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

void TestAccessibility::keysReachEveryAction_data()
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
void TestAccessibility::keysReachEveryAction()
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
