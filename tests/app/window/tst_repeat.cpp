// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "answering.h"
#include "windowstate.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Makes the type known to QVariant, in which QtTest keeps the values of a data table; the "kind"
// column below needs it.
Q_DECLARE_METATYPE(DictionaryKind)

// Asking the missed words again from the window: the repeat button of each test page and
// Ctrl+R, on a shown, active window on dog, Hund, cat, Katze, mouse, Maus.
class TestRepeat : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void repeatsTheMissedWord_data();
    void repeatsTheMissedWord();
    void nothingToRepeat_data();
    void nothingToRepeat();
    void savesTheMissedWords_data();
    void savesTheMissedWords();

private:
    // As a user would: to the widget with the focus, else to the window.
    void pressCtrlR(Qt::KeyboardModifiers more = {}) const
    {
        // With no focus widget the key goes to the window itself, so the shortcut is still tried
        // and no null pointer is passed on.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &m_window->form(), Qt::Key_R, Qt::ControlModifier | more);
    }
    QLabel *panel(int page) const
    {
        return m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6");
    }
    QToolButton *repeatButton(int page) const
    {
        return m_window->control<QToolButton>(page == 1 ? u"repeatWriteButton"
                                                        : u"repeatChoiceButton");
    }
    // Answers the question on display, right or wrong, as a user would.
    void answer(int page, bool right);
    // Answers right until the test says "Start over!", missing each of misses once on the way.
    void finish(int page, const QStringList &misses);

    std::unique_ptr<ActiveWindow> m_window;
    // Must match the dictionary given to the window in init(), because answer() looks up there
    // what to give for the question shown.
    QHash<QString, QString> m_answers; // question to answer
};

void TestRepeat::init()
{
    m_answers = { { u"dog"_s, u"Hund"_s }, { u"cat"_s, u"Katze"_s }, { u"mouse"_s, u"Maus"_s } };
    m_window = std::make_unique<ActiveWindow>("dog\nHund\ncat\nKatze\nmouse\nMaus\n"_ba, 11);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestRepeat::cleanup()
{
    m_window.reset();
}

void TestRepeat::answer(int page, bool right)
{
    // Works on whatever question the page is showing, so a round must be running when this is
    // called.
    answerShownQuestion(*m_window, page, m_answers, right);
}

// Plays one whole round. A question is missed the first time it appears if it is in misses, and
// answered right should it come up again: with misses holding cat, the first cat is wrong and a
// second one right, so the round can end.
void TestRepeat::finish(int page, const QStringList &misses)
{
    QStringList missed;
    for (int step = 0; panel(page)->text() != u"Start over!"_s; ++step) {
        // Far more steps than three words need; it stops a round that never reaches "Start over!".
        QVERIFY(step < 20);
        const QString question = panel(page)->text();
        const bool right = missed.contains(question) || !misses.contains(question);
        answer(page, right);
        if (!right)
            missed.append(question);
        // A check that fails inside answer() returns from that call only. Without this the loop
        // would go on against a window in an unexpected state and bury the first failure under
        // others.
        if (QTest::currentTestFailed())
            return;
    }
    // Catches a word that was to be missed but never came up, as the checks on the repeat count
    // would then rest on a wrong number.
    QCOMPARE(missed.size(), misses.size());
}

void TestRepeat::repeatsTheMissedWord_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("misses");

    const QStringList cat { u"cat"_s };
    // The whole dictionary missed, where the repeated round is as long as the first.
    const QStringList all { u"dog"_s, u"cat"_s, u"mouse"_s };
    QTest::newRow("write test, Ctrl+R") << 1 << true << cat;
    QTest::newRow("write test, button") << 1 << false << cat;
    QTest::newRow("choice test, Ctrl+R") << 2 << true << cat;
    QTest::newRow("choice test, button") << 2 << false << cat;
    QTest::newRow("write test, three missed") << 1 << true << all;
    QTest::newRow("choice test, three missed") << 2 << false << all;
}

void TestRepeat::repeatsTheMissedWord()
{
    QFETCH(int, page);
    QFETCH(bool, byKey);
    QFETCH(QStringList, misses);

    m_window->begin(page);
    // Nothing has been missed yet, so there is nothing to offer.
    QVERIFY(!repeatButton(page)->isVisible());
    finish(page, misses);
    QVERIFY(repeatButton(page)->isVisible());
    QVERIFY(repeatButton(page)->isEnabled());
    const QString count = QString::number(misses.size());
    QCOMPARE(repeatButton(page)->text(), count);
    // Only the start is compared, so the tooltip may go on after it.
    QVERIFY2(repeatButton(page)->toolTip().startsWith(
                 u"Words answered wrong: %1; ask them again (Ctrl+R)"_s.arg(count)),
             qPrintable(repeatButton(page)->toolTip()));
    // After "Start over!" a screen reader hears how many words there are to repeat, and how.
    QCOMPARE(panel(page)->accessibleName(), u"Start over!"_s);
    QVERIFY2(panel(page)->accessibleDescription().endsWith(
                 u"Words answered wrong: %1; Ctrl+R asks them again."_s.arg(count)),
             qPrintable(panel(page)->accessibleDescription()));

    if (byKey)
        pressCtrlR();
    else
        QTest::mouseClick(repeatButton(page), Qt::LeftButton);

    // The repeated round starts at once, without START, and its first question must be one of the
    // missed words.
    QVERIFY2(misses.contains(panel(page)->text()), qPrintable(panel(page)->text()));
    // The count is used up by starting the round; the button comes back only if something is
    // missed again.
    QVERIFY(!repeatButton(page)->isVisible());
    const WindowState state = WindowState::of(m_window->form());
    // The first three lines are the right, wrong and total counts; the rest of the statistics is
    // left out.
    const QStringList counters
        = page == 1 ? state.writeStatistics.mid(0, 3) : state.choiceStatistics.mid(0, 3);
    if (page == 1) {
        // A counter that has just been reset has no space after the colon, unlike one that has
        // counted; the comparison is exact, so the two forms must not be mixed up.
        QCOMPARE(counters, (QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }));
        QCOMPARE(ActiveWindow::focusName(), u"Edit1"_s);
    }
    // As many right answers as there were misses have to end the round, so neither a word answered
    // right before nor a second showing may be in it.
    for (qsizetype asked = 0; asked < misses.size(); ++asked)
        answer(page, true);
    QCOMPARE(panel(page)->text(), u"Start over!"_s);
    const WindowState after = WindowState::of(m_window->form());
    // The counters belong to the repeated round alone: with three words missed they read 3 right,
    // 0 wrong and 3 in total, with nothing carried over from the first round.
    QCOMPARE((page == 1 ? after.writeStatistics : after.choiceStatistics).mid(0, 3),
             (QStringList { u"Right: "_s + count, u"Wrong: 0"_s, u"Total: "_s + count }));
}

void TestRepeat::nothingToRepeat_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("write test") << 1;
    QTest::newRow("choice test") << 2;
}

void TestRepeat::nothingToRepeat()
{
    QFETCH(int, page);
    m_window->begin(page);
    // No misses, so the round ends with all words right.
    finish(page, {});
    QVERIFY(!repeatButton(page)->isVisible());
    // A snapshot of the window's state, so that one comparison after the key shows whether
    // anything it covers has moved.
    const WindowState before = WindowState::of(m_window->form());
    pressCtrlR();
    QCOMPARE(WindowState::of(m_window->form()), before);
    QVERIFY(m_window->ui().errors.isEmpty());
    QVERIFY(m_window->ui().messages.isEmpty());
}

void TestRepeat::savesTheMissedWords_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<DictionaryKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // The same pair in two formats: question and answer on lines of their own, or on one line with
    // a tab between them.
    QTest::newRow("write test, key, .dct")
        << 1 << true << DictionaryKind::LinePairs << "cat\nKatze\n"_ba;
    QTest::newRow("choice test, menu, .tsv")
        << 2 << false << DictionaryKind::TabSeparated << "cat\tKatze\n"_ba;
}

void TestRepeat::savesTheMissedWords()
{
    QFETCH(int, page);
    QFETCH(bool, byKey);
    QFETCH(DictionaryKind, kind);
    QFETCH(QByteArray, bytes);

    m_window->begin(page);
    finish(page, { u"cat"_s });
    const WindowState before = WindowState::of(m_window->form());
    // The name has no ending, so the format can come only from the kind given with it.
    const QString path = m_window->folder().filePath(u"missed"_s);
    m_window->ui().saveAnswers.append(SaveFileChoice { path, kind });
    if (byKey) {
        // Shift is what sets saving the words apart from asking them again.
        pressCtrlR(Qt::ShiftModifier);
    } else {
        // The menu hangs on the button itself, so the entry is reached through it, as a user would
        // reach it.
        const QList<QAction *> actions = repeatButton(page)->menu()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.constFirst()->text(), u"Save the words to repeat…\tCtrl+Shift+R"_s);
        actions.constFirst()->trigger();
    }

    QCOMPARE(m_window->ui().saveRequests.size(), 1);
    QCOMPARE(m_window->ui().errors, QStringList());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The exact bytes show that only the missed pair was written, with its answer beside it.
    QCOMPARE(saved.readAll(), bytes);
    // Saving them changes nothing else: the dictionary, its status and the tests stay.
    QCOMPARE(WindowState::of(m_window->form()), before);
    // Saving does not use the words up: they can still be asked again afterwards.
    QVERIFY(repeatButton(page)->isVisible());
}

QTEST_MAIN(TestRepeat)
#include "tst_repeat.moc"
