// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "windowstate.h"
#include "windowtest.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QColor lightGreen(164, 247, 159);
// The group box around a test takes this colour after a right answer and keeps it until an answer
// changes it.
const QColor rightGreen(0, 128, 0);
const QColor wrongRed(255, 0, 0);

} // namespace

// The two test pages wired to the quiz: a shown, active window on a dictionary of dog, Hund,
// cat, Katze, with every box and popup recorded.
class TestTestPages : public QObject, private WindowTest<ActiveWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writeTestRunsToTheEnd_data();
    void writeTestRunsToTheEnd();
    void hintsAndNext();
    void choiceTestRunsByKeys();
    void peeksAndJokers();
    void emptyDictionaryIsRefused();
    void statisticsKeepWhatTheUserTyped();
    void wordsStayPlainText();
    void loadAndInverseLeaveRunningTest();

private:
    // Replaces the current window with one on the given dictionary lines; std::nullopt starts it
    // without a dictionary.
    void startWindow(const std::optional<QByteArray> &dictionary);
    // A snapshot taken at the moment of the call. Call it again after each action, as an older one
    // doesn't follow the window.
    WindowState state() const { return WindowState::of(m_window->form()); }
    QColor background(const char *name) const
    {
        return control(name)->palette().color(QPalette::Window);
    }
    void showPage(int index);
    void type(const QString &text);
    void rightClick(const char *name);
    QString answerTo(const QString &question) const { return m_answers.value(question); }

    // Holds one direction only, first line to second line, so answerTo() gives an empty string for
    // a question asked the other way round.
    QHash<QString, QString> m_answers; // question to answer
};

void TestTestPages::init()
{
    m_answers = { { u"dog"_s, u"Hund"_s }, { u"cat"_s, u"Katze"_s } };
    startWindow("dog\nHund\ncat\nKatze\n"_ba);
}

void TestTestPages::cleanup()
{
    m_window.reset();
}

void TestTestPages::startWindow(const std::optional<QByteArray> &dictionary)
{
    // The old window goes first. Assigning alone would build the new one while the old one still
    // exists, and two windows could then compete for activation. Tests that call this themselves
    // replace the window init() made.
    m_window.reset();
    m_window = std::make_unique<ActiveWindow>(dictionary, 7);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestTestPages::showPage(int index)
{
    m_window->showPage(index);
}

// Ctrl+A selects what the entry holds, so the typed text replaces it, be it the opening prompt, a
// hint or the last answer.
void TestTestPages::type(const QString &text)
{
    auto *edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// The context menu event is sent straight to the widget, since whether a simulated right click
// produces one depends on the platform. sendEvent() returns after the event is handled, so a popup
// is on record by the next line.
void TestTestPages::rightClick(const char *name)
{
    QWidget *widget = control(name);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                            widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &click);
}

// What can be used while a write test runs. The comparisons are between lists, so the order here
// has to match the order WindowState reports.
const QStringList writeControls { u"Edit1"_s, u"Button3"_s, u"SpeedButton4"_s, u"SpeedButton5"_s,
                                  u"Button1"_s };
// The position is the key that chooses the button: index 0 goes with key 1, index 3 with key 4.
const QStringList choiceButtons { u"Button4"_s, u"Button5"_s, u"Button6"_s, u"Button7"_s };

void TestTestPages::writeTestRunsToTheEnd_data()
{
    QTest::addColumn<int>("key"); // 0: click the check button
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // The keypad's key is a different one from Return and comes with the keypad modifier, so it
    // needs a row of its own.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Held modifiers must not stop Return from checking the answer.
    QTest::newRow("Shift+Ctrl+Return")
        << int(Qt::Key_Return) << (Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("check button") << 0 << Qt::KeyboardModifiers();
}

void TestTestPages::writeTestRunsToTheEnd()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    auto *edit = control<QLineEdit>("Edit1");
    auto *question = control<QLabel>("Panel2");
    // Submits the entry in the way the data row asks for, so one course of the test covers the
    // keys and the button alike.
    const auto check = [&] {
        if (key == 0)
            control<QPushButton>("Button3")->click();
        else
            QTest::keyClick(edit, Qt::Key(key), modifiers);
    };
    showPage(1);

    control<QToolButton>("SpeedButton1")->click();
    QCOMPARE(state().answerable, writeControls);
    QCOMPARE(edit->text(), u"type your translation here"_s);
    const QString first = question->text();
    // The first question may be either word, so everything below is worked out from the one shown.
    QVERIFY2(m_answers.contains(first), qPrintable(first));
    // The opening counters have no space after the colon, while a checked answer writes them with
    // one, as in "Right: 1". The texts are compared exactly, so both forms must stay as they are.
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s, {}, {}, {} }));

    type(answerTo(first));
    check();
    QCOMPARE(background("GroupBox2"), rightGreen);
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right: 1"_s,
                            u"Wrong: 0"_s,
                            u"Total: 1"_s,
                            u"Word: "_s + first,
                            u"Right Translation: "_s + answerTo(first),
                            {} }));
    QCOMPARE(edit->text(), answerTo(first)); // a check never clears the entry
    // After a key the whole entry is selected, ready to be typed over. The button row is left out
    // of this check.
    if (key != 0)
        QCOMPARE(edit->selectedText(), edit->text());
    const QString second = question->text();
    // A word answered right leaves the test, so the next question has to be the other of the two.
    QVERIFY(second != first && m_answers.contains(second));

    // The right letters in lower case, such as "katze" for "Katze", must count as wrong: the
    // comparison respects case.
    const QString wrong = answerTo(second).toLower();
    type(wrong);
    check();
    QCOMPARE(background("GroupBox2"), wrongRed);
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right: 1"_s, u"Wrong: 1"_s, u"Total: 2"_s, u"Word: "_s + second,
                            u"Right Translation: "_s + answerTo(second),
                            u"Wrong Translation: "_s + wrong }));
    QCOMPARE(question->text(), second); // the only pair left comes back

    type(answerTo(second));
    check();
    QCOMPARE(question->text(), u"Start over!"_s);
    // Total counts answers and not words: two words took three, as one of them was missed once.
    QCOMPARE(state().writeStatistics.mid(0, 3),
             (QStringList { u"Right: 2"_s, u"Wrong: 1"_s, u"Total: 3"_s }));
    // At the end Button1 alone stays enabled, and clicking it must neither start anything nor open
    // a message.
    QCOMPARE(state().answerable, QStringList { u"Button1"_s });
    control<QPushButton>("Button1")->click();
    QCOMPARE(question->text(), u"Start over!"_s);
    QCOMPARE(m_window->ui().messages, QStringList());
}

void TestTestPages::hintsAndNext()
{
    showPage(1);
    control<QToolButton>("SpeedButton1")->click();
    auto *edit = control<QLineEdit>("Edit1");
    const QString first = control<QLabel>("Panel2")->text();
    const QString answer = answerTo(first);

    control<QToolButton>("SpeedButton4")->click();
    // The hint shows a star for each letter and then the count, so "Hund" gives four stars and "4
    // symbols".
    const QHash<QString, QString> lengthHints { { u"Hund"_s, u" * * * * 4 symbols"_s },
                                                { u"Katze"_s, u" * * * * * 5 symbols"_s } };
    QCOMPARE(edit->text(), lengthHints.value(answer));
    control<QToolButton>("SpeedButton5")->click();
    // The second hint takes the place of the first: the entry holds just the first letter, "H" for
    // "Hund".
    QCOMPARE(edit->text(), answer.left(1));

    type(answerTo(first));
    QTest::keyClick(edit, Qt::Key_Return);
    const QStringList afterAnswer = state().writeStatistics;
    control<QPushButton>("Button1")->click();
    QVERIFY(control<QLabel>("Panel2")->text() != u"Start over!"_s);
    // Skipping a question adds to Total alone: one right answer and one skip give Right 1, Wrong
    // 0, Total 2. The three lines about the last answer stay as they were.
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right:1"_s, u"Wrong:0"_s, u"Total:2"_s } + afterAnswer.mid(3)));
    // A skip is not an answer, so the colour of the last one remains.
    QCOMPARE(background("GroupBox2"), rightGreen);
}

void TestTestPages::choiceTestRunsByKeys()
{
    showPage(2);
    control<QToolButton>("SpeedButton2")->click();
    auto *question = control<QLabel>("Panel6");
    // Starting the choice test must not put the write test's prompt into the entry.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
    // Two pairs offer one other answer: two buttons stay empty and disabled.
    QCOMPARE(state().answerable.size(), 2);

    // Gives the key of a button that is right, or one that is wrong, for the question now shown.
    // If the answer stands on the third button, keyFor(true) is Key_3. It must be called anew for
    // each question, and it aborts the run when no enabled button fits.
    const auto keyFor = [&](bool right) {
        const QString answer = answerTo(question->text());
        for (int slot = 0; slot < 4; ++slot) {
            auto *button = control<QPushButton>(choiceButtons.at(slot));
            if (button->isEnabled() && (button->text() == answer) == right)
                return Qt::Key(Qt::Key_1 + slot);
        }
        qFatal("no such choice");
    };

    const QString first = question->text();
    QTest::keyClick(&m_window->form(), keyFor(false));
    QCOMPARE(background("GroupBox1"), wrongRed);
    QCOMPARE(state().choiceStatistics.mid(0, 4),
             (QStringList { u"Right: 0"_s, u"Wrong: 1"_s, u"Total: 1"_s, u"Word: "_s + first }));

    // On another page the keys choose nothing.
    showPage(1);
    QTest::keyClick(&m_window->form(), keyFor(true));
    // Still 1 after the right key was pressed on page 1, so the keys work on their own page only.
    QCOMPARE(state().choiceStatistics.at(2), u"Total: 1"_s);
    showPage(2);

    // The missed word comes back, so two right answers are needed to end the test, which with the
    // wrong one makes the total of 3 below.
    while (question->text() != u"Start over!"_s)
        QTest::keyClick(&m_window->form(), keyFor(true));
    QCOMPARE(background("GroupBox1"), rightGreen);
    QCOMPARE(state().choiceStatistics.mid(0, 3),
             (QStringList { u"Right: 2"_s, u"Wrong: 1"_s, u"Total: 3"_s }));
    QCOMPARE(state().answerable, QStringList());
}

void TestTestPages::peeksAndJokers()
{
    // Before a test has begun there is no answer to peek at, so no popup may appear.
    rightClick("Panel2");
    QCOMPARE(m_window->ui().popups.size(), 0);
    control<QToolButton>("SpeedButton3")->click();
    QCOMPARE(m_window->ui().messages, QStringList { u"Jokers used:0"_s });

    showPage(1);
    control<QToolButton>("SpeedButton1")->click();
    const QString answer = answerTo(control<QLabel>("Panel2")->text());
    // Four places give the answer away, among them the start button and the panel of the other
    // test page. Each click opens one popup and uses one joker.
    for (const char *name : { "Panel2", "SpeedButton1", "SpeedButton3", "Panel6" })
        rightClick(name);
    QCOMPARE(m_window->ui().popups.size(), 4);
    for (const FakeUiServices::Popup &popup : m_window->ui().popups)
        QCOMPARE(popup.captions, QStringList { answer });

    // The list's menu now shows the answer peeked at last.
    rightClick("ListBox1");
    QCOMPARE(m_window->ui().popups.constLast().captions, QStringList { answer });

    control<QToolButton>("SpeedButton6")->click();
    // The popup of the list came fifth but is not counted: 4 jokers for the four peeks before it.
    QCOMPARE(m_window->ui().messages.constLast(), u"Jokers used:4"_s);
    // A new start sets the count back, so the joker button reports 0 again.
    control<QToolButton>("SpeedButton1")->click();
    control<QToolButton>("SpeedButton3")->click();
    QCOMPARE(m_window->ui().messages.constLast(), u"Jokers used:0"_s);
}

void TestTestPages::emptyDictionaryIsRefused()
{
    startWindow(std::nullopt);
    for (const char *start : { "SpeedButton1", "SpeedButton2" }) {
        // Cleared in each round, so that the comparison shows exactly one message for each start
        // button.
        m_window->ui().messages.clear();
        control<QToolButton>(start)->click();
        QCOMPARE(m_window->ui().messages, QStringList { u"The dictionary has no word pairs."_s });
        QCOMPARE(state().answerable, QStringList());
        QCOMPARE(control<QLabel>("Panel2")->text(), u"unknown word"_s);
        QCOMPARE(control<QLabel>("Panel6")->text(), u"unknown word"_s);
    }
}

void TestTestPages::statisticsKeepWhatTheUserTyped()
{
    showPage(1);
    control<QToolButton>("SpeedButton1")->click();
    auto *memo = control<QPlainTextEdit>("Memo1");
    // The user's own text fills five lines. The skip that follows rewrites the first three with
    // the counters and leaves "d" and "my note" alone.
    memo->setPlainText(u"a\nb\nc\nd\nmy note"_s);
    control<QPushButton>("Button1")->click();
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:1"_s, u"d"_s, u"my note"_s }));

    // An answer must also cope with an emptied memo and write all six lines again. The count lives
    // outside the memo: the skip before and this right answer give Total 2.
    memo->clear();
    const QString shown = control<QLabel>("Panel2")->text();
    type(answerTo(shown));
    QTest::keyClick(control("Edit1"), Qt::Key_Return);
    QCOMPARE(state().writeStatistics,
             (QStringList { u"Right: 1"_s,
                            u"Wrong: 0"_s,
                            u"Total: 2"_s,
                            u"Word: "_s + shown,
                            u"Right Translation: "_s + answerTo(shown),
                            {} }));
}

void TestTestPages::wordsStayPlainText()
{
    // Words that look like rich text and like a menu shortcut, the two things a widget could
    // interpret instead of showing.
    startWindow("<b>x</b>\nrock & roll\n"_ba);
    m_answers = { { u"<b>x</b>"_s, u"rock & roll"_s } };
    showPage(1);
    control<QToolButton>("SpeedButton1")->click();
    auto *question = control<QLabel>("Panel2");
    QCOMPARE(question->text(), u"<b>x</b>"_s);
    QCOMPARE(question->textFormat(), Qt::PlainText);
    rightClick("Panel2");
    // A single & in a menu caption marks the shortcut letter and vanishes, so it must be doubled
    // to be seen.
    QCOMPARE(m_window->ui().popups.constLast().captions, QStringList { u"rock && roll"_s });
    // The answer is typed with a single &: the doubling is for display and must not reach the
    // comparison.
    type(u"rock & roll"_s);
    QTest::keyClick(control("Edit1"), Qt::Key_Return);
    QCOMPARE(background("GroupBox2"), rightGreen);

    showPage(2);
    control<QToolButton>("SpeedButton2")->click();
    QPushButton *right = nullptr;
    // One pair offers no wrong answers, so the one enabled button is the right one.
    for (const QString &name : choiceButtons) {
        auto *button = control<QPushButton>(name);
        if (button->isEnabled())
            right = button;
    }
    QVERIFY(right);
    QCOMPARE(right->text(), u"rock && roll"_s);
    right->click();
    QCOMPARE(background("GroupBox1"), rightGreen);
    // The memo shows plain text, so here the & stands single again.
    QCOMPARE(state().choiceStatistics.at(4), u"Right Translation: rock & roll"_s);
}

void TestTestPages::loadAndInverseLeaveRunningTest()
{
    showPage(1);
    control<QToolButton>("SpeedButton1")->click();
    const QString question = control<QLabel>("Panel2")->text();
    const QStringList statistics = state().writeStatistics;

    // A dictionary of one pair, so what the list and the next test show is certain.
    const QString other = m_window->folder().writeFile(u"other.dct"_s, "sun\nSonne\n");
    m_window->ui().fileAnswers.append(other);
    control<QPushButton>("Button8")->click();
    control<QToolButton>("SpeedButton7")->click();
    // Inverse has swapped the pair just loaded, which proves that both the load and the swap took
    // effect while the test was running.
    QCOMPARE(shownLines(m_window->form()).line(0), u"Sonne"_s);

    // The running test works on the pairs it started with: its question, counters and controls are
    // unchanged, and the peek and the check below still go by the old answer.
    QCOMPARE(control<QLabel>("Panel2")->text(), question);
    QCOMPARE(state().writeStatistics, statistics);
    QCOMPARE(state().answerable, writeControls);
    rightClick("Panel2");
    QCOMPARE(m_window->ui().popups.constLast().captions, QStringList { answerTo(question) });
    type(answerTo(question));
    QTest::keyClick(control("Edit1"), Qt::Key_Return);
    QCOMPARE(background("GroupBox2"), rightGreen);

    // The next start draws from the new pairs.
    control<QToolButton>("SpeedButton1")->click();
    // The one pair is now inverted, so the question can only be "Sonne".
    QCOMPARE(control<QLabel>("Panel2")->text(), u"Sonne"_s);
}

QTEST_MAIN(TestTestPages)
#include "tst_testpages.moc"
