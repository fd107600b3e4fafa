// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/levelbars.h"
#include "progresswindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Progress from the window: a KVTML file with grades opens, the due buttons ask the words due,
// and the picture of the progress gives its figures; a .dct keeps none of it.
class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each data row, not just once for each test
    // function, so no row sees the grades or the queued dialog answers of the row before it.
    void init();
    void cleanup();

    // A slot whose name ends in _data is not run as a test: it fills the table from which the slot
    // of the same name fetches its values, row by row.
    void dueButtonAsksTheDueWords_data();
    void dueButtonAsksTheDueWords();
    void inverseGradesTheOtherSide();
    void progressViewGivesTheFigures();
    void editorShowsTheLevels();
    void lineDictionaryKeepsNoProgress();
    void deactivatedWordsAreShownButNeverAsked_data();
    void deactivatedWordsAreShownButNeverAsked();

private:
    // Takes the window's page number: 1 is the write test, and any other value gives the choice
    // test's button, so callers pass 1 or 2 only.
    QToolButton *dueButton(int page) const
    {
        return m_window->control<QToolButton>(page == 1 ? u"dueWriteButton" : u"dueChoiceButton");
    }
    // The accessible descriptions of the progress view's bars, direction by direction.
    QStringList progressFigures() const;
    // Gives object names in menu order, not the texts shown, so that a test can check an entry's
    // position without depending on its wording.
    QStringList listMenuEntries() const
    {
        QStringList names;
        for (const QAction *action : m_window->control<QMenu>(u"PopupMenu1")->actions())
            names.append(action->objectName());
        return names;
    }

    std::unique_ptr<ProgressWindow> m_window;
};

void TestProgress::init()
{
    m_window = std::make_unique<ProgressWindow>();
    // Without an active window QApplication::focusWidget() is null, and the tests below send keys
    // to it unchecked.
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestProgress::cleanup()
{
    m_window.reset();
}

// The view can be read only while its dialog is open, so the figures are gathered by a callback
// that runs during the key press below. If Ctrl+P opens no dialog, the callback does not run and
// the list comes back empty; lineDictionaryKeepsNoProgress() relies on that.
QStringList TestProgress::progressFigures() const
{
    QStringList figures;
    m_window->ui().duringDialog = [&figures](QDialog *dialog) {
        // A QCOMPARE that fails here leaves the callback only, not the test: the test is marked
        // failed and the figures stay empty.
        QCOMPARE(dialog->objectName(), u"progressView"_s);
        for (const LevelBars *bars : dialog->findChildren<LevelBars *>())
            figures.append(bars->accessibleName() + u": "_s + bars->accessibleDescription());
    };
    QTest::keyClick(&m_window->form(), Qt::Key_P, Qt::ControlModifier);
    // The callback refers to the local list, so it has to go before this method returns; a later
    // dialog would otherwise write to a list that no longer exists.
    m_window->ui().duringDialog = {};
    return figures;
}

void TestProgress::dueButtonAsksTheDueWords_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("write test, Ctrl+D") << 1 << true;
    QTest::newRow("write test, button") << 1 << false;
    QTest::newRow("choice test, Ctrl+D") << 2 << true;
    QTest::newRow("choice test, button") << 2 << false;
}

void TestProgress::dueButtonAsksTheDueWords()
{
    QFETCH(int, page);
    QFETCH(bool, byKey);

    m_window->loadKvtml();
    m_window->showPage(page);
    QVERIFY(dueButton(page)->isVisible());
    // The two are cat, which was never practised, and mouse, at grade 1; dog at grade 7 and bird
    // at grade 3 are not due yet.
    QCOMPARE(dueButton(page)->text(), u"2 due"_s);
    QCOMPARE(dueButton(page)->toolTip(), u"Words due: 2; ask them (Ctrl+D)"_s);
    // Beside the repeat button's place, which START sits beside.
    QVERIFY(dueButton(page)->x()
            >= m_window->control(page == 1 ? u"repeatWriteButton" : u"repeatChoiceButton")->x());
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    else
        QTest::mouseClick(dueButton(page), Qt::LeftButton);
    QStringList asked;
    // The round is over when the panel says "Start over!". The limit of four steps, one for each
    // word of the dictionary, makes a round that does not end fail instead of looping for ever.
    for (int step = 0; m_window->panel(page)->text() != u"Start over!"_s; ++step) {
        QVERIFY(step < 4);
        asked.append(m_window->panel(page)->text());
        if (page == 2) {
            // The other answers come from the whole dictionary.
            int enabled = 0;
            // isEnabled() adds 0 or 1, so the sum is the number of buttons that can be chosen.
            // Only two words are asked, so four enabled buttons need words from outside the round.
            for (const char *name : { "Button4", "Button5", "Button6", "Button7" })
                enabled += m_window->control<QPushButton>(QLatin1String(name))->isEnabled();
            QCOMPARE(enabled, 4);
        }
        m_window->answer(page, true);
    }
    // The order in which the words come up is not part of the check, so both sides are compared
    // sorted.
    asked.sort();
    QCOMPARE(asked, (QStringList { u"cat"_s, u"mouse"_s }));
    // Answered right, neither is due any more.
    QVERIFY(!dueButton(page)->isVisible());
    // 3 - page is the other test page: 1 gives 2 and 2 gives 1. Grades belong to the words and not
    // to a page, so answering on one page must clear the count on both.
    QVERIFY(!dueButton(3 - page)->isVisibleTo(&m_window->form()));
}

void TestProgress::inverseGradesTheOtherSide()
{
    m_window->loadKvtml();
    m_window->showPage(0);
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    // Asked the other way round, nothing is practised: all are due, and START asks them.
    m_window->showPage(1);
    // The button stands for a choice smaller than the whole dictionary; with all four words due it
    // would ask the same as START, so it stays hidden.
    QVERIFY(!dueButton(1)->isVisible());
    m_window->begin(1);
    QVERIFY(m_window->answers().contains(m_window->panel(1)->text()));
    // The question has to be from the German side, which shows that the direction was really
    // turned round.
    QVERIFY(QStringList({ u"Hund"_s, u"Katze"_s, u"Maus"_s, u"Vogel"_s })
                .contains(m_window->panel(1)->text()));
    m_window->answer(1, true);
    // Four words were due and one was answered right, which leaves three and makes the button
    // worth showing again.
    QCOMPARE(dueButton(1)->text(), u"3 due"_s);
    // The first direction is as it was read.
    const QStringList figures = progressFigures();
    // The direction now being asked is listed first, so German → English stands at index 0 here,
    // while without the inversion it stands at index 1.
    QCOMPARE(figures.size(), 2);
    // One of four unpractised words was answered right: 4 - 1 = 3 are left, and that word went
    // straight to grade 2. Only the start is compared, which leaves out the higher grades and the
    // due counts.
    QVERIFY2(figures.at(0).startsWith(
                 u"German → English: Not practised: 3, Starting: 0, Grade 1: 0, Grade 2: 1,"_s),
             qPrintable(figures.at(0)));
    QVERIFY2(
        figures.at(1).startsWith(u"English → German: Not practised: 1, Starting: 0, Grade 1: 1,"_s),
        qPrintable(figures.at(1)));
}

void TestProgress::progressViewGivesTheFigures()
{
    m_window->loadKvtml();
    // "Progress…" follows the designed entry of the list's menu; the peek shows the answer
    // alone.
    QCOMPARE(listMenuEntries().mid(0, 2), (QStringList { u"Addpair1"_s, u"progressAction"_s }));
    m_window->begin(1);
    QWidget *question = m_window->control<QLabel>(u"Panel2");
    QContextMenuEvent peek(QContextMenuEvent::Mouse, QPoint(2, 2),
                           question->mapToGlobal(QPoint(2, 2)));
    // sendEvent() delivers before it returns, so the popup is already recorded when the next line
    // takes the last one.
    QCoreApplication::sendEvent(question, &peek);
    QCOMPARE(m_window->ui().popups.constLast().captions.size(), 1);
    const QStringList figures = progressFigures();
    // The levels share out the words, 1 + 1 + 1 + 1 = 4, but the due counts are cumulative: the
    // two due now are counted again within a day and within a week, where a third joins them.
    // Starting the test has graded nothing.
    QCOMPARE(
        figures,
        (QStringList { u"English → German: Not practised: 1, Starting: 0, Grade 1: 1, Grade 2: 0, "
                       u"Grade 3: 1, Grade 4: 0, Grade 5: 0, Grade 6: 0, Grade 7: 1. Due now: 2, "
                       u"within a day: 2, within a week: 3."_s,
                       u"German → English: Not practised: 4, Starting: 0, Grade 1: 0, Grade 2: 0, "
                       u"Grade 3: 0, Grade 4: 0, Grade 5: 0, Grade 6: 0, Grade 7: 0. Due now: 4, "
                       u"within a day: 4, within a week: 4."_s }));
}

void TestProgress::editorShowsTheLevels()
{
    // Opens the editor with Ctrl+E and returns the table's column count with the texts of its
    // third column, read while the dialog is open.
    const auto levelsInEditor = [this] {
        QStringList levels;
        int columns = 0;
        m_window->ui().duringDialog = [&](QDialog *dialog) {
            const QAbstractItemModel *model
                = dialog->findChild<QTableView *>(u"pairTable"_s)->model();
            columns = model->columnCount();
            // The last row is the blank one for a new pair, so a table of five rows gives four
            // levels. With two columns there is no level to read and the loop does not start.
            for (int row = 0; columns == 3 && row + 1 < model->rowCount(); ++row)
                levels.append(model->index(row, 2).data().toString());
        };
        QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
        m_window->ui().duringDialog = {};
        return std::make_pair(columns, levels);
    };
    // A .dct: the two columns as ever.
    QCOMPARE(levelsInEditor().first, 2);
    m_window->loadKvtml();
    // The levels come in the order of the pairs: dog, cat, mouse, bird.
    QCOMPARE(levelsInEditor(),
             std::make_pair(
                 3, QStringList { u"Grade 7"_s, u"Not practised"_s, u"Grade 1"_s, u"Grade 3"_s }));
}

void TestProgress::lineDictionaryKeepsNoProgress()
{
    for (int page : { 1, 2 }) {
        m_window->begin(page);
        QVERIFY(!dueButton(page)->isVisible());
        // One right and one wrong answer, as either could have left a grade behind.
        m_window->answer(page, true);
        m_window->answer(page, false);
        QVERIFY(!dueButton(page)->isVisible());
    }
    // The exact text also rules out a "(not saved)" after it.
    QCOMPARE(m_window->status(), u"Default Dictionary"_s);
    QVERIFY(progressFigures().isEmpty());
    QVERIFY(!listMenuEntries().contains(u"progressAction"_s));
    QVERIFY(m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 0);
}

void TestProgress::deactivatedWordsAreShownButNeverAsked_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("write test") << 1;
    QTest::newRow("choice test") << 2;
}

void TestProgress::deactivatedWordsAreShownButNeverAsked()
{
    QFETCH(int, page);
    // Writes a dictionary of four pairs and loads it through the window's own button. The list
    // must hold four flags, one for each pair in order; true marks the pair as deactivated.
    const auto kvtml = [this](const QString &name, const QList<bool> &deactivated) {
        QByteArray entries;
        const QList<std::pair<QByteArray, QByteArray>> words {
            { "dog", "Hund" }, { "cat", "Katze" }, { "mouse", "Maus" }, { "bird", "Vogel" }
        };
        for (qsizetype i = 0; i < words.size(); ++i) {
            entries += "<entry id=\"" + QByteArray::number(i) + "\">"
                + (deactivated.at(i) ? "<deactivated>true</deactivated>" : "")
                + "<translation id=\"0\"><text>" + words.at(i).first
                + "</text></translation><translation id=\"1\"><text>" + words.at(i).second
                + "</text></translation></entry>\n";
        }
        const QString path = m_window->folder().writeFile(
            name,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
            "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\">"
            "<name>German</name></identifier></identifiers><entries>\n"
                + entries + "</entries></kvtml>\n");
        // Queued before the click, because the file question is answered while the click is being
        // handled.
        m_window->ui().fileAnswers.append(path);
        m_window->control<QPushButton>(u"Button8")->click();
        QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    };

    kvtml(u"some.kvtml"_s, { false, true, false, true });
    // Shown as any other word.
    QCOMPARE(m_window->control<QListView>(u"ListBox1")->model()->rowCount(), 8);
    m_window->begin(page);
    QStringList asked;
    for (int step = 0; m_window->panel(page)->text() != u"Start over!"_s; ++step) {
        QVERIFY(step < 4);
        asked.append(m_window->panel(page)->text());
        m_window->answer(page, true);
    }
    asked.sort();
    // cat and bird carry the flag, so two of the four are left to ask.
    QCOMPARE(asked, (QStringList { u"dog"_s, u"mouse"_s }));
    // Never practised, only the two asked were due; now none is.
    QVERIFY(!dueButton(page)->isVisible());

    // Loading the next file asks about these unsaved grades first, so the reply has to be queued
    // before it.
    m_window->ui().unsavedAnswers.append(UnsavedAnswer::Discard); // the grades just given
    kvtml(u"none.kvtml"_s, { true, true, true, true });
    // Shows that the second file really replaced the first; otherwise the message below could not
    // be put down to it.
    QVERIFY(m_window->status().endsWith(u"none.kvtml"_s));
    m_window->begin(page);
    // The whole list is compared, so the partly deactivated dictionary before it must have given
    // no message.
    QCOMPARE(
        m_window->ui().messages,
        QStringList { u"Every word pair of the dictionary is deactivated, so none is asked."_s });
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
