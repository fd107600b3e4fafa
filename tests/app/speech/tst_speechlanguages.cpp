// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The languages the window speaks each side in: chosen by the user, taken from a file, guessed,
// found among the engine's voices, and remembered for the file.
class TestSpeechLanguages : public QObject, private SpeechFixture
{
    Q_OBJECT

private slots:
    // QtTest calls the slots named init and cleanup around each test function and, for a
    // data-driven one, around each of its rows, so every row below begins from a fresh start() and
    // ends with finish().
    void init() { start(); }
    void cleanup() { finish(); }

    void userChoosesLanguage();
    void loadTakesTheNewFilesLanguages_data();
    void loadTakesTheNewFilesLanguages();
    void newDictionaryGuessesItsLanguages();
    void noVoiceForALanguage();
    void speaksInTheLanguagesMainCountry_data();
    void speaksInTheLanguagesMainCountry();
    void languagesReadInTheUsersLanguage();
    void languagesRememberedForTheFile_data();
    void languagesRememberedForTheFile();
};

// Follows one box from knowing no language to speaking in a chosen one. Nothing can be spoken
// until the choice is made, and Inverse must then carry the choice to the other side.
void TestSpeechLanguages::userChoosesLanguage()
{
    // Latin letters alone tell no language: the user chooses.
    openStarter(u"words"_s);
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    // The boxes keep a QLocale::Language as the data of each entry, compared here as an int;
    // AnyLanguage stands for a side whose language is not known.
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
    // Checked straight after showPopup, before the event loop runs again: the one entry is the
    // AnyLanguage one. A wait placed above this line would let the engine's languages in and break
    // the count.
    QCOMPARE(questions->count(), 1);
    QTRY_VERIFY(questions->findData(int(QLocale::French)) >= 0);
    // Looked up only once the languages have arrived, as findData gives -1 for a missing entry.
    // Japanese shows the other case: a language without a voice is not offered.
    const int french = questions->findData(int(QLocale::French));
    QCOMPARE(questions->findData(int(QLocale::Japanese)), -1);
    QVERIFY(questions->view()->isVisible());
    QCOMPARE(questions->count(), 6);
    // The open list must have grown with its entries: with rows of 20 px, six of them need a view
    // at least 120 px high, where the single row it opened with needed 20.
    const int row = questions->view()->sizeHintForRow(0);
    QVERIFY2(questions->view()->height() >= 6 * row,
             qPrintable(u"%1 px for rows of %2 px"_s.arg(questions->view()->height()).arg(row)));
    questions->hidePopup();
    questions->setCurrentIndex(french);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test sends it itself. Both steps are needed: the first changes what the box shows, the
    // second tells the window that the user chose.
    emit questions->activated(french);
    QVERIFY(m_window->control<QToolButton>(u"speakQuestionButton2")->isEnabled());
    speakRow(0);
    // Each entry of spoken() is the voice's locale, a colon and the text. Speech comes through the
    // event loop, hence the retrying comparison.
    QTRY_COMPARE(spoken(), QStringList { u"fr_FR:dog"_s });

    // Inverse trades the two choices.
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    QCOMPARE(answers->currentData().toInt(), int(QLocale::French));
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
}

// Each row writes a file, loads it over an English and German starter, and names the language
// expected in each box. The list alternates questions and answers, so row 0 speaks the first
// question and row 1 its answer; the columns question and answer hold QLocale::Language values as
// ints.
void TestSpeechLanguages::loadTakesTheNewFilesLanguages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("said");

    // Wraps the two fragments in a KVTML document. The ids tie them together: identifier 0
    // describes translation 0, the question, and identifier 1 describes translation 1, the answer.
    const auto kvtml = [](const QByteArray &identifiers, const QByteArray &entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
            + identifiers + "</identifiers><entries>" + entries + "</entries></kvtml>\n";
    };
    // Shared by both KVTML rows. Its words are in Latin letters, which tell no language by
    // themselves, so the English and French expected there must come from the identifiers.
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
    // The literal is broken in the middle of the word on purpose: a hex escape takes in every hex
    // digit that follows, so the "a" of "ais" would otherwise become part of the escape before it.
    QTest::newRow("KVTML names, one in its own language")
        << u"mine/words.kvtml"_s
        << kvtml("<identifier id=\"0\"><name>English</name></identifier>"
                 "<identifier id=\"1\"><name>fran\xC3\xA7"
                 "ais</name></identifier>",
                 entry)
        << int(QLocale::English) << int(QLocale::French) << 0 << u"en_US:dog"_s;
    // The counterpart of the first row, with the telling script on the question side: the Greek
    // word sets the questions' language and is spoken from row 0, while "dog" leaves the answers
    // at AnyLanguage.
    QTest::newRow("tab-separated, Greek questions")
        << u"mine/words.tsv"_s << "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCE\xBF\xCF\x82\tdog\n"_ba
        << int(QLocale::Greek) << int(QLocale::AnyLanguage) << 0
        << u"el_GR:\u03C3\u03BA\u03CD\u03BB\u03BF\u03C2"_s;
}

void TestSpeechLanguages::loadTakesTheNewFilesLanguages()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(int, row);
    QFETCH(QString, said);
    // Set before the window opens, and it must hold a voice for every language a row expects to
    // hear; without ru_RU or el_GR the rows in those scripts would have nothing to speak with.
    qApp->setProperty("voiceLocales",
                      QStringList { u"en_US"_s, u"de_DE"_s, u"fr_FR"_s, u"ru_RU"_s, u"el_GR"_s });
    openStarter();
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    // The starting point makes a load that changes nothing show up: each row expects at least one
    // side to differ from English and German. The KVTML rows keep English questions, for instance,
    // but need French in place of German.
    QCOMPARE(questions->currentData().toInt(), int(QLocale::English));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::German));

    // The folder "mine" names no languages, unlike the starters' "en-de", so what the boxes show
    // next has to come from the file's own contents.
    load(m_window->folder().writeFile(file, bytes));
    QVERIFY(m_window->ui().errors.isEmpty());
    QCOMPARE(questions->currentData().toInt(), question);
    QCOMPARE(answers->currentData().toInt(), answer);
    speakRow(row);
    QTRY_COMPARE(spoken(), QStringList { said });
}

// Compares the editor's two uses: changing a pair of the loaded dictionary leaves the languages
// alone, even where the user's choice differs from the file's, while a new dictionary drops them
// and guesses again.
void TestSpeechLanguages::newDictionaryGuessesItsLanguages()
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
    // Set before the key is pressed, because the dialog opens and closes while the key press is
    // being handled. A QVERIFY that fails in here leaves the lambda, not the test function, but
    // the failure is still recorded.
    m_window->ui().duringDialog = [](QDialog *editor) {
        auto *table = editor->findChild<QTableView *>(u"pairTable"_s);
        QVERIFY(table);
        QVERIFY(table->model()->setData(table->model()->index(0, 1), u"chien"_s));
    };
    QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_window->ui().popups.size(), 0);
    // The editor keeps a pair in one row of two columns, the list in two rows: the cell at row 0,
    // column 1 of the table is row 1 of the list.
    QCOMPARE(m_window->form().findChild<QListView *>(u"ListBox1"_s)->model()->index(1, 0).data(),
             QVariant(u"chien"_s));
    QCOMPARE(questions->currentData().toInt(), int(QLocale::French));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::German));

    // A new dictionary's are guessed from its letters.
    m_window->ui().unsavedAnswers.append(UnsavedAnswer::Discard);
    // Replaces the hook of the first dialog. The edit above is still unsaved, so the Discard
    // answer has to be queued before Ctrl+N asks about it.
    m_window->ui().duringDialog = [](QDialog *editor) {
        auto *table = editor->findChild<QTableView *>(u"pairTable"_s);
        QVERIFY(table);
        QVERIFY(table->model()->setData(table->model()->index(0, 0), u"dog"_s));
        QVERIFY(table->model()->setData(table->model()->index(0, 1),
                                        u"\u0441\u043E\u0431\u0430\u043A\u0430"_s));
    };
    QTest::keyClick(&m_window->form(), Qt::Key_N, Qt::ControlModifier);
    // The French chosen earlier must not carry over: "dog" in Latin letters gives AnyLanguage, and
    // the Cyrillic answer gives Russian.
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
    QCOMPARE(answers->currentData().toInt(), int(QLocale::Russian));
}

// The starter's questions are English and its answers German, but the only voice is English. The
// missing one is reported in the status line or in the tooltips of disabled controls, depending on
// whether the voices are known yet, and no message box may appear.
void TestSpeechLanguages::noVoiceForALanguage()
{
    qApp->setProperty("voiceLocales", QStringList { u"en_GB"_s });
    openStarter();
    // Asked before the voices are known: the engine, once it has come, has none for German.
    speakRow(1);
    QTRY_VERIFY(statusMessage().contains(u"German"_s));
    speakRow(0);
    QTRY_COMPARE(spoken(), QStringList { u"en_GB:dog"_s });
    // The same request as at the start, but the voices are known by now, so the action is disabled
    // and its tooltip says why.
    speakRow(1);
    QVERIFY(!speakAction()->isEnabled());
    QVERIFY(speakAction()->toolTip().contains(u"German"_s));
    // The test engine is not speech-dispatcher's, which brings the most voices.
    QVERIFY(speakAction()->toolTip().contains(u"qt6-speech-speechd-plugin"_s));
    QVERIFY(speakAction()->toolTip().contains(u"speech-dispatcher-espeak-ng"_s));
    QTest::keyClick(&m_window->form(), Qt::Key_F9, Qt::ShiftModifier); // nothing checked yet
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    // Inverse has moved German to the question side, so the questions' own button must now be
    // disabled for the same reason.
    auto *button = m_window->control<QToolButton>(u"speakQuestionButton2");
    QVERIFY(!button->isEnabled());
    QVERIFY(button->toolTip().contains(u"German"_s));
    // Still the one entry from before: neither the disabled action, nor Shift+F9, nor the swap has
    // spoken anything.
    QCOMPARE(spoken(), QStringList { u"en_GB:dog"_s });
    QVERIFY(m_window->ui().errors.isEmpty());
    QVERIFY(m_window->ui().messages.isEmpty());
}

// The first two rows list another country's voice ahead of the expected one, so taking the first
// match would fail: en_GB comes before en_US, pt_PT before pt_BR. The last row has no de_DE, and
// de_AT must serve instead of silence.
void TestSpeechLanguages::speaksInTheLanguagesMainCountry_data()
{
    QTest::addColumn<QStringList>("voices"); // in the engine's order
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("English, Britain listed first")
        << QStringList { u"en_GB"_s, u"en_US"_s, u"de_DE"_s } << u"en-de"_s << 0 << u"en_US:dog"_s;
    QTest::newRow("Portuguese, Portugal listed first")
        << QStringList { u"pt_PT"_s, u"pt_BR"_s, u"de_DE"_s } << u"pt-de"_s << 0 << u"pt_BR:dog"_s;
    QTest::newRow("German, only Austria")
        << QStringList { u"en_US"_s, u"de_AT"_s } << u"en-de"_s << 1 << u"de_AT:Hund"_s;
}

void TestSpeechLanguages::speaksInTheLanguagesMainCountry()
{
    QFETCH(QStringList, voices);
    QFETCH(QString, folder);
    QFETCH(int, row);
    QFETCH(QString, spoken);

    qApp->setProperty("voiceLocales", voices);
    openStarter(folder);
    speakRow(row);
    // QFETCH has declared a local variable called spoken, which hides the fixture's method of that
    // name; hence the qualified call.
    QTRY_COMPARE(SpeechFixture::spoken(), QStringList { spoken });
    QVERIFY(m_window->ui().errors.isEmpty());
}

void TestSpeechLanguages::languagesReadInTheUsersLanguage()
{
    // The expected names are English, so the default locale is fixed here, before the window
    // opens. It belongs to the whole process, and the last line sets it to C for the tests that
    // follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Deliberately in no alphabetical order, so that the sorted list checked below cannot simply
    // be the engine's order.
    qApp->setProperty(
        "voiceLocales",
        QStringList { u"ru_RU"_s, u"C"_s, u"de_DE"_s, u"en_US"_s, u"fr_FR"_s, u"el_GR"_s });
    openStarter();
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    questions->showPopup();
    QTRY_VERIFY(questions->findData(int(QLocale::Russian)) >= 0);
    questions->hidePopup();
    QStringList names;
    QStringList toolTips;
    for (int i = 0; i < questions->count(); ++i) {
        names.append(questions->itemText(i));
        toolTips.append(questions->itemData(i, Qt::ToolTipRole).toString());
    }
    // Sorted by the name the user reads, which the narrow box shows alone, and no "C"; the
    // language's own name beside it in the tooltip.
    QCOMPARE(names,
             (QStringList { u"English"_s, u"French"_s, u"German"_s, u"Greek"_s, u"Russian"_s }));
    // English shows its name once, because the user's word for it and its own are the same; the
    // others join both with a dash.
    QCOMPARE(toolTips,
             (QStringList { u"English"_s, u"French — français"_s, u"German — Deutsch"_s,
                            u"Greek — Ελληνικά"_s, u"Russian — русский"_s }));
    QLocale::setDefault(QLocale::c());
}

void TestSpeechLanguages::languagesRememberedForTheFile_data()
{
    QTest::addColumn<bool>("inverted");
    QTest::newRow("as the file reads") << false;
    QTest::newRow("chosen after Inverse") << true;
}

// Plays two starts of the program around one file: French is chosen in the first, another file is
// loaded, the window is destroyed, and the second must find French again. The inverted row does
// the same with the sides swapped at the time of the choice.
void TestSpeechLanguages::languagesRememberedForTheFile()
{
    QFETCH(bool, inverted);
    qApp->setProperty("voiceLocales", QStringList { u"en_US"_s, u"de_DE"_s, u"fr_FR"_s });
    m_window = std::make_unique<ActiveWindow>(pairs, 7);
    m_window->form().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    // A file whose languages nothing tells, which outlives the window's working folder.
    const QTemporaryDir files;
    const QString file = files.filePath(u"words.dct"_s);
    {
        // The inner block closes the file, which writes out its buffer, before load reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pairs);
    }
    load(file);
    auto *questions = m_window->control<QComboBox>(u"questionLanguage");
    auto *answers = m_window->control<QComboBox>(u"answerLanguage");
    QCOMPARE(questions->currentData().toInt(), int(QLocale::AnyLanguage));
    if (inverted)
        m_window->control<QToolButton>(u"SpeedButton7")->click();
    // Asked to speak, it says the language is not known; choosing one answers that.
    const QString status = statusMessage();
    m_window->begin(1);
    QTest::keyClick(&m_window->form(), Qt::Key_F9);
    // The request to speak must put some other message in the status line; its wording is left
    // open. Choosing French below has to bring the saved text back at once, as that comparison
    // does not wait.
    QTRY_VERIFY(statusMessage() != status);
    questions->showPopup();
    QTRY_VERIFY(questions->findData(int(QLocale::French)) >= 0);
    questions->hidePopup();
    const int french = questions->findData(int(QLocale::French));
    questions->setCurrentIndex(french);
    emit questions->activated(french);
    QCOMPARE(statusMessage(), status);

    // Another file, then this one again, in a new start.
    load(m_window->folder().writeFile(u"Res/en-de/other.dct"_s, pairs));
    // The other file shows its own English, so the choice belongs to the first file, and the
    // French found later cannot be a leftover in the box.
    QCOMPARE(questions->currentData().toInt(), int(QLocale::English));
    // Destroyed before its successor is built: assigning the new window directly would construct
    // it while the old one was still alive, which is not what a new start looks like.
    m_window.reset();
    m_window = std::make_unique<ActiveWindow>(pairs, 7);
    m_window->form().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    load(file);
    // The earlier pointers died with the first window, so both boxes are looked up again.
    questions = m_window->control<QComboBox>(u"questionLanguage");
    answers = m_window->control<QComboBox>(u"answerLanguage");
    // French was chosen for the side shown as questions, which Inverse had made the answers.
    QTRY_COMPARE((inverted ? answers : questions)->currentData().toInt(), int(QLocale::French));
    // The new window is not inverted. In the inverted row French therefore appears under the
    // answers and the questions stay at AnyLanguage; otherwise it is the other way round. The side
    // nobody chose must not gain a language.
    QCOMPARE((inverted ? questions : answers)->currentData().toInt(), int(QLocale::AnyLanguage));
}

QTEST_MAIN(TestSpeechLanguages)
#include "tst_speechlanguages.moc"
