// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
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
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &m_window->form(), Qt::Key_R, Qt::ControlModifier | more);
    }
    QString answerTo(const QString &question) const { return m_answers.value(question); }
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
    // Answers right until the test says "Start over!", missing `miss` once on the way.
    void finish(int page, const QString &miss);

    std::unique_ptr<ActiveWindow> m_window;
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
    const QString question = panel(page)->text();
    const QString expected = answerTo(question);
    QVERIFY2(!expected.isEmpty(), qPrintable(question));
    if (page == 1) {
        auto *entry = m_window->control<QLineEdit>(u"Edit1");
        entry->selectAll();
        QTest::keyClicks(entry, right ? expected : expected + u"x"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        return;
    }
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = m_window->control<QPushButton>(QLatin1String(name));
        if (button->isEnabled() && (button->text() == expected) == right) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("no button to click");
}

void TestRepeat::finish(int page, const QString &miss)
{
    bool missed = false;
    for (int step = 0; panel(page)->text() != u"Start over!"_s; ++step) {
        QVERIFY(step < 20);
        const bool right = missed || panel(page)->text() != miss;
        answer(page, right);
        missed = missed || !right;
        if (QTest::currentTestFailed())
            return;
    }
}

void TestRepeat::repeatsTheMissedWord_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("write test, Ctrl+R") << 1 << true;
    QTest::newRow("write test, button") << 1 << false;
    QTest::newRow("choice test, Ctrl+R") << 2 << true;
    QTest::newRow("choice test, button") << 2 << false;
}

void TestRepeat::repeatsTheMissedWord()
{
    QFETCH(int, page);
    QFETCH(bool, byKey);

    m_window->begin(page);
    QVERIFY(!repeatButton(page)->isVisible());
    finish(page, u"cat"_s);
    QVERIFY(repeatButton(page)->isVisible());
    QVERIFY(repeatButton(page)->isEnabled());
    QCOMPARE(repeatButton(page)->text(), u"1"_s);
    QVERIFY2(repeatButton(page)->toolTip().startsWith(
                 u"Words answered wrong: 1; ask them again (Ctrl+R)"_s),
             qPrintable(repeatButton(page)->toolTip()));
    // After "Start over!" a screen reader hears that there is a word to repeat, and how.
    QCOMPARE(panel(page)->accessibleName(), u"Start over!"_s);
    QVERIFY2(panel(page)->accessibleDescription().endsWith(
                 u"Words answered wrong: 1; Ctrl+R asks them again."_s),
             qPrintable(panel(page)->accessibleDescription()));

    if (byKey)
        pressCtrlR();
    else
        QTest::mouseClick(repeatButton(page), Qt::LeftButton);

    QCOMPARE(panel(page)->text(), u"cat"_s);
    QVERIFY(!repeatButton(page)->isVisible());
    const WindowState state = WindowState::of(m_window->form());
    const QStringList counters
        = page == 1 ? state.writeStatistics.mid(0, 3) : state.choiceStatistics.mid(0, 3);
    if (page == 1) {
        QCOMPARE(counters, (QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }));
        QCOMPARE(ActiveWindow::focusName(), u"Edit1"_s);
    }
    answer(page, true);
    QCOMPARE(panel(page)->text(), u"Start over!"_s);
    const WindowState after = WindowState::of(m_window->form());
    QCOMPARE((page == 1 ? after.writeStatistics : after.choiceStatistics).mid(0, 3),
             (QStringList { u"Right: 1"_s, u"Wrong: 0"_s, u"Total: 1"_s }));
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
    finish(page, QString());
    QVERIFY(!repeatButton(page)->isVisible());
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
    finish(page, u"cat"_s);
    const WindowState before = WindowState::of(m_window->form());
    const QString path = m_window->folder().filePath(u"missed"_s);
    m_window->ui().saveAnswers.append(SaveFileChoice { path, kind });
    if (byKey) {
        pressCtrlR(Qt::ShiftModifier);
    } else {
        const QList<QAction *> actions = repeatButton(page)->menu()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.constFirst()->text(), u"Save the words to repeat…\tCtrl+Shift+R"_s);
        actions.constFirst()->trigger();
    }

    QCOMPARE(m_window->ui().saveRequests.size(), 1);
    QCOMPARE(m_window->ui().errors, QStringList());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    // Saving them changes nothing else: the dictionary, its status and the tests stay.
    QCOMPARE(WindowState::of(m_window->form()), before);
    QVERIFY(repeatButton(page)->isVisible());
}

QTEST_MAIN(TestRepeat)
#include "tst_repeat.moc"
