// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/platform/settingsstore.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The study plan from the window: the dialog shows the file's lessons and writes the choice
// back into the file at a save, both tests ask only the lessons in practice, in the direction
// chosen and at most the words the limits allow.
class TestStudyPlan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogWritesTheLessonsBack();
    void testsAskOnlyLessonsInPractice_data();
    void testsAskOnlyLessonsInPractice();
    void limitsEndTheTest_data();
    void limitsEndTheTest();
    void directionAsksTheAnswers();
    void lessonsAllOutAskEveryWord();
    void fileWithoutLessons();
    void editorShowsTheLessons();
    void sessionEndsWithItsSummary();

private:
    // Writes a .kvtml file with the five words and the given lessons, opens it through Button8 and
    // returns its path.
    QString loadLessons(const QByteArray &lessons);
    // Opens the dialog with Ctrl+T, lets change set it up and clicks OK (or not).
    void runDialog(const std::function<void(QDialog *)> &change, bool ok = true);
    // Runs a page's test (1: write, 2: multiple choice) to its end, answering right; the
    // questions asked, sorted.
    QStringList runTest(int page);
    QString status() const
    {
        return m_window->control<QStatusBar>(u"StatusBar1")->currentMessage();
    }

    std::unique_ptr<ActiveWindow> m_window;
    // Maps each word to its translation in both directions, so runTest() can answer whichever side
    // the chosen direction asks.
    QHash<QString, QString> m_answers;
};

namespace {

// dog, cat: Animals, in practice; bread: Food, out; milk: Drinks within Food, out, beside an
// empty Fruit; tea in no lesson.
const char *const words[][2] = { { "dog", "Hund" },
                                 { "cat", "Katze" },
                                 { "bread", "Brot" },
                                 { "milk", "Milch" },
                                 { "tea", "Tee" } };

// The exact spacing counts, since dialogWritesTheLessonsBack() compares whole files. Drinks and
// Fruit have no inpractice element, so a save that puts Drinks in practice must add one, while an
// untouched Fruit gains none.
const QByteArray lessonTree = "  <lessons>\n"
                              "    <container>\n"
                              "      <name>Animals</name>\n"
                              "      <inpractice>true</inpractice>\n"
                              "      <entry id=\"0\"/>\n"
                              "      <entry id=\"1\"/>\n"
                              "    </container>\n"
                              "    <container>\n"
                              "      <name>Food</name>\n"
                              "      <inpractice>false</inpractice>\n"
                              "      <container>\n"
                              "        <name>Drinks</name>\n"
                              "        <entry id=\"3\"/>\n"
                              "      </container>\n"
                              "      <container>\n"
                              "        <name>Fruit</name>\n"
                              "      </container>\n"
                              "      <entry id=\"2\"/>\n"
                              "    </container>\n"
                              "  </lessons>\n";

// Wraps the lessons in a complete file. The entry ids are indexes into words, so <entry id="3"/>
// in a lesson means milk. It makes both the file loaded and the file expected after a save, so the
// two can differ in the lessons alone.
QByteArray kvtml(const QByteArray &lessons)
{
    QByteArray entries;
    for (int id = 0; id < 5; ++id)
        entries += "    <entry id=\"" + QByteArray::number(id) + "\">\n      <translation id=\"0\">"
            + "<text>" + words[id][0] + "</text></translation>\n      <translation id=\"1\">"
            + "<text>" + words[id][1] + "</text></translation>\n    </entry>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n  <identifiers>\n    <identifier id=\"0\"/>\n"
           "    <identifier id=\"1\"/>\n  </identifiers>\n  <entries>\n"
        + entries + "  </entries>\n" + lessons + "</kvtml>\n";
}

// The dialog must hold a button box with an OK button; neither pointer is checked here.
QPushButton *okButton(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

} // namespace

void TestStudyPlan::init()
{
    // Each test starts from the defaults: no options remembered in this test's own folder.
    QFile::remove(SettingsStore::defaultPath());
    // Three pairs without lessons, given as alternating lines of question and answer. Tests that
    // don't call loadLessons() work on these.
    m_window = std::make_unique<ActiveWindow>("one\neins\ntwo\nzwei\nthree\ndrei\n"_ba, 5);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    m_answers.clear();
    // Both directions go in, as in "dog" to "Hund" and "Hund" to "dog". No word appears in both
    // dictionaries, so one table serves the file with lessons and the starting one.
    for (const auto &word : words) {
        m_answers.insert(QString::fromUtf8(word[0]), QString::fromUtf8(word[1]));
        m_answers.insert(QString::fromUtf8(word[1]), QString::fromUtf8(word[0]));
    }
    for (const auto &[question, answer] :
         { std::pair { "one", "eins" }, { "two", "zwei" }, { "three", "drei" } }) {
        m_answers.insert(QString::fromUtf8(question), QString::fromUtf8(answer));
        m_answers.insert(QString::fromUtf8(answer), QString::fromUtf8(question));
    }
}

void TestStudyPlan::cleanup()
{
    m_window.reset();
}

QString TestStudyPlan::loadLessons(const QByteArray &lessons)
{
    const QString path = m_window->folder().writeFile(u"words/lessons.kvtml"_s, kvtml(lessons));
    // The fake file dialog takes its reply from this queue, so the path has to be there before the
    // click.
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
    return path;
}

// The handler runs while the dialog is open, and control comes back here once it has closed. The
// flag proves that the dialog appeared at all; without it, every check inside change would be
// skipped unnoticed if Ctrl+T did nothing.
void TestStudyPlan::runDialog(const std::function<void(QDialog *)> &change, bool ok)
{
    bool ran = false;
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), u"studyPlanDialog"_s);
        ran = true;
        change(dialog);
        // A disabled OK is left alone, so a change that makes the choice invalid ends without
        // accepting the dialog. lessonsAllOutAskEveryWord() relies on this.
        if (ok && okButton(dialog)->isEnabled())
            okButton(dialog)->click();
    };
    QTest::keyClick(&m_window->form(), Qt::Key_T, Qt::ControlModifier);
    // The handler refers to locals of this call, so it must be removed before they go out of
    // scope; a later dialog would otherwise reach dead variables.
    m_window->ui().duringDialog = {};
    QVERIFY(ran);
}

QStringList TestStudyPlan::runTest(int page)
{
    m_window->begin(page);
    // Panel2 shows the question of the write test, Panel6 that of the multiple choice.
    auto *panel = m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6");
    QStringList asked;
    // The cap of 40 steps ends the loop when a test doesn't reach "Start over!"; the overlong list
    // then fails the caller's comparison instead of hanging the run.
    for (int step = 0; step < 40 && panel->text() != u"Start over!"_s; ++step) {
        const QString expected = m_answers.value(panel->text());
        // A question outside the table can't be answered. The text returned in place of the list
        // shows up in the caller's failure message.
        if (expected.isEmpty())
            return { u"unknown question "_s + panel->text() };
        // Noted before answering, because the answer changes the panel. A word asked twice is
        // listed twice, so the callers' comparisons also show that no word came up again.
        asked.append(panel->text());
        if (page == 1) {
            auto *entry = m_window->control<QLineEdit>(u"Edit1");
            // Selecting the old text first lets the typed answer replace it; otherwise the answer
            // would be added to what the entry still holds.
            entry->selectAll();
            QTest::keyClicks(entry, expected);
            QTest::keyClick(entry, Qt::Key_Return);
            continue;
        }
        // Finds the enabled button that carries the right answer. If there is none, nothing is
        // clicked and the same question is noted again until the cap is reached.
        for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
            auto *button = m_window->control<QPushButton>(QLatin1String(name));
            if (button->isEnabled() && button->text() == expected) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
    }
    // The order of the questions may vary, so sorting lets callers write the expected words
    // alphabetically.
    asked.sort();
    return asked;
}

void TestStudyPlan::dialogWritesTheLessonsBack()
{
    const QString path = loadLessons(lessonTree);
    // In the list's menu for a dictionary with lessons.
    QVERIFY(m_window->control<QMenu>(u"PopupMenu1")
                ->actions()
                .contains(m_window->control<QAction>(u"studyPlanAction")));
    runDialog([](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>(u"lessonTree"_s);
        QVERIFY(tree && tree->isEnabled());
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem *animals = tree->topLevelItem(0);
        QTreeWidgetItem *food = tree->topLevelItem(1);
        QCOMPARE(animals->text(0), u"Animals"_s);
        QCOMPARE(animals->checkState(0), Qt::Checked);
        // The second column counts words: dog and cat give 2.
        QCOMPARE(animals->text(1), u"2"_s);
        QCOMPARE(food->checkState(0), Qt::Unchecked);
        QCOMPARE(food->text(1), u"2"_s); // Drinks' milk included
        QCOMPARE(food->child(0)->text(0), u"Drinks"_s);
        // Nothing checked: OK is disabled.
        animals->setCheckState(0, Qt::Unchecked);
        QVERIFY(!okButton(dialog)->isEnabled());
        // The parent checks its children; one of them alone shows the parent partly checked.
        food->setCheckState(0, Qt::Checked);
        QCOMPARE(food->child(0)->checkState(0), Qt::Checked);
        QCOMPARE(food->child(1)->checkState(0), Qt::Checked);
        // Leaves Drinks as the one checked child of Food. When OK is clicked after this handler,
        // Animals is out, Food and Drinks are in and Fruit is as it was.
        food->child(1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(food->checkState(0), Qt::PartiallyChecked);
        QVERIFY(okButton(dialog)->isEnabled());
    });
    // The changed lessons belong to the file, so the status line marks it as unsaved. Options
    // alone leave no such mark, as limitsEndTheTest() checks.
    QVERIFY2(status().endsWith(u"(not saved)"_s), qPrintable(status()));
    // Saved in place, every other byte as it was.
    QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    // The expected file comes from three edits of the original. Each search text includes the
    // lesson's name because replace() changes every match; "<inpractice>false" on its own would
    // not say which lesson is meant.
    QByteArray expected = lessonTree;
    expected.replace("<name>Animals</name>\n      <inpractice>true",
                     "<name>Animals</name>\n      <inpractice>false");
    expected.replace("<name>Food</name>\n      <inpractice>false",
                     "<name>Food</name>\n      <inpractice>true");
    expected.replace("<name>Drinks</name>\n",
                     "<name>Drinks</name>\n        <inpractice>true</inpractice>\n");
    // Fruit was unchecked as it was read: left as it stands.
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), kvtml(expected));
    // The file's new choice decides what is asked: bread from Food and milk from Drinks come in,
    // dog and cat drop out, and tea, which no lesson holds, is asked as before.
    QCOMPARE(runTest(1), (QStringList { u"bread"_s, u"milk"_s, u"tea"_s }));
}

void TestStudyPlan::testsAskOnlyLessonsInPractice_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("write test") << 1;
    QTest::newRow("multiple choice") << 2;
}

void TestStudyPlan::testsAskOnlyLessonsInPractice()
{
    QFETCH(int, page);
    loadLessons(lessonTree);
    // Of the five words, bread and milk are out of practice. What remains is cat and dog from
    // Animals and tea, which belongs to no lesson. The file's 10 lines, two for each pair, stay in
    // the list all the same.
    QCOMPARE(runTest(page), (QStringList { u"cat"_s, u"dog"_s, u"tea"_s }));
    // The list still shows every line.
    QCOMPARE(m_window->control<QAbstractItemView>(u"ListBox1")->model()->rowCount(), 10);
}

void TestStudyPlan::limitsEndTheTest_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("newWords");
    QTest::addColumn<int>("asked");
    // The number of words in a second run straight after the first, when the words of the first
    // are no longer new.
    QTest::addColumn<int>("askedAgain");
    // Every word is new at first: M limits the test as N does. Once practised, a word is no
    // longer new: without N, START asks it again beside one new word.
    QTest::newRow("write, N 2") << 1 << 2 << 0 << 2 << 2;
    // Three words are open: cat, dog and tea. The first run takes 1 new word. The second takes
    // that word again, as N is 0 and sets no limit, and 1 new one beside it, which makes 2.
    QTest::newRow("write, M 1") << 1 << 0 << 1 << 1 << 2;
    // The smaller limit wins: M would let in all three words, but N stops each run after 1.
    QTest::newRow("choice, N 1, M 5") << 2 << 1 << 5 << 1 << 1;
}

void TestStudyPlan::limitsEndTheTest()
{
    QFETCH(int, page);
    QFETCH(int, size);
    QFETCH(int, newWords);
    QFETCH(int, asked);
    QFETCH(int, askedAgain);
    loadLessons(lessonTree);
    runDialog([&](QDialog *dialog) {
        dialog->findChild<QSpinBox *>(u"sessionSizeBox"_s)->setValue(size);
        dialog->findChild<QSpinBox *>(u"newWordsBox"_s)->setValue(newWords);
    });
    // Options only: the file is not marked.
    QVERIFY2(!status().endsWith(u"(not saved)"_s), qPrintable(status()));
    const QStringList questions = runTest(page);
    QCOMPARE(questions.size(), asked);
    // The random choice decides which words fill the limit, so the test checks that each one comes
    // from the lessons in practice and does not name them.
    for (const QString &question : questions)
        QVERIFY2((QStringList { u"cat"_s, u"dog"_s, u"tea"_s }).contains(question),
                 qPrintable(question));
    // Remembered: the settings hold them, and a second run asks as many.
    QCOMPARE(SettingsStore().value(u"studyPlan/sessionSize"_s, 0).toInt(), size);
    // The dialog isn't opened again before this run, so the limits must still be in force from the
    // first time.
    QCOMPARE(runTest(page).size(), askedAgain);
}

void TestStudyPlan::directionAsksTheAnswers()
{
    // The line dictionary of the start: the direction applies to any file, on top of Inverse.
    QVERIFY(!QFile::exists(SettingsStore::defaultPath()));
    runDialog([](QDialog *) {}); // OK without a change writes nothing
    QVERIFY(!QFile::exists(SettingsStore::defaultPath()));
    runDialog([](QDialog *dialog) {
        dialog->findChild<QComboBox *>(u"directionBox"_s)->setCurrentIndex(1);
    });
    // The file was missing until here, so it must be this change of direction that created it.
    QVERIFY(QFile::exists(SettingsStore::defaultPath()));
    // Direction 1 asks the second line of each pair, so "one" and "eins" give the question "eins".
    QCOMPARE(runTest(1), (QStringList { u"drei"_s, u"eins"_s, u"zwei"_s }));
    m_window->control<QAbstractButton>(u"SpeedButton7")->click(); // Inverse
    // Inverse swaps the lines of each pair and direction 1 still asks the second one, which is now
    // the English word. The two undo each other.
    QCOMPARE(runTest(2), (QStringList { u"one"_s, u"three"_s, u"two"_s }));
    runDialog([](QDialog *dialog) {
        dialog->findChild<QComboBox *>(u"directionBox"_s)->setCurrentIndex(2);
    });
    // Direction 2 asks both ways, so the 3 pairs give 6 questions.
    QCOMPARE(runTest(1),
             (QStringList { u"drei"_s, u"eins"_s, u"one"_s, u"three"_s, u"two"_s, u"zwei"_s }));
}

void TestStudyPlan::lessonsAllOutAskEveryWord()
{
    QByteArray allOut = lessonTree;
    // Animals holds the one "true" in the tree, so after this no lesson is in practice.
    allOut.replace("<inpractice>true</inpractice>", "<inpractice>false</inpractice>");
    loadLessons(allOut);
    const QString note = u"No lesson with words is in practice: every word is asked."_s;
    // Said on the status bar at the first Begin, and only then.
    m_window->begin(1);
    QCOMPARE(status(), note);
    // runTest() begins the test anew. With every lesson out, the words fall back to all five,
    // bread and milk included.
    QCOMPARE(runTest(1), (QStringList { u"bread"_s, u"cat"_s, u"dog"_s, u"milk"_s, u"tea"_s }));
    // The note belongs on the status bar; no message box may interrupt the start.
    QVERIFY(m_window->ui().messages.isEmpty());
    m_window->begin(2);
    QVERIFY2(status() != note, qPrintable(status()));
    const QString before = status();
    runDialog([](QDialog *dialog) {
        // Nothing is checked: OK stays disabled, and nothing changes.
        QVERIFY(!okButton(dialog)->isEnabled());
    });
    QCOMPARE(status(), before);
}

void TestStudyPlan::fileWithoutLessons()
{
    // The starting dictionary has no lessons, so the list's menu must not offer the study plan.
    // Ctrl+T still opens it below.
    QVERIFY(!m_window->control<QMenu>(u"PopupMenu1")
                 ->actions()
                 .contains(m_window->control<QAction>(u"studyPlanAction")));
    runDialog([](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>(u"lessonTree"_s);
        // Only the lesson tree is out of use, with a tooltip to go with it. OK stays enabled,
        // since the direction and the limits apply to a file without lessons too.
        QVERIFY(!tree->isEnabled());
        QVERIFY(!tree->toolTip().isEmpty());
        QVERIFY(okButton(dialog)->isEnabled());
    });
}

void TestStudyPlan::editorShowsTheLessons()
{
    loadLessons(lessonTree);
    QStringList header;
    QStringList lessons;
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        QAbstractItemModel *model = dialog->findChild<QTableView *>(u"pairTable"_s)->model();
        // The lesson is expected in the last column, whatever the number of columns before it.
        const int last = model->columnCount() - 1;
        header.append(model->headerData(last, Qt::Horizontal).toString());
        // An edited row keeps its lesson, as a save keeps its entry in it.
        model->setData(model->index(2, 0), u"bread roll"_s);
        // Stops one row short, because the model's last row holds none of the five pairs compared
        // below.
        for (int row = 0; row + 1 < model->rowCount(); ++row) {
            // The lesson is shown for information and can't be edited in this table.
            QVERIFY(!(model->flags(model->index(row, last)) & Qt::ItemIsEditable));
            lessons.append(model->index(row, 0).data().toString() + u'='
                           + model->index(row, last).data().toString());
        }
    };
    QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
    m_window->ui().duringDialog = {};
    // Also fails if the editor did not open, as the header would then be empty.
    QCOMPARE(header, QStringList { u"Lesson"_s });
    QCOMPARE(lessons,
             (QStringList { u"dog=Animals"_s, u"cat=Animals"_s, u"bread roll=Food"_s,
                            u"milk=Drinks"_s, u"tea="_s }));
}

void TestStudyPlan::sessionEndsWithItsSummary()
{
    loadLessons(lessonTree);
    runDialog(
        [](QDialog *dialog) { dialog->findChild<QSpinBox *>(u"sessionSizeBox"_s)->setValue(2); });
    m_window->begin(1);
    auto *panel = m_window->control<QLabel>(u"Panel2");
    auto *entry = m_window->control<QLineEdit>(u"Edit1");
    // Kept before the first answer, which is wrong on purpose, so that the summary can be searched
    // for this word.
    const QString missed = panel->text();
    // With N at 2, three answers should be enough: "x" for the first word, then one right answer
    // for each of the two. The cap of 10 keeps a test that doesn't end from looping on.
    for (int answer = 0; answer < 10 && panel->text() != u"Start over!"_s; ++answer) {
        entry->selectAll();
        QTest::keyClicks(entry, answer == 0 ? u"x"_s : m_answers.value(panel->text()));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    QCOMPARE(panel->text(), u"Start over!"_s);
    const QStringList lines = m_window->control<QLabel>(u"writeNote")->text().split(u'\n');
    // The summary counts words and not answers: 2, although one of them was asked more than once.
    QVERIFY2(lines.constFirst().startsWith(u"2 words in "_s), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(u"Missed: "_s + missed + u'.'), qPrintable(lines.join(u'|')));
}

QTEST_MAIN(TestStudyPlan)
#include "tst_studyplan.moc"
