// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey's events: each picks its target at random, acts as a user would, and records what
// the window must show afterwards.
#include "app/widgets/mnemonic.h"
#include "monkeyfiles.h"
#include "monkeysession.h"
#include "windowstate.h"
#include "writefile.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool isChoiceButton(QStringView name)
{
    // The size is tested first, so at(6) is within the name. It also shuts out names such as
    // "SpeedButton4".
    return name.size() == 7 && name.startsWith(u"Button") && name.at(6) >= u'4'
        && name.at(6) <= u'7';
}

} // namespace

bool MonkeySession::click()
{
    const std::span<const char *const> names = clickable();
    const char *name = names[m_random.bounded(int(names.size()))];
    QWidget *target = control(name);
    // False tells that the event did not take place; nothing has been recorded as expected by
    // then.
    if (!target->isEnabled())
        return false;
    // The right choice now and then, so that tests get to their end.
    if (isChoiceButton(QString::fromLatin1(name)) && m_random.bounded(2) == 0) {
        if (QPushButton *right = rightChoice())
            target = right;
    }
    // Read after the right choice may have replaced the target and before a list gives way to its
    // viewport, which is a different widget with its own name.
    const QString clicked = target->objectName();
    if (auto *list = qobject_cast<QListView *>(target))
        target = list->viewport();
    const std::optional<QPoint> at = pointOn(target);
    if (!at)
        return false;
    m_did = u"click on "_s + clicked;
    cover(u"click on "_s + clicked);
    // Load depends on the file picked, so clickLoad records its own expectations and makes the
    // click.
    if (clicked == u"Button8")
        return clickLoad(*at);
    // Must come before the click: it reads the caption and the list as they are now, and the click
    // may change both. On "Start over!", for example, Button1 counts no answer.
    expectClick(clicked);
    mouseClick(Qt::LeftButton, *at);
    return true;
}

void MonkeySession::expectClick(const QString &name)
{
    // Buttons without a branch here change nothing that is expected. SpeedButton7 takes away an
    // odd last row, so 7 rows become 6 and 6 stay 6.
    if (name == u"SpeedButton1")
        expectStart(Test::Write);
    else if (name == u"SpeedButton2")
        expectStart(Test::Choice);
    else if (name == u"SpeedButton3" || name == u"SpeedButton6")
        ++m_expect.messages;
    else if (name == u"SpeedButton7")
        m_expect.rows -= m_expect.rows % 2;
    else if (name == u"Button3" || (name == u"Button1" && caption("Panel2") != startOver))
        m_expect.writeTotal.surely();
    else if (isChoiceButton(name))
        m_expect.choiceTotal.surely();
}

void MonkeySession::expectStart(Test test)
{
    const DictionaryList &lines = shownLines(*m_form);
    const qsizetype pairs = lines.count() / 2;
    // A start without pairs brings up a message box and leaves the expectations of the previous
    // test in force, so they must not be cleared before this point.
    if (pairs == 0) {
        ++m_expect.messages;
        cover(u"refused start"_s);
        return;
    }
    m_expect.last = test;
    m_expect.jokers = 0;
    m_expect.testPairs = pairs;
    m_expect.questions.clear();
    m_expect.answersTo.clear();
    for (qsizetype pair = 0; pair < pairs; ++pair) {
        // Pair n takes up rows 2n and 2n + 1, question first. Pair 3, for instance, is read from
        // rows 6 and 7.
        const QString question = lines.line(2 * pair).toString();
        m_expect.questions.insert(question);
        m_expect.answersTo.insert(question, lines.line(2 * pair + 1).toString());
    }
    if (test == Test::Write) {
        m_expect.writeTotal.reset();
        // Memo1 can be checked from the start of a test. Memo2 still holds the previous statistics
        // then, so its total line is saved for choiceViolation to tell when it changes.
        m_expect.memo1Written = true;
    } else {
        m_expect.choiceTotal.reset();
        m_expect.memo2Fresh = false;
        m_expect.memo2AtStart = memoLines("Memo2").value(2);
    }
}

QPushButton *MonkeySession::rightChoice() const
{
    // The lookup uses the texts as shown, so a question or answer cut with an ellipsis usually
    // finds no match. A null result therefore means that the right button isn't known, and callers
    // keep their random pick.
    const QStringList answers = m_expect.answersTo.values(caption("Panel6"));
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = control<QPushButton>(name);
        for (const QString &answer : answers) {
            if (button->isEnabled() && button->text() == escapeMnemonic(answer))
                return button;
        }
    }
    return nullptr;
}

bool MonkeySession::rightClick()
{
    const char *names[] = { "Panel2", "Panel6", "ListBox1" };
    const char *name = names[m_random.bounded(3)];
    QWidget *target = control(name);
    if (auto *list = qobject_cast<QListView *>(target))
        target = list->viewport();
    const std::optional<QPoint> at = pointOn(target);
    if (!at)
        return false;
    m_did = u"right-click on %1"_s.arg(QLatin1String(name));
    cover(m_did);
    // Taken before the click so that checkPopup can tell a menu opened by this click from earlier
    // ones.
    const qsizetype popupsBefore = m_ui.popups.size();
    mouseClick(Qt::RightButton, *at);
    // The view compares characters; comparing the plain pointers would compare addresses.
    if (const QString found = checkPopup(QByteArrayView(name) == "ListBox1", popupsBefore);
        !found.isEmpty())
        m_peekViolation = found;
    // The offscreen platform leaves the closed menu active, where a window manager would
    // give activation back to the window.
    if (QApplication::activeWindow() != m_form.get()) {
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get()))
            m_peekViolation = u"the window did not become active again"_s;
    }
    return true;
}

QString MonkeySession::checkPopup(bool list, qsizetype popupsBefore)
{
    const QList<FakeUiServices::Popup> &popups = m_ui.popups;
    // Until a test has started there is no answer to peek at, so a right-click on a panel must
    // open nothing.
    if (!list && m_expect.last == Test::None)
        return popups.size() == popupsBefore ? QString() : u"a peek before any test"_s;
    // The list's menu also holds the editor's two entries, Save and Save As, "Print…",
    // "Flashcards…" and
    // "Speak", after separators.
    const qsizetype entries = list ? 10 : 1;
    if (popups.size() != popupsBefore + 1 || popups.constLast().captions.size() != entries)
        return u"%1 popups instead of one"_s.arg(popups.size() - popupsBefore);
    // Counted only when exactly one menu with the right number of entries has opened. Otherwise
    // the violation is returned at once.
    ++m_expect.popups;
    const QString shownCaption = popups.constLast().captions.constFirst();
    // The first entry of the list's menu must repeat the answer shown by the last peek, which is
    // why the branch for panels stores its caption.
    if (list)
        return shownCaption == m_expect.menuCaption
            ? QString()
            : u"the list's menu reads %1"_s.arg(shownCaption);
    ++m_expect.jokers;
    cover(u"peek"_s);
    m_expect.menuCaption = shownCaption;
    for (const QString &answer : m_expect.answersTo.values()) {
        if (shownCaption == escapeMnemonic(answer))
            return {};
    }
    return u"the peek shows %1, no answer of this test"_s.arg(shownCaption);
}

void MonkeySession::closePopup(QMenu *menu)
{
    if (!menu->isVisible())
        m_peekViolation = u"the menu did not open"_s;
    switch (m_random.bounded(3)) {
    case 0:
        QTest::keyClick(menu, Qt::Key_Escape);
        break;
    case 1:
        // A menu without entries has nothing to click, so this case falls through and closes it
        // like the default one.
        if (!menu->actions().isEmpty()) {
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->actions().constFirst()).center());
            break;
        }
        [[fallthrough]];
    default:
        menu->close();
    }
}

bool MonkeySession::type()
{
    auto *edit = control<QLineEdit>("Edit1");
    if (!edit->isEnabled())
        return false;
    const std::optional<QPoint> at = pointOn(edit);
    if (!at)
        return false;
    // The text goes to the entry, but Ctrl+A and Enter go to the window and reach the widget that
    // has the focus. The click must therefore give it to the entry first.
    mouseClick(Qt::LeftButton, *at);
    if (QApplication::focusWidget() != edit) {
        m_peekViolation = u"a click on Edit1 did not focus it"_s;
        // True although nothing was typed: the click has happened, and the violation just stored
        // is what the next check reports.
        return true;
    }
    // Half of the time the new text replaces the old; otherwise it is added to what the entry
    // holds.
    if (m_random.bounded(2) == 0)
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    const QString text = randomEntry();
    typeText(edit, text);
    m_did = u"typing \"%1\""_s.arg(text.left(40));
    cover(u"typing"_s);
    if (m_random.bounded(3) != 0) {
        const bool keypad = m_random.bounded(2) == 0;
        QTest::keyClick(window(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // An answer is counted whatever was typed, an empty entry included. Two out of three
        // entries are sent off this way, half of those with the keypad's Enter.
        m_expect.writeTotal.surely();
        m_did += u" and Enter"_s;
        cover(u"Enter in Edit1"_s);
    }
    return true;
}

void MonkeySession::typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Characters beyond ASCII, such as ö or р, have no key that a char could name, so they are
        // sent as the text of an unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }
}

QString MonkeySession::randomEntry()
{
    const QStringList answers = m_expect.answersTo.values(caption("Panel2"));
    // Two cases of six give a right answer if one is known, so that tests move on. The others try
    // capitals with a trailing space, nothing, markup with mixed scripts, and long runs of one
    // letter.
    switch (m_random.bounded(6)) {
    case 0:
    case 1:
        if (!answers.isEmpty())
            return answers.at(m_random.bounded(answers.size()));
        return {};
    case 2:
        return answers.isEmpty() ? u"x"_s : answers.constFirst().toUpper() + u' ';
    case 3:
        return {};
    case 4:
        return u"Größe &amp; <b> размер"_s;
    default:
        // The length is 0 to 119, so this case can also give an empty entry.
        return QString(int(m_random.bounded(120)), QChar(u'a' + int(m_random.bounded(26))));
    }
}

bool MonkeySession::key()
{
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Press presses[] = {
        { Qt::Key_1, {} },
        { Qt::Key_2, {} },
        { Qt::Key_3, {} },
        { Qt::Key_4, {} },
        { Qt::Key_Return, {} },
        { Qt::Key_Enter, Qt::KeypadModifier },
        { Qt::Key_Backspace, {} },
        { Qt::Key_Space, {} },
        { Qt::Key_Tab, {} },
        { Qt::Key_Escape, {} },
        { Qt::Key_A, Qt::ControlModifier },
    };
    Press press = presses[m_random.bounded(int(std::size(presses)))];
    // The right choice now and then, so that tests get to their end.
    if (press.key <= Qt::Key_4 && m_random.bounded(2) == 0) {
        // The keys number the buttons from the left: for "Button6" the difference of the last
        // characters is 2, which turns Key_1 into Key_3.
        if (QPushButton *right = rightChoice())
            press.key = Qt::Key(Qt::Key_1 + (right->objectName().back().unicode() - u'4'));
    }
    m_did = u"key %1"_s.arg(QKeySequence(press.key | press.modifiers).toString());
    cover(m_did);
    keyClick(press.key, press.modifiers);
    return true;
}

bool MonkeySession::switchPage()
{
    auto *pages = control<QTabWidget>("PageControl1");
    const int index = int(m_random.bounded(pages->count()));
    QTabBar *bar = pages->tabBar();
    const QPoint inBar = bar->tabRect(index).center();
    // The bar may be too narrow for its tabs, and a tab outside the visible part can't be clicked.
    if (!bar->rect().contains(inBar))
        return false;
    const QPoint inWindow = bar->mapTo(m_form.get(), inBar);
    // Something else may lie over the tab at this point and would get the click instead.
    if (m_form->childAt(inWindow) != bar)
        return false;
    m_did = u"page %1"_s.arg(index);
    cover(m_did);
    mouseClick(Qt::LeftButton, inWindow);
    return true;
}

bool MonkeySession::resize()
{
    const QSize least = m_form->minimumSize();
    const bool narrowest = m_random.bounded(3) == 0;
    // One resize in three asks for exactly the minimum, where the layout is tightest. The others
    // ask for 40 below the minimum up to 1259 wide, so layoutViolation also sees whether the
    // window refuses to shrink too far. The minimum must be below 1300, as the random bound has to
    // be positive.
    const int width = narrowest ? least.width()
                                : least.width() - 40 + int(m_random.bounded(1300 - least.width()));
    const int height = least.height() - 20 + int(m_random.bounded(900 - least.height()));
    m_did = u"resize to %1x%2"_s.arg(width).arg(height);
    if (narrowest)
        cover(u"narrowest window"_s);
    m_form->resize(width, height);
    return true;
}

bool MonkeySession::load()
{
    // The button sits on the first page, so that page is brought up before its position is asked
    // for; the position is of use only once the button is shown.
    if (!shown("Button8")) {
        QTabBar *bar = control<QTabWidget>("PageControl1")->tabBar();
        const QPoint tab = bar->mapTo(m_form.get(), bar->tabRect(0).center());
        if (m_form->childAt(tab) != bar)
            return false;
        mouseClick(Qt::LeftButton, tab);
    }
    const std::optional<QPoint> at = pointOn(control("Button8"));
    if (!at)
        return false;
    return clickLoad(*at);
}

bool MonkeySession::clickLoad(QPoint at)
{
    // Picks 0 to 5 load a good file, 6 to 8 a bad one, and 9 cancels the dialog.
    const int pick = int(m_random.bounded(10));
    QString path;
    bool good = false;
    if (pick < 6) {
        const GoodFile &file = goodFiles().at(m_random.bounded(goodFiles().size()));
        path = m_files.filePath(file.name);
        good = true;
        // Set for good files only: after a failed or cancelled load the list and the status bar
        // must be as before.
        m_expect.rows = file.rows;
        m_expect.status = path;
    } else if (pick < 9) {
        const auto &[kind, name] = badFiles().at(m_random.bounded(badFiles().size()));
        path = m_files.filePath(name);
        if (kind == BadFile::Vanishing) {
            // The file has to exist when it is picked, so it is written just before. Its path is
            // kept in m_vanishing.
            writeFile(path, "dog\nHund\n");
            m_vanishing = path;
        }
        ++m_expect.errors;
    }
    // The answer must be waiting before the click, because the dialog is asked while the click is
    // handled. When the load is cancelled, none is waiting.
    if (!path.isEmpty())
        m_ui.fileAnswers.append(path);
    m_did = path.isEmpty() ? u"Load, cancelled"_s : u"Load of %1"_s.arg(QFileInfo(path).fileName());
    cover(m_did);
    const qsizetype errorsBefore = m_ui.errors.size();
    mouseClick(Qt::LeftButton, at);
    // An answer left over means that the click asked for no file. It would also be taken by the
    // next load and spoil that one's expectations.
    if (!m_ui.fileAnswers.isEmpty())
        m_peekViolation = u"the dialog was not asked"_s;
    else if (!good && !path.isEmpty() && m_ui.errors.size() > errorsBefore
             && !m_ui.errors.constLast().contains(u'"' + path + u'"'))
        m_peekViolation = u"the box does not name the file: "_s + m_ui.errors.constLast();
    return true;
}
