// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Speaking through the window: the questions, the answers and the list's lines, from the buttons,
// the keys and the option, and what the window does while the engine comes or fails.
class TestSpeech : public QObject, private SpeechFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a test's table, so each row starts
    // with an empty record, new settings and no window.
    void init() { start(); }
    void cleanup() { finish(); }

    void speaksQuestion_data();
    void speaksQuestion();
    void speaksAnswerJustChecked_data();
    void speaksAnswerJustChecked();
    void speaksCurrentRowFromTheKeyboard_data();
    void speaksCurrentRowFromTheKeyboard();
    void speaksListRow_data();
    void speaksListRow();
    void speaksEachNewQuestionWhenAsked_data();
    void speaksEachNewQuestionWhenAsked();
    void newRequestStopsTheOld_data();
    void newRequestStopsTheOld();
    void speaksRepeatedQuestion();
    void engineErrorGoesToStatusBar_data();
    void engineErrorGoesToStatusBar();
    void engineWaitsUntilNeeded();
    void slowEngineNeverBlocksTheWindow();
    void eachQuestionRemembered();
    void speaksTheOtherWayInItsLanguage();
};

void TestSpeech::speaksQuestion_data()
{
    // Page 1 is the write test and page 2 the multiple choice; each has its own speaker button and
    // its own panel for the question.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byKey");

    QTest::newRow("write test, button") << 1 << u"speakQuestionButton2"_s << false;
    QTest::newRow("write test, F9") << 1 << u"speakQuestionButton2"_s << true;
    QTest::newRow("multiple choice, button") << 2 << u"speakQuestionButton6"_s << false;
    QTest::newRow("multiple choice, F9") << 2 << u"speakQuestionButton6"_s << true;
}

void TestSpeech::speaksQuestion()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(bool, byKey);
    openStarter();
    // Before a test there is no question to speak.
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // Looks at once, without waiting. A request that arrived later would still show, as it would
    // stand before the question in the list compared at the end.
    QCOMPARE(spoken(), QStringList());

    m_window->begin(page);
    const QString question = m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6")->text();
    // The draw decides which question comes first, so the expected text is read from the panel.
    QVERIFY(question == u"dog" || question == u"cat");
    auto *speaker = m_window->control<QToolButton>(button);
    QVERIFY(speaker->isVisible());
    QVERIFY(speaker->isEnabled());
    if (byKey)
        QTest::keyClick(&m_window->form(), Qt::Key_F9);
    else
        speaker->click();
    // Tried again until it holds or time runs out, since the engine comes and records while the
    // window goes on.
    QTRY_COMPARE(spoken(), QStringList { u"en_US:"_s + question });
    QVERIFY(m_window->ui().errors.isEmpty());
}

void TestSpeech::speaksAnswerJustChecked_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("between"); // what the user does after the check
    QTest::newRow("write test") << 1 << QString();
    QTest::newRow("multiple choice") << 2 << QString();
    // The answer belongs to pairs no longer shown, or to the other side's language.
    QTest::newRow("after Inverse") << 1 << u"Inverse"_s;
    QTest::newRow("after Load") << 2 << u"Load"_s;
}

void TestSpeech::speaksAnswerJustChecked()
{
    QFETCH(int, page);
    QFETCH(QString, between);
    openStarter();
    // Nothing checked yet: nothing to speak.
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier);
    // As in speaksQuestion(), a late entry would spoil the comparisons below.
    QCOMPARE(spoken(), QStringList());

    m_window->begin(page);
    const QString question = m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6")->text();
    const QString answer = question == u"dog" ? u"Hund"_s : u"Katze"_s;
    // Return with nothing typed is a check too. What is spoken afterwards is the right answer, not
    // the text entered.
    if (page == 1)
        QTest::keyClick(m_window->control<QLineEdit>(u"Edit1"), Qt::Key_Return);
    else {
        // The right answer's button, wherever the draw put it.
        for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
            auto *button = m_window->control<QPushButton>(QLatin1String(name));
            if (button->text() == answer)
                button->click();
        }
    }
    // Both changes come between the check and the key, so the answer checked is out of date when
    // Shift+F9 is pressed.
    if (between == u"Inverse")
        m_window->control<QToolButton>(u"SpeedButton7")->click();
    else if (between == u"Load")
        load(m_window->folder().writeFile(u"Res/en-de/more.dct"_s, "sun\nSonne\n"_ba));
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier);
    if (between.isEmpty()) {
        QTRY_COMPARE(spoken(), QStringList { u"de_DE:"_s + answer });
        return;
    }
    // Nothing: the list's first line, spoken next, is all the engine hears.
    speakRow(0);
    // After Inverse the list begins with the German side, after Load with the new file's "sun".
    // Had Shift+F9 spoken the old answer, its entry and a "stop" would stand before this one.
    const QString first = between == u"Inverse" ? u"de_DE:Hund"_s : u"en_US:sun"_s;
    QTRY_COMPARE(spoken(), QStringList { first });
}

void TestSpeech::speaksCurrentRowFromTheKeyboard_data()
{
    // Questions and answers alternate in the list, so pair 1 has its question in row 2 and its
    // answer in row 3.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("scrolledAway");
    QTest::addColumn<QString>("expected");
    QTest::newRow("answer in view") << 3 << false << u"de_DE:Wort1"_s;
    // The menu then opens at the list's foot, over other lines.
    QTest::newRow("question out of view") << 2 << true << u"en_US:word1"_s;
}

void TestSpeech::speaksCurrentRowFromTheKeyboard()
{
    QFETCH(int, row);
    QFETCH(bool, scrolledAway);
    QFETCH(QString, expected);
    QByteArray lines;
    // 200 pairs make 400 lines, enough for row 2 to leave the view when the list is scrolled to
    // its end.
    for (int pair = 0; pair < 200; ++pair)
        lines += "word" + QByteArray::number(pair) + "\nWort" + QByteArray::number(pair) + '\n';
    openStarter(u"en-de"_s, lines);
    auto *list = m_window->control<QListView>(u"ListBox1");
    list->setFocus();
    // Set before scrolling, as making a row current scrolls it into view.
    list->setCurrentIndex(list->model()->index(row, 0));
    if (scrolledAway)
        list->scrollToBottom();
    // Makes sure that the row is in view or out of it as the case needs; otherwise the second case
    // could pass without testing anything.
    QCOMPARE(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())),
             !scrolledAway);
    // Shift+F10 opens the menu from the keyboard. The line to speak must come from the current
    // row, not from the place where the menu opens.
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(m_window->ui().popups.size(), 1);
    QVERIFY(speakAction()->isEnabled());
    speakAction()->trigger();
    QTRY_COMPARE(spoken(), QStringList { expected });
}

void TestSpeech::speaksListRow_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    QTest::newRow("question") << false << 0 << u"en_US:dog"_s;
    QTest::newRow("answer") << false << 1 << u"de_DE:Hund"_s;
    QTest::newRow("second answer") << false << 3 << u"de_DE:Katze"_s;
    // Inverse swaps the lines of each pair and their languages with them: row 0 becomes "Hund",
    // still spoken in German.
    QTest::newRow("question after Inverse") << true << 0 << u"de_DE:Hund"_s;
    QTest::newRow("answer after Inverse") << true << 1 << u"en_US:dog"_s;
}

void TestSpeech::speaksListRow()
{
    QFETCH(bool, inverse);
    QFETCH(int, row);
    QFETCH(QString, expected);
    openStarter();
    if (inverse)
        m_window->control<QToolButton>(u"SpeedButton7")->click();
    speakRow(row);
    QTRY_COMPARE(spoken(), QStringList { expected });
    // The list's menu ends with "Speak", after a separator.
    QCOMPARE(m_window->ui().popups.constLast().captions,
             (QStringList { u"Add pair"_s, QString(), u"Edit dictionary…"_s, u"New dictionary…"_s,
                            u"Save"_s, u"Save As…"_s, u"Print…"_s, u"Flashcards…"_s, QString(),
                            u"Speak"_s }));
}

void TestSpeech::speaksEachNewQuestionWhenAsked_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("option off") << false;
    QTest::newRow("option on") << true;
}

void TestSpeech::speaksEachNewQuestionWhenAsked()
{
    QFETCH(bool, option);
    openStarter();
    auto *each = m_window->control<QCheckBox>(u"speakEachQuestion");
    QVERIFY(each->isEnabled());
    QVERIFY(!each->isChecked());
    // Set before the test begins, so that its first question counts as a new one.
    each->setChecked(option);

    m_window->begin(1);
    const QString first = m_window->control<QLabel>(u"Panel2")->text();
    m_window->control<QPushButton>(u"Button1")->click(); // Next
    const QString second = m_window->control<QLabel>(u"Panel2")->text();
    // Going to the other kind of test draws a question too, which the option must also speak.
    m_window->begin(2);
    const QString third = m_window->control<QLabel>(u"Panel6")->text();
    // Spoken after anything asked before it: what comes first was asked for by the option.
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // With the option each of the three questions is spoken as it comes, the second and third
    // after a "stop", and F9 stops the third to say it again: seven entries. Without it, F9's
    // request is the only one.
    const QStringList expected = option
        ? QStringList { u"en_US:"_s + first, u"stop"_s, u"en_US:"_s + second, u"stop"_s,
                        u"en_US:"_s + third, u"stop"_s, u"en_US:"_s + third }
        : QStringList { u"en_US:"_s + third };
    QTRY_COMPARE(spoken(), expected);
}

void TestSpeech::newRequestStopsTheOld_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("first");

    // "slow" in the other case makes the engine take the request without ever reporting Speaking,
    // so a window that stops the engine only while it reports speaking would fail there.
    QTest::newRow("speaking") << pairs << u"en_US:dog"_s;
    // The engine has taken the first request but not yet begun it.
    QTest::newRow("not yet speaking") << "slow\nHund\ncat\nKatze\n"_ba << u"en_US:slow"_s;
}

void TestSpeech::newRequestStopsTheOld()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, first);
    openStarter(u"en-de"_s, lines);
    speakRow(0);
    // Waits until the engine has the first request, so that the second one really meets a request
    // under way.
    QTRY_COMPARE(spoken(), QStringList { first });
    // Row 3 is the second pair's answer, "Katze" in both cases, so the language changes along with
    // the text.
    speakRow(3);
    QTRY_COMPARE(spoken(), (QStringList { first, u"stop"_s, u"de_DE:Katze"_s }));
}

void TestSpeech::speaksRepeatedQuestion()
{
    openStarter();
    m_window->control<QCheckBox>(u"speakEachQuestion")->setChecked(true);
    m_window->begin(1);
    auto *panel = m_window->control<QLabel>(u"Panel2");
    auto *entry = m_window->control<QLineEdit>(u"Edit1");
    // The first question is the one answered wrongly below, and so the one that has to come back.
    const QString missed = panel->text();
    for (int step = 0; panel->text() != u"Start over!"_s; ++step) {
        // Ends the loop with a failure if the round is not over after four checks.
        QVERIFY(step < 4);
        const QString answer = panel->text() == u"dog"_s ? u"Hund"_s : u"Katze"_s;
        entry->selectAll();
        // Just the first entry is wrong; from then on each question gets its right answer until
        // the panel says that the round is over.
        QTest::keyClicks(entry, step == 0 ? u"wrong"_s : answer);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // The answer just checked, the only one spoken: once it is, all before it is too.
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier);
    // The option speaks questions, in English, so a German entry at the end can only come from
    // Shift+F9.
    QTRY_VERIFY(!spoken().isEmpty() && spoken().constLast().startsWith(u"de_DE:"_s));
    // Cleared only now, as an earlier request that reached the engine later would land in the
    // emptied record.
    QMetaObject::invokeMethod(recorder(), "clear");
    QTest::keyClick(entry, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(panel->text(), missed);
    // The "stop" is for the answer spoken before: clearing empties the record, but the engine
    // still holds that request as open.
    QTRY_COMPARE(spoken(), (QStringList { u"stop"_s, u"en_US:"_s + missed }));
}

void TestSpeech::engineErrorGoesToStatusBar_data()
{
    QTest::addColumn<QVariant>("voices");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("byLanguageBox");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("stillSpeaks");

    // "fail" among the locales makes the engine fail in its constructor; as a text to speak, in
    // the first row, it makes a working engine report an error.
    const QVariant failing(QStringList { u"fail"_s });
    QTest::newRow("while speaking")
        << QVariant() << "fail\nHund\n"_ba << false << u"no sound device"_s << true;
    QTest::newRow("at creation, to speak")
        << failing << pairs << false << u"no speech server"_s << false;
    // Opening the language box needs the engine's locales, so it creates the engine although
    // nothing is to be spoken.
    QTest::newRow("at creation, to list the languages")
        << failing << pairs << true << u"no speech server"_s << false;
}

void TestSpeech::engineErrorGoesToStatusBar()
{
    QFETCH(QVariant, voices);
    QFETCH(QByteArray, lines);
    QFETCH(bool, byLanguageBox);
    QFETCH(QString, reason);
    QFETCH(bool, stillSpeaks);
    // After start(), which removes the property, and before the first need of an engine, whose
    // constructor reads it.
    qApp->setProperty("voiceLocales", voices);
    openStarter(u"en-de"_s, lines);
    if (byLanguageBox) {
        auto *box = m_window->control<QComboBox>(u"questionLanguage");
        box->showPopup();
        box->hidePopup();
    } else {
        speakRow(0);
    }
    QTRY_VERIFY(statusMessage().contains(reason));
    // The status bar is the one place for the reason: no error or message box may have been shown.
    QVERIFY(m_window->ui().errors.isEmpty());
    QVERIFY(m_window->ui().messages.isEmpty());
    // An engine that failed at creation is why nothing can be spoken, whatever the language.
    for (const char *name : { "speakQuestionButton2", "speakEachQuestion", "questionLanguage" }) {
        const QWidget *control = m_window->control(QLatin1String(name));
        // A failed request leaves the controls enabled, as the next may succeed. An engine that
        // could not start disables them, and their tool tips give the reason.
        QCOMPARE(control->isEnabled(), stillSpeaks);
        QCOMPARE(control->toolTip().contains(reason), !stillSpeaks);
    }
    // Opens the menu on the second line. With a failed engine the action is disabled, so
    // speakRow() leaves it alone and its state can be checked.
    speakRow(1);
    QCOMPARE(speakAction()->isEnabled(), stillSpeaks);
    QCOMPARE(speakAction()->toolTip().contains(reason), !stillSpeaks);
}

void TestSpeech::engineWaitsUntilNeeded()
{
    openStarter();
    m_window->begin(1);
    // Past the window's look-up of the installed engines.
    QTest::qWait(700);
    // Neither opening the window nor beginning a test may create an engine while the option is
    // off.
    QCOMPARE(enginesCreated(), 0);
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // The window goes on while the engine comes, and speaks when it has.
    QCOMPARE(spoken(), QStringList());
    QTRY_COMPARE(spoken().size(), 1);
    // The request that created the engine is the one it speaks, and no second engine was made for
    // it.
    QCOMPARE(enginesCreated(), 1);
}

void TestSpeech::slowEngineNeverBlocksTheWindow()
{
    // "wait" makes the engine's constructor sleep for a second, and en_US is then its one locale.
    qApp->setProperty("voiceLocales", QStringList { u"en_US"_s, u"wait"_s });
    openStarter();
    m_window->begin(1);
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // Asks for the languages while the engine is still starting, the second way in which the
    // window could be made to wait.
    questions->showPopup();
    questions->hidePopup();
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // The engine takes a second to start; the window does not wait for it.
    QVERIFY2(clock.elapsed() < 500, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    const QString question = m_window->control<QLabel>(u"Panel2")->text();
    // Both requests made during the start reach the engine in their order, the second stopping the
    // first, and neither is lost.
    QTRY_COMPARE(spoken(),
                 (QStringList { u"en_US:"_s + question, u"stop"_s, u"en_US:"_s + question }));
}

void TestSpeech::eachQuestionRemembered()
{
    openStarter();
    auto *each = m_window->control<QCheckBox>(u"speakEachQuestion");
    QVERIFY(!each->isChecked());
    // A new window writes no settings of its own, so what the second window finds comes from the
    // click below.
    QVERIFY(QDir(m_config->path()).isEmpty());
    // A click sends clicked() as a user's would, which setChecked() does not.
    each->click();
    // The first window is gone before the second opens, and start() is not called in between, so
    // both use the same settings folder.
    m_window.reset();
    openStarter();
    QVERIFY(m_window->control<QCheckBox>(u"speakEachQuestion")->isChecked());
}

// The macro needs only the class. The test defined below it runs as well, since it is declared
// among the slots.
QTEST_MAIN(TestSpeech)
// A study plan that asks the answers: the question is spoken in the answers' language and the
// answer checked in the questions'.
void TestSpeech::speaksTheOtherWayInItsLanguage()
{
    openStarter();
    // Set before Ctrl+T, as it is to run while the dialog is open.
    m_window->ui().duringDialog = [](QDialog *dialog) {
        dialog->findChild<QComboBox *>(u"directionBox"_s)->setCurrentIndex(1);
        dialog->accept();
    };
    QTest::keyClick(&m_window->form(), Qt::Key_T, Qt::ControlModifier);
    // Emptied so that a later dialog is not answered in the same way.
    m_window->ui().duringDialog = {};
    m_window->begin(1);
    const QString question = m_window->control<QLabel>(u"Panel2"_s)->text();
    // The panel must show a German word now: the direction chosen asks what were the answers.
    QVERIFY2(question == u"Hund" || question == u"Katze", qPrintable(question));
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    QTRY_COMPARE(spoken(), QStringList { u"de_DE:"_s + question });
    // Nothing typed is enough for a check; the English side then becomes the answer that Shift+F9
    // speaks.
    QTest::keyClick(m_window->control<QLineEdit>(u"Edit1"), Qt::Key_Return);
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier);
    const QString answer = u"en_US:"_s + (question == u"Hund" ? u"dog"_s : u"cat"_s);
    // Looks for the entry anywhere in the record, since a "stop" of the question comes before it.
    QTRY_VERIFY2(spoken().contains(answer), qPrintable(spoken().join(u" | ")));
    // The question must still stand first, so nothing was spoken before F9.
    QCOMPARE(spoken().constFirst(), u"de_DE:"_s + question);
}

#include "tst_speech.moc"
