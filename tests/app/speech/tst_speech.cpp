// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPluginLoader>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QByteArray pairs = "dog\nHund\ncat\nKatze\n"_ba;

// The test engine's plugin: the instance that Qt's speech loaded through QT_PLUGIN_PATH, as a
// library is loaded once.
QObject *recorder()
{
    static QPluginLoader loader(QStringLiteral(RECORDING_PLUGIN));
    return loader.instance();
}

// What the test engines were asked to do, oldest first.
QStringList spoken()
{
    QStringList entries;
    QMetaObject::invokeMethod(recorder(), "entries", Q_RETURN_ARG(QStringList, entries));
    return entries;
}

int enginesCreated()
{
    int engines = -1;
    QMetaObject::invokeMethod(recorder(), "enginesCreated", Q_RETURN_ARG(int, engines));
    return engines;
}

} // namespace

// The window's speech through an engine that records what it is given (QT_PLUGIN_PATH).
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
    void userChoosesLanguage();
    void loadTakesTheNewFilesLanguages_data();
    void loadTakesTheNewFilesLanguages();
    void newDictionaryGuessesItsLanguages();
    void speaksRepeatedQuestion();
    void noVoiceForALanguage();
    void engineErrorGoesToStatusBar_data();
    void engineErrorGoesToStatusBar();
    void engineWaitsUntilNeeded();
    void slowEngineNeverBlocksTheWindow();

private:
    // The window on the pairs, loaded from a starter list's folder: English, then German.
    void openStarter(const QString &folder = u"en-de"_s, const QByteArray &lines = pairs);
    void load(const QString &path);
    void speakRow(int row);
    QAction *speakAction() const;
    QString statusMessage() const;

    std::unique_ptr<ActiveWindow> m_window;
};

void TestSpeech::init()
{
    QVERIFY(recorder());
    QMetaObject::invokeMethod(recorder(), "clear");
    qApp->setProperty("voiceLocales", QVariant());
}

void TestSpeech::cleanup()
{
    m_window.reset();
}

void TestSpeech::openStarter(const QString &folder, const QByteArray &lines)
{
    m_window = std::make_unique<ActiveWindow>(pairs, 7);
    m_window->form().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    load(m_window->folder().writeFile(u"Res/%1/words.dct"_s.arg(folder), lines));
}

void TestSpeech::load(const QString &path)
{
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
}

QAction *TestSpeech::speakAction() const
{
    return m_window->form().findChild<QAction *>(u"speakAction"_s);
}

QString TestSpeech::statusMessage() const
{
    return m_window->control<QStatusBar>(u"StatusBar1")->currentMessage();
}

void TestSpeech::speakRow(int row)
{
    auto *list = m_window->control<QListView>(u"ListBox1");
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    emit list->customContextMenuRequested(at);
    QVERIFY(speakAction()->isVisible());
    if (speakAction()->isEnabled())
        speakAction()->trigger();
}

void TestSpeech::speaksQuestion_data()
{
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
    QCOMPARE(spoken(), QStringList());

    m_window->begin(page);
    const QString question = m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6")->text();
    QVERIFY(question == u"dog" || question == u"cat");
    auto *speaker = m_window->control<QToolButton>(button);
    QVERIFY(speaker->isVisible());
    QVERIFY(speaker->isEnabled());
    if (byKey)
        QTest::keyClick(&m_window->form(), Qt::Key_F9);
    else
        speaker->click();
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
    QCOMPARE(spoken(), QStringList());

    m_window->begin(page);
    const QString question = m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6")->text();
    const QString answer = question == u"dog" ? u"Hund"_s : u"Katze"_s;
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
    const QString first = between == u"Inverse" ? u"de_DE:Hund"_s : u"en_US:sun"_s;
    QTRY_COMPARE(spoken(), QStringList { first });
}

void TestSpeech::speaksCurrentRowFromTheKeyboard_data()
{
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
    for (int pair = 0; pair < 200; ++pair)
        lines += "word" + QByteArray::number(pair) + "\nWort" + QByteArray::number(pair) + '\n';
    openStarter(u"en-de"_s, lines);
    auto *list = m_window->control<QListView>(u"ListBox1");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(row, 0));
    if (scrolledAway)
        list->scrollToBottom();
    QCOMPARE(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())),
             !scrolledAway);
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
                            QString(), u"Speak"_s }));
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
    each->setChecked(option);

    m_window->begin(1);
    const QString first = m_window->control<QLabel>(u"Panel2")->text();
    m_window->control<QPushButton>(u"Button1")->click(); // Next
    const QString second = m_window->control<QLabel>(u"Panel2")->text();
    m_window->begin(2);
    const QString third = m_window->control<QLabel>(u"Panel6")->text();
    // Spoken after anything asked before it: what comes first was asked for by the option.
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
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
    QTRY_COMPARE(spoken(), QStringList { first });
    speakRow(3);
    QTRY_COMPARE(spoken(), (QStringList { first, u"stop"_s, u"de_DE:Katze"_s }));
}

void TestSpeech::userChoosesLanguage()
{
    // Latin letters alone tell no language: the user chooses.
    openStarter(u"words"_s);
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
    QVERIFY(!m_window->control<QToolButton>(u"speakQuestionButton2")->isEnabled());
    QVERIFY(
        m_window->control<QToolButton>(u"speakQuestionButton2")->toolTip().contains(u"Options"_s));
    speakRow(0);
    QVERIFY(!speakAction()->isEnabled());
    QCOMPARE(spoken(), QStringList());

    // Opening the list asks for the engine, without waiting for it: the languages come later
    // into the open list, which grows to show them.
    questions->showPopup();
    QCOMPARE(questions->count(), 1);
    QTRY_VERIFY(questions->findData(int(QLocale::French)) >= 0);
    const int french = questions->findData(int(QLocale::French));
    QCOMPARE(questions->findData(int(QLocale::Japanese)), -1);
    QVERIFY(questions->view()->isVisible());
    QCOMPARE(questions->count(), 6);
    const int row = questions->view()->sizeHintForRow(0);
    QVERIFY2(questions->view()->height() >= 6 * row,
             qPrintable(u"%1 px for rows of %2 px"_s.arg(questions->view()->height()).arg(row)));
    questions->hidePopup();
    questions->setCurrentIndex(french);
    emit questions->activated(french);
    QVERIFY(m_window->control<QToolButton>(u"speakQuestionButton2")->isEnabled());
    speakRow(0);
    QTRY_COMPARE(spoken(), QStringList { u"fr_FR:dog"_s });

    // Inverse trades the two choices.
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    QCOMPARE(answers->currentData().toInt(), int(QLocale::French));
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
}

void TestSpeech::loadTakesTheNewFilesLanguages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("said");

    const auto kvtml = [](const QByteArray &identifiers, const QByteArray &entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
            + identifiers + "</identifiers><entries>" + entries + "</entries></kvtml>\n";
    };
    const QByteArray entry = "<entry id=\"0\"><translation id=\"0\"><text>dog</text></translation>"
                             "<translation id=\"1\"><text>chien</text></translation></entry>";
    // The questions' Latin letters are left to the user; the answers' script tells.
    QTest::newRow("guessed from the letters")
        << u"mine/words.dct"_s << "dog\n\xD1\x81\xD0\xBE\xD0\xB1\xD0\xB0\xD0\xBA\xD0\xB0\n"_ba
        << int(QLocale::AnyLanguage) << int(QLocale::Russian) << 1
        << u"ru_RU:\u0441\u043E\u0431\u0430\u043A\u0430"_s;
    QTest::newRow("KVTML locales")
        << u"mine/words.kvtml"_s
        << kvtml("<identifier id=\"0\"><name>A</name><locale>en</locale></identifier>"
                 "<identifier id=\"1\"><name>B</name><locale>fr</locale></identifier>",
                 entry)
        << int(QLocale::English) << int(QLocale::French) << 1 << u"fr_FR:chien"_s;
    QTest::newRow("KVTML names, one in its own language")
        << u"mine/words.kvtml"_s
        << kvtml("<identifier id=\"0\"><name>English</name></identifier>"
                 "<identifier id=\"1\"><name>fran\xC3\xA7"
                 "ais</name></identifier>",
                 entry)
        << int(QLocale::English) << int(QLocale::French) << 0 << u"en_US:dog"_s;
    QTest::newRow("tab-separated, Greek questions")
        << u"mine/words.tsv"_s << "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCE\xBF\xCF\x82\tdog\n"_ba
        << int(QLocale::Greek) << int(QLocale::AnyLanguage) << 0
        << u"el_GR:\u03C3\u03BA\u03CD\u03BB\u03BF\u03C2"_s;
}

void TestSpeech::loadTakesTheNewFilesLanguages()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(int, row);
    QFETCH(QString, said);
    qApp->setProperty("voiceLocales",
                      QStringList { u"en_US"_s, u"de_DE"_s, u"fr_FR"_s, u"ru_RU"_s, u"el_GR"_s });
    openStarter();
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    QCOMPARE(questions->currentData().toInt(), int(QLocale::English));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::German));

    load(m_window->folder().writeFile(file, bytes));
    QVERIFY(m_window->ui().errors.isEmpty());
    QCOMPARE(questions->currentData().toInt(), question);
    QCOMPARE(answers->currentData().toInt(), answer);
    speakRow(row);
    QTRY_COMPARE(spoken(), QStringList { said });
}

void TestSpeech::newDictionaryGuessesItsLanguages()
{
    openStarter();
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    // Edited pairs keep the languages the user chose for them.
    questions->showPopup();
    QTRY_VERIFY(questions->findData(int(QLocale::French)) >= 0);
    questions->hidePopup();
    const int french = questions->findData(int(QLocale::French));
    questions->setCurrentIndex(french);
    emit questions->activated(french);
    m_window->ui().duringDialog = [](QDialog *editor) {
        auto *table = editor->findChild<QTableView *>(u"pairTable"_s);
        QVERIFY(table);
        QVERIFY(table->model()->setData(table->model()->index(0, 1), u"chien"_s));
    };
    QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_window->ui().popups.size(), 0);
    QCOMPARE(m_window->form().findChild<QListView *>(u"ListBox1"_s)->model()->index(1, 0).data(),
             QVariant(u"chien"_s));
    QCOMPARE(questions->currentData().toInt(), int(QLocale::French));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::German));

    // A new dictionary's are guessed from its letters.
    m_window->ui().unsavedAnswers.append(UnsavedAnswer::Discard);
    m_window->ui().duringDialog = [](QDialog *editor) {
        auto *table = editor->findChild<QTableView *>(u"pairTable"_s);
        QVERIFY(table);
        QVERIFY(table->model()->setData(table->model()->index(0, 0), u"dog"_s));
        QVERIFY(table->model()->setData(table->model()->index(0, 1),
                                        u"\u0441\u043E\u0431\u0430\u043A\u0430"_s));
    };
    QTest::keyClick(&m_window->form(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::Russian));
}

void TestSpeech::speaksRepeatedQuestion()
{
    openStarter();
    m_window->control<QCheckBox>(u"speakEachQuestion")->setChecked(true);
    m_window->begin(1);
    auto *panel = m_window->control<QLabel>(u"Panel2");
    auto *entry = m_window->control<QLineEdit>(u"Edit1");
    const QString missed = panel->text();
    for (int step = 0; panel->text() != u"Start over!"_s; ++step) {
        QVERIFY(step < 4);
        const QString answer = panel->text() == u"dog"_s ? u"Hund"_s : u"Katze"_s;
        entry->selectAll();
        QTest::keyClicks(entry, step == 0 ? u"wrong"_s : answer);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // The answer just checked, the only one spoken: once it is, all before it is too.
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier);
    QTRY_VERIFY(!spoken().isEmpty() && spoken().constLast().startsWith(u"de_DE:"_s));
    QMetaObject::invokeMethod(recorder(), "clear");
    QTest::keyClick(entry, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(panel->text(), missed);
    QTRY_COMPARE(spoken(), (QStringList { u"stop"_s, u"en_US:"_s + missed }));
}

void TestSpeech::noVoiceForALanguage()
{
    qApp->setProperty("voiceLocales", QStringList { u"en_GB"_s });
    openStarter();
    // Asked before the voices are known: the engine, once it has come, has none for German.
    speakRow(1);
    QTRY_VERIFY(statusMessage().contains(u"German"_s));
    speakRow(0);
    QTRY_COMPARE(spoken(), QStringList { u"en_GB:dog"_s });
    speakRow(1);
    QVERIFY(!speakAction()->isEnabled());
    QVERIFY(speakAction()->toolTip().contains(u"German"_s));
    // The test engine is not speech-dispatcher's, which brings the most voices.
    QVERIFY(speakAction()->toolTip().contains(u"qt6-speech-speechd-plugin"_s));
    QVERIFY(speakAction()->toolTip().contains(u"speech-dispatcher-espeak-ng"_s));
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier); // nothing checked yet
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    auto *button = m_window->control<QToolButton>(u"speakQuestionButton2");
    QVERIFY(!button->isEnabled());
    QVERIFY(button->toolTip().contains(u"German"_s));
    QCOMPARE(spoken(), QStringList { u"en_GB:dog"_s });
    QVERIFY(m_window->ui().errors.isEmpty());
    QVERIFY(m_window->ui().messages.isEmpty());
}

void TestSpeech::engineErrorGoesToStatusBar_data()
{
    QTest::addColumn<QVariant>("voices");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("byLanguageBox");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("stillSpeaks");

    const QVariant failing(QStringList { u"fail"_s });
    QTest::newRow("while speaking")
        << QVariant() << "fail\nHund\n"_ba << false << u"no sound device"_s << true;
    QTest::newRow("at creation, to speak")
        << failing << pairs << false << u"no speech server"_s << false;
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
    QVERIFY(m_window->ui().errors.isEmpty());
    QVERIFY(m_window->ui().messages.isEmpty());
    // An engine that failed at creation is why nothing can be spoken, whatever the language.
    for (const char *name : { "speakQuestionButton2", "speakEachQuestion", "questionLanguage" }) {
        const QWidget *control = m_window->control(QLatin1String(name));
        QCOMPARE(control->isEnabled(), stillSpeaks);
        QCOMPARE(control->toolTip().contains(reason), !stillSpeaks);
    }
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
    QCOMPARE(enginesCreated(), 0);
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // The window goes on while the engine comes, and speaks when it has.
    QCOMPARE(spoken(), QStringList());
    QTRY_COMPARE(spoken().size(), 1);
    QCOMPARE(enginesCreated(), 1);
}

void TestSpeech::slowEngineNeverBlocksTheWindow()
{
    qApp->setProperty("voiceLocales", QStringList { u"en_US"_s, u"wait"_s });
    openStarter();
    m_window->begin(1);
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    questions->showPopup();
    questions->hidePopup();
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // The engine takes a second to start; the window does not wait for it.
    QVERIFY2(clock.elapsed() < 500, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    const QString question = m_window->control<QLabel>(u"Panel2")->text();
    QTRY_COMPARE(spoken(),
                 (QStringList { u"en_US:"_s + question, u"stop"_s, u"en_US:"_s + question }));
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
