// SPDX-FileCopyrightText: 2026 The Glosso developers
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

// The answer rules and the options remembered, as a learner meets them on the Write Test page;
// every window has a configuration folder of its own.
class TestAnswerRulesWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Starts two windows one after the other within one test, so init() doesn't run between them
    // and both use the same folder.
    void rulesRememberedAcrossStarts();
    void nothingWrittenWhenUntouched();
    void settingsProblemNamedAtStart_data();
    void settingsProblemNamedAtStart();
    void nearMissSaysWhatDiffers_data();
    void nearMissSaysWhatDiffers();
    void rulesMenuStaysOpen();

private:
    // The default dictionary is a single pair, dog and café, so one right answer is enough to end
    // a test.
    std::unique_ptr<ActiveWindow> start(const QByteArray &dictionary = "dog\ncaf\xC3\xA9\n"_ba);
    // The path follows from XDG_CONFIG_HOME as set in init(). The folder glosso doesn't exist
    // until something creates it.
    QString settingsPath() const { return m_config->filePath(u"glosso/glosso.conf"_s); }

    std::unique_ptr<QTemporaryDir> m_config;
};

void TestAnswerRulesWindow::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Has to come before start(), so that the window looks for its settings in the empty folder
    // made for this data row.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestAnswerRulesWindow::cleanup()
{
    m_config.reset();
}

std::unique_ptr<ActiveWindow> TestAnswerRulesWindow::start(const QByteArray &dictionary)
{
    auto window = std::make_unique<ActiveWindow>(dictionary, 7);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window->form());
    return window;
}

// Shows the same answer, "cafe" for "café", counted wrong with the rules at their defaults and
// right in a second window that has read the saved rule.
void TestAnswerRulesWindow::rulesRememberedAcrossStarts()
{
    {
        const std::unique_ptr<ActiveWindow> first = start();
        auto *accents = first->control<QAction>(u"ignoreAccentsAction"_s);
        for (const char *name : { "ignoreCaseAction", "ignoreAccentsAction",
                                  "ignorePunctuationAction", "optionalBracketsAction" }) {
            QVERIFY(first->control<QAction>(QLatin1String(name))->isCheckable());
            QVERIFY(!first->control<QAction>(QLatin1String(name))->isChecked());
        }
        first->begin(1);
        typeAndCheck(*first, u"cafe"_s);
        QCOMPARE(memoLine(*first, 1), u"Wrong: 1"_s);
        accents->trigger();
        // The file has to exist right after the switch, while the first window is still open;
        // saving on close would fail here.
        QVERIFY(QFileInfo::exists(settingsPath()));
    }
    // The first window was destroyed at the end of the block above, so what this one knows of the
    // rule comes from the file.
    const std::unique_ptr<ActiveWindow> second = start();
    QVERIFY(second->control<QAction>(u"ignoreAccentsAction"_s)->isChecked());
    QVERIFY(!second->control<QAction>(u"ignoreCaseAction"_s)->isChecked());
    second->begin(1);
    typeAndCheck(*second, u"cafe"_s);
    QCOMPARE(memoLine(*second, 0), u"Right: 1"_s);
    // The dictionary's answer, so that the learner sees the accent.
    QCOMPARE(memoLine(*second, 4), u"Right Translation: caf\u00E9"_s);
    const QString verdict = u"Right, ignoring accents"_s;
    QCOMPARE(second->control<QStatusBar>(u"StatusBar1"_s)->currentMessage(), verdict);
    // The status bar message alone could be missed by someone using a screen reader, so the
    // entry's description carries the verdict too.
    QVERIFY(second->control(u"Edit1"_s)->accessibleDescription().contains(verdict));
}

// Answers, takes back a verdict and closes the window without touching a rule; none of this may
// leave a file behind.
void TestAnswerRulesWindow::nothingWrittenWhenUntouched()
{
    {
        const std::unique_ptr<ActiveWindow> window = start();
        window->begin(1);
        typeAndCheck(*window, u"cafe"_s);
        window->control<QToolButton>(u"iWasRightButton"_s)->click();
        window->form().close();
    }
    // Checked after the block has destroyed the window, so that a write on closing or destruction
    // is caught as well. An empty subfolder would also fail the check.
    QVERIFY2(QDir(m_config->path()).isEmpty(), qPrintable(m_config->path()));
}

// The two faulty files are to be reported, and the rule in them stays off: neither the line after
// the unclosed section nor the value "banana" switches it on.
void TestAnswerRulesWindow::settingsProblemNamedAtStart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("ignoreCase");
    QTest::newRow("readable") << "[answerRules]\nignoreCase=true\n"_ba << false << true;
    QTest::newRow("an unclosed section") << "[answerRules\nignoreCase=true\n"_ba << true << false;
    QTest::newRow("neither true nor false")
        << "[answerRules]\nignoreCase=banana\n"_ba << true << false;
}

void TestAnswerRulesWindow::settingsProblemNamedAtStart()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, named);
    QFETCH(bool, ignoreCase);
    // QFile doesn't create missing folders, so the one for the settings file has to be made first.
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).absolutePath()));
    QFile out(settingsPath());
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    // Closing flushes the text to disk before the window reads it, and lets the same object be
    // opened again for reading at the end.
    out.close();
    const std::unique_ptr<ActiveWindow> window = start();
    const QString status = window->control<QStatusBar>(u"StatusBar1"_s)->currentMessage();
    // The message has to contain the full path, so that the user can find the file; with a
    // readable file the usual status text is left alone.
    if (named)
        QVERIFY2(status.contains(QDir::toNativeSeparators(settingsPath())), qPrintable(status));
    else
        QCOMPARE(status, u"Default Dictionary"_s);
    QCOMPARE(window->control<QAction>(u"ignoreCaseAction"_s)->isChecked(), ignoreCase);
    // Reading it wrote nothing.
    QVERIFY(out.open(QIODevice::ReadOnly));
    // A file with a problem is kept byte for byte, so whatever else the user has in it isn't lost
    // by starting the program.
    QCOMPARE(out.readAll(), file);
}

void TestAnswerRulesWindow::nearMissSaysWhatDiffers_data()
{
    QTest::addColumn<QString>("ruleOn"); // empty: every rule off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("note");
    QTest::newRow("accents, every rule off")
        << QString() << u"cafe"_s << false << u"Only accents differ — Ctrl+K: Ignore accents"_s;
    // The typed text ends in a space, which the memo has to keep: the test compares its sixth line
    // with the text exactly as typed.
    QTest::newRow("a space at the end, every rule off")
        << QString() << u"caf\u00E9 "_s << false
        << u"A space at the end — Ctrl+K: Ignore punctuation and spacing"_s;
    // CAFE differs from café in capitals and in the accent. With capitals already forgiven, the
    // accent is what remains, so the note names that rule alone.
    QTest::newRow("capitals on, accents still off")
        << u"ignoreCaseAction"_s << u"CAFE"_s << false
        << u"Only accents differ — Ctrl+K: Ignore accents"_s;
    QTest::newRow("forgiven") << u"ignoreAccentsAction"_s << u"cafe"_s << true
                              << u"Right, ignoring accents"_s;
    // No single rule would forgive "tea", so the note stays empty, though the row is still shown
    // for its button.
    QTest::newRow("far off") << QString() << u"tea"_s << false << QString();
}

// Under the statistics, whose lines stay as described, a wrong answer that a rule now off would
// have forgiven says what differed and which key and rule forgive it; it still counts wrong.
void TestAnswerRulesWindow::nearMissSaysWhatDiffers()
{
    QFETCH(QString, ruleOn);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, note);
    const std::unique_ptr<ActiveWindow> window = start();
    // The rule is switched before the test begins, so it holds from the first answer.
    if (!ruleOn.isEmpty())
        window->control<QAction>(ruleOn)->trigger();
    auto *row = window->control(u"writeNoteRow"_s);
    window->begin(1);
    QVERIFY(!row->isVisible());
    composeAndCheck(*window, typed);

    QCOMPARE(memoLine(*window, 0), right ? u"Right: 1"_s : u"Right: 0"_s);
    QCOMPARE(memoLine(*window, 1), right ? u"Wrong: 0"_s : u"Wrong: 1"_s);
    if (!right)
        QCOMPARE(memoLine(*window, 5), u"Wrong Translation: "_s + typed);
    auto *label = window->control<QLabel>(u"writeNote"_s);
    // The dictionary has one pair: a right answer ends the test, and its summary follows.
    QCOMPARE(label->text().section(u'\n', 0, 0), note);
    // After a wrong answer the row holds "I was right", one key away.
    QCOMPARE(row->isVisible(), !right || !note.isEmpty());
    QCOMPARE(window->control(u"iWasRightButton"_s)->isVisible(), !right);

    if (right)
        return;
    // A right answer as typed has nothing to explain; the test's summary is all the note says,
    // until the next start.
    composeAndCheck(*window, u"caf\u00E9"_s);
    QVERIFY2(label->text().startsWith(u"One word in "_s), qPrintable(label->text()));
    QVERIFY(label->text().contains(u"0 % right at the first try."_s));
    // The note about the earlier near miss has to be gone, not kept in front of the summary.
    QVERIFY(!label->text().contains(u"differ"_s) && !label->text().contains(u"A space"_s));
    QVERIFY(row->isVisible());
    window->begin(1);
    QVERIFY(!row->isVisible());
}

// The rules' menu stays open while rules are switched, and the button shows that some are on.
void TestAnswerRulesWindow::rulesMenuStaysOpen()
{
    const std::unique_ptr<ActiveWindow> window = start();
    // No test is begun: the rules can be switched on the write page beforehand.
    window->showPage(1);
    auto *button = window->control<QToolButton>(u"answerRulesButton"_s);
    auto *menu = window->control<QMenu>(u"answerRulesMenu"_s);
    QVERIFY(!button->isChecked());
    QVERIFY2(button->toolTip().contains(u"Every rule is off"_s), qPrintable(button->toolTip()));
    // Set inside the timer's callback and read at the end. It stays false if the callback stops
    // early, so a failure in there fails the last part too.
    bool stayedOpen = false;
    // Queued before the key that opens the menu, because an open menu may run its own event loop
    // and hold up the code after the key press. The callback then works on the menu from within
    // that loop.
    QTimer::singleShot(0, menu, [&] {
        // The checks sit in a lambda of their own because a failing QVERIFY returns from the
        // function around it. It leaves just this inner one, and the Escape below is still sent,
        // so the menu doesn't stay open and block the test.
        [&] {
            QTRY_VERIFY(menu->isVisible());
            for (const char *name : { "ignoreCaseAction", "ignoreAccentsAction" }) {
                auto *action = window->control<QAction>(QLatin1String(name));
                // The click goes to the menu at the middle of the action's rectangle, as a user's
                // would; calling trigger() would not show whether the menu closes.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                QVERIFY(action->isChecked());
                QVERIFY(menu->isVisible());
            }
            // The keyboard toggles too, and Esc closes.
            QTest::keyClick(menu, Qt::Key_Up);
            // Up moves from accents, clicked last, to capitals, and Space switches that off again.
            // The menu has to survive the key as it did the clicks.
            QTest::keyClick(menu, Qt::Key_Space);
            stayedOpen = menu->isVisible();
        }();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(window->control(u"Edit1"_s), Qt::Key_K, Qt::ControlModifier);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(stayedOpen);
    // Space took capitals off again, the entry above accents.
    QVERIFY(!window->control<QAction>(u"ignoreCaseAction"_s)->isChecked());
    QVERIFY(window->control<QAction>(u"ignoreAccentsAction"_s)->isChecked());
    // One rule left on is enough for the button to look checked; the tooltip then lists accents
    // alone, as capitals went off again.
    QTRY_VERIFY(button->isChecked());
    QVERIFY2(button->toolTip().contains(u"On: Ignore accents."_s), qPrintable(button->toolTip()));
}

QTEST_MAIN(TestAnswerRulesWindow)
#include "tst_answerrules.moc"
