// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "answertyping.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The answer as the Write and Multiple Choice Test pages take and show it: "I was right", the focus
// back on the entry, choices too long for their buttons cut, composed letters committed first.
// Every window has a configuration folder of its own.
class TestAnswerEntryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Runs after each data row, when the window held by the test function has already been
    // destroyed. The folder therefore outlives the window that may write to it.
    void cleanup();

    void iWasRight_data();
    void iWasRight();
    void focusBackToTheEntry_data();
    void focusBackToTheEntry();
    void longChoicesAreCut_data();
    void longChoicesAreCut();
    void composedTextIsCommittedFirst_data();
    void composedTextIsCommittedFirst();

private:
    std::unique_ptr<ActiveWindow> start(const QByteArray &dictionary);

    // Owns the folder that XDG_CONFIG_HOME names while a test runs; deleting the object deletes
    // the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestAnswerEntryWindow::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // The variable has to be set before start() builds a window, or the window could pick up the
    // settings of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestAnswerEntryWindow::cleanup()
{
    m_config.reset();
}

std::unique_ptr<ActiveWindow> TestAnswerEntryWindow::start(const QByteArray &dictionary)
{
    auto window = std::make_unique<ActiveWindow>(dictionary, 7);
    // QVERIFY can't stand here, because on failure it returns without a value and this function
    // returns a window. A window that doesn't become active is thus not reported at this point,
    // but shows up in later checks that depend on focus.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window->form());
    return window;
}

void TestAnswerEntryWindow::iWasRight_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("Ctrl+G") << true;
}

// Answers wrongly, takes the verdict back by click or key, and then checks that the counts and the
// lines about that answer were rewritten while the question on display stayed.
void TestAnswerEntryWindow::iWasRight()
{
    QFETCH(bool, byKey);
    const std::unique_ptr<ActiveWindow> window = start("dog\nHund\ncat\nKatze\n"_ba);
    auto *button = window->control<QToolButton>(u"iWasRightButton"_s);
    window->begin(1);
    QVERIFY(!button->isVisible());
    // Read before the answer is checked, since the check may put another question on display. The
    // memo has to name this word, whichever of the two pairs was asked.
    const QString question = window->control<QLabel>(u"Panel2"_s)->text();
    typeAndCheck(*window, u"Hound"_s);
    QVERIFY(button->isVisible() && button->isEnabled());
    QVERIFY(!button->toolTip().isEmpty());
    // The question shown after the wrong answer; taking the verdict back must not move on from it.
    const QString next = window->control<QLabel>(u"Panel2"_s)->text();
    if (byKey)
        QTest::keyClick(window->control(u"Edit1"_s), Qt::Key_G, Qt::ControlModifier);
    else
        button->click();
    // A key clicks its button after a short flash.
    QTRY_COMPARE(memoLine(*window, 0), u"Right: 1"_s);
    // The wrong answer is moved, not counted twice: Wrong goes from 1 back to 0 as Right becomes
    // 1.
    QCOMPARE(memoLine(*window, 1), u"Wrong: 0"_s);
    QCOMPARE(memoLine(*window, 3), u"Word: "_s + question);
    // The dictionary's answer, not the one typed, as for an answer a rule forgave.
    QCOMPARE(memoLine(*window, 4),
             u"Right Translation: "_s + (question == u"dog"_s ? u"Hund"_s : u"Katze"_s));
    QCOMPARE(window->control<QLabel>(u"Panel2"_s)->text(), next);
    QVERIFY(!button->isVisible());
    QVERIFY(!window->control(u"repeatWriteButton"_s)->isVisible());

    // Never in the choice test.
    window->begin(2);
    window->control<QPushButton>(u"Button4"_s)->click();
    // A widget on a page that isn't shown is not visible in any case, so the write page has to be
    // back in front for the next check to mean something.
    window->showPage(1);
    QVERIFY(!button->isVisible());
}

void TestAnswerEntryWindow::focusBackToTheEntry_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("selected"); // the entry's text is selected, to be typed over
    QTest::newRow("check") << u"Button3"_s << true;
    QTest::newRow("Next") << u"Button1"_s << true;
    QTest::newRow("Length") << u"SpeedButton4"_s << true;
    QTest::newRow("First L") << u"SpeedButton5"_s << false;
}

// Clicks one button of the write page and expects the focus in Edit1, with the text either
// selected or ready to be continued.
void TestAnswerEntryWindow::focusBackToTheEntry()
{
    QFETCH(QString, button);
    QFETCH(bool, selected);
    const std::unique_ptr<ActiveWindow> window = start("dog\nHund\ncat\nKatze\nowl\nEule\n"_ba);
    window->begin(1);
    auto *clicked = window->control<QAbstractButton>(button);
    // A mouse click focuses a push button before it acts.
    clicked->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QTRY_COMPARE(ActiveWindow::focusName(), u"Edit1"_s);
    auto *edit = window->control<QLineEdit>(u"Edit1"_s);
    // An empty entry has no selected text, so a true value also shows that there is something in
    // it to type over.
    QCOMPARE(edit->hasSelectedText(), selected);
    // With the cursor at the end, the next key adds to the text and doesn't split it.
    if (!selected)
        QCOMPARE(edit->cursorPosition(), edit->text().size());
}

void TestAnswerEntryWindow::longChoicesAreCut_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cut");
    // The window made wider while the Options page is shown, then the test's page shown again.
    QTest::addColumn<bool>("widenedOnAnotherPage");
    const QString longAnswer
        = u"a very long answer that no button of the designed width can hold at all"_s;
    QTest::newRow("fits") << u"Hund"_s << false << false;
    QTest::newRow("too long") << longAnswer << true << false;
    QTest::newRow("fits once widened") << u"Hund"_s << false << true;
    QTest::newRow("too long, widened on another page") << longAnswer << true << true;
}

// Checks a choice button in both states: an answer that fits is shown whole, and a longer one is
// cut on the button but kept whole in the accessible name and the tooltip.
void TestAnswerEntryWindow::longChoicesAreCut()
{
    QFETCH(QString, answer);
    QFETCH(bool, cut);
    QFETCH(bool, widenedOnAnotherPage);
    const std::unique_ptr<ActiveWindow> window = start("dog\n" + answer.toUtf8() + '\n');
    window->begin(2);
    if (widenedOnAnotherPage) {
        // The resize happens while the choice page is hidden, so the text has to suit the new
        // width once that page is shown again.
        window->showPage(0);
        auto *first = window->control<QPushButton>(u"Button4"_s);
        const int narrower = first->width();
        TForm1 &form = window->form();
        form.resize(form.width() + 200, form.height());
        // The layout may apply the new size later, from the event loop, hence the wait before
        // going back.
        QTRY_VERIFY(first->width() > narrower);
        window->showPage(2);
    }
    // Ends up as the last enabled button of the four. With one pair in the dictionary there is a
    // single answer to show, and the accessible name confirms that this button carries it.
    QPushButton *shown = nullptr;
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = window->control<QPushButton>(QLatin1String(name));
        if (button->isEnabled())
            shown = button;
    }
    QVERIFY(shown);
    QCOMPARE(shown->accessibleName(), answer);
    if (!cut) {
        QCOMPARE(shown->text(), answer);
        // The tooltip repeats the answer when the button can't show all of it; here it would add
        // nothing.
        QVERIFY(!shown->toolTip().contains(answer));
        return;
    }
    QVERIFY2(shown->text().endsWith(u'…'), qPrintable(shown->text()));
    // Dropping the ellipsis, which is one character, must leave an unchanged beginning of the
    // answer: "a very lo…" would give "a very lo".
    QVERIFY(answer.startsWith(shown->text().chopped(1)));
    QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) < shown->width());
    QVERIFY(shown->toolTip().contains(answer));
}

void TestAnswerEntryWindow::composedTextIsCommittedFirst_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter confirms the composition only") << true;
    QTest::newRow("check commits it, then checks") << false;
}

void TestAnswerEntryWindow::composedTextIsCommittedFirst()
{
    QFETCH(bool, byEnter);
    const std::unique_ptr<ActiveWindow> window = start("cat\n\xE7\x8C\xAB\n"_ba);
    window->begin(1);
    auto *edit = window->control<QLineEdit>(u"Edit1"_s);
    edit->clear();
    // The letter is sent as preedit text with no commit string, so the line edit displays it but
    // text() doesn't contain it yet.
    QInputMethodEvent composing(u"\u732B"_s, {});
    QCoreApplication::sendEvent(edit, &composing);
    if (byEnter) {
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), u"\u732B"_s);
        // No answer has been counted after the first Enter. The comparison is exact, and this line
        // has no space after its colon, unlike "Right: 1".
        QCOMPARE(memoLine(*window, 2), u"Total:0"_s);
        // The next Enter checks what was committed.
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        // click() doesn't move the focus, so the commit can't come from the entry losing it;
        // checking has to commit the composition itself.
        window->control<QPushButton>(u"Button3"_s)->click();
    }
    QCOMPARE(memoLine(*window, 0), u"Right: 1"_s);
    QCOMPARE(memoLine(*window, 4), u"Right Translation: \u732B"_s);
}

QTEST_MAIN(TestAnswerEntryWindow)
#include "tst_answerentry.moc"
