// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblewindow.h"
#include "app/window/accessibletexts.h"
#include "quiz/statisticslines.h"
#include "systemloginname.h"
#include "windowtest.h"
#include "workingfolder.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each text becomes the line of the same index, so the order of the list is the order of the
// statistics.
StatisticsLines linesOf(const QStringList &texts)
{
    StatisticsLines lines;
    for (int index = 0; index < texts.size(); ++index)
        lines.setLine(index, texts.at(index));
    return lines;
}

// The statistics as they stand before any test: all six lines are there, but empty.
const QStringList sixEmpty { {}, {}, {}, {}, {}, {} };

} // namespace

Q_DECLARE_METATYPE(FrameColour)

// What a screen reader gets from the window: a shown, active window on a dictionary of four
// pairs, with every box and popup recorded.
class TestAccessibility : public QObject, private WindowTest<AccessibleWindow>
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

private:
    void begin(int page) { m_window->begin(page); }
    void answerInEntry(const QString &text);
    // What a choice button tells a screen reader, written out here.
    static QString choiceText(int slot, const QString &question)
    {
        // The number fills both places marked %1, so slot 0 reads "Choice 1" and "key 1". The
        // question is put in last, so a percent sign in it is not taken for a place to fill.
        return u"Choice %1 of 4 for \"%2\"; key %1 chooses it."_s.arg(slot + 1).arg(question);
    }
};

// Each test gets a window of its own. It has to be active before the test starts, because focus
// and key presses depend on that.
void TestAccessibility::init()
{
    m_window = std::make_unique<AccessibleWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestAccessibility::cleanup()
{
    // The window is destroyed after each test, before init() makes the next, so no answers or
    // counts carry over.
    m_window.reset();
}

void TestAccessibility::answerInEntry(const QString &text)
{
    auto *edit = control<QLineEdit>(u"Edit1"_s);
    edit->setFocus();
    // Ctrl+A selects what is still in the entry, so the typed text replaces it. Return then hands
    // in the answer.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestAccessibility::summarisesStatistics_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<FrameColour>("frame");
    // How many lines, counted from the first, go into the summary. The verdict in front of them
    // comes from the frame's colour and not from the lines.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("summary");

    const QStringList wrongAnswer { u"Right: 0"_s,
                                    u"Wrong: 1"_s,
                                    u"Total: 1"_s,
                                    u"Word: dog"_s,
                                    u"Right Translation: Hund"_s,
                                    u"Wrong Translation: Hand"_s };
    // Lines that are all empty give a sentence of their own instead of a row of bare commas.
    QTest::newRow("before any test") << sixEmpty << FrameColour::Plain << 3 << u"No answers yet."_s;
    // The texts are joined as they stand: "Right:0" has no space when a test begins, and "Right:
    // 0" has one after an answer. A plain frame adds no verdict.
    QTest::newRow("just begun") << QStringList { u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }
                                << FrameColour::Plain << 3 << u"Right:0, Wrong:0, Total:0."_s;
    // The same six lines with a count of 3 stop after the total. With a count of 6, in the next
    // row, the word and both translations follow.
    QTest::newRow("counts only") << wrongAnswer << FrameColour::Wrong << 3
                                 << u"Last answer wrong. Right: 0, Wrong: 1, Total: 1."_s;
    QTest::newRow("every line") << wrongAnswer << FrameColour::Wrong << 6
                                << u"Last answer wrong. Right: 0, Wrong: 1, Total: 1, Word: dog, "
                                   "Right Translation: Hund, Wrong Translation: Hand."_s;
    // The sixth line is empty after a right answer. It must be left out altogether, with no comma
    // before the full stop.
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
    // A count beyond the lines that exist must do no harm: 99 are asked for, one is kept, and that
    // one is read.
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
    // Slots count from 0, while the spoken choice and its key count from 1.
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

    // The name depends on who runs the test, so it is read from the system and not written into
    // the expected texts.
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
    // No test has begun, so the question is still the panel's starting text, and the choice
    // buttons name that text in their descriptions too.
    QTest::newRow("write question")
        << u"Panel2"_s << u"unknown word"_s
        << u"No answers yet. Ctrl+B begins a test. Shift+F10 or the menu key peeks at the answer "
           "and counts a joker."_s
        << QString();
    // The choice buttons are Button4 to Button7 for slots 0 to 3, so Button6 is the third choice.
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
    // The fetched column hides the method of the same name, which is why the method is called
    // through this.
    QWidget *widget = this->control(control);
    QCOMPARE(nameOf(widget), name);
    QCOMPARE(descriptionOf(widget), description);
    // nameOf() above has already ended the program if the widget has no interface, so the pointer
    // can be used here.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget with a key must offer exactly that one binding for its press action. A widget that
    // has a key in the table but no actions ends in the other branch and fails there, while one
    // without a key passes.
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
    // The question panel's description holds several sentences, so the test looks for the part
    // that matters at each step.
    const auto describes
        = [](QWidget *widget, const QString &text) { return descriptionOf(widget).contains(text); };

    begin(1);
    // The test does not assume an order of questions. It reads the one shown and keeps it, because
    // the panel moves on as soon as an answer is given.
    const QString first = writeQuestion->text();
    QVERIFY(m_window->answers().contains(first));
    QCOMPARE(nameOf(writeQuestion), first);
    QCOMPARE(nameOf(entry), u"Translation of \""_s + first + u'"');
    QCOMPARE(descriptionOf(memo1), u"Right:0, Wrong:0, Total:0."_s);
    QVERIFY(describes(writeQuestion, u"Right:0, Wrong:0, Total:0. Ctrl+B begins"_s));

    // After a right answer, both the panel and the entry must be named after the next question,
    // while the statistics still speak of the last one.
    answerInEntry(m_window->answers().value(first));
    const QString second = writeQuestion->text();
    QCOMPARE(nameOf(writeQuestion), second);
    QCOMPARE(nameOf(entry), u"Translation of \""_s + second + u'"');
    QCOMPARE(descriptionOf(memo1), u"Last answer right. Right: 1, Wrong: 0, Total: 1."_s);
    // The question panel also tells what the last answer was, as the statistics show it.
    QVERIFY(describes(writeQuestion,
                      u"Last answer right. Right: 1, Wrong: 0, Total: 1, Word: "_s + first
                          + u", Right Translation: "_s + m_window->answers().value(first)
                          + u". "_s));

    answerInEntry(u"wrong"_s);
    // A wrong typed answer also tells which letters were wrong; the entry says only that.
    const QString wrongLetters = descriptionOf(entry);
    // Which letters were wrong depends on the question that came up, so only the beginning is
    // fixed here. The rest is reused for the checks of the memo below.
    QVERIFY2(wrongLetters.startsWith(u"Wrong at letter"_s), qPrintable(wrongLetters));
    QCOMPARE(descriptionOf(memo1),
             u"Last answer wrong. Right: 1, Wrong: 1, Total: 2. "_s + wrongLetters);
    // The panel reads out all the lines of the statistics, so what was typed is heard there, while
    // the memo's own description keeps to the counts.
    QVERIFY(describes(writeQuestion, u"Wrong Translation: wrong."_s));

    // The user's own edits to the memo do not change what the quiz counted.
    memo1->setFocus();
    QTest::keyClicks(memo1, u"scribble"_s);
    QCOMPARE(descriptionOf(memo1),
             u"Last answer wrong. Right: 1, Wrong: 1, Total: 2. "_s + wrongLetters);

    // Beginning on the other page starts its counts afresh. The write page keeps its totals and
    // verdict, but its memo no longer tells of the wrong letters.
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
        // The right button is found by its spoken name, which must equal the answer as the
        // dictionary has it.
        if (nameOf(button) == m_window->answers().value(asked))
            rightButton = button->objectName();
    }
    // Four distinct answers: each is on a button, named as written, though a caption doubles
    // an ampersand.
    names.sort();
    // A hash gives its values in no fixed order and the choices may stand in any order, so both
    // lists are sorted before they are compared.
    QStringList answers = m_window->answers().values();
    answers.sort();
    QCOMPARE(names, answers);
    QVERIFY(!rightButton.isEmpty());

    // The right choice is clicked through its button. The statistics must then name the question
    // just answered, while the panel already shows the next one.
    control<QPushButton>(rightButton)->click();
    QCOMPARE(descriptionOf(memo2), u"Last answer right. Right: 1, Wrong: 0, Total: 1."_s);
    QCOMPARE(nameOf(choiceQuestion), choiceQuestion->text());
    QVERIFY(describes(choiceQuestion, u"Word: "_s + asked));
    const QString next = choiceQuestion->text();
    for (int slot = 0; slot < 4; ++slot) {
        auto *button = control<QPushButton>(u"Button"_s + QString::number(slot + 4));
        // All four descriptions quote the question, so each has to be renewed when it changes, not
        // only that of the clicked button.
        QCOMPARE(descriptionOf(button), choiceText(slot, next));
    }
}

// The bar draws no text: a screen reader reads its value and, as the label shows it, the rating.
void TestAccessibility::readsOutTheRating()
{
    // Ten lines, "word 0" to "word 9", make five pairs of question and answer.
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(u"word %1"_s.arg(i));
    // The file must be queued before the click on Button8, which asks for it. The bar is rated
    // only once a list has been loaded this way.
    m_window->ui().fileAnswers.append(m_window->folder().writeLines(u"ten.dct"_s, lines));
    control<QPushButton>(u"Button8"_s)->click();

    QWidget *bar = control(u"ProgressBar1"_s);
    QCOMPARE(nameOf(bar), u"Effectivity"_s);
    QCOMPARE(descriptionOf(bar), u"Effectivity: High"_s);
    // What is read out must match the label on screen as well as the fixed text, so the two cannot
    // drift apart unnoticed.
    QCOMPARE(descriptionOf(bar), control<QLabel>(u"Label1"_s)->text());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(bar);
    // The value is read through an interface of its own, which is checked first because a widget
    // need not have one.
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), 95);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
