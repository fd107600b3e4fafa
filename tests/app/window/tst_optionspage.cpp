// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberedlines.h"
#include "startedwindow.h"
#include "windowstate.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The Options page's wiring: Load with its dialog, the rating, Inverse and the list's menu.
class TestOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so no row sees what another one loaded.
    void init();
    void cleanup();

    void loadsAndRates_data();
    void loadsAndRates();
    void loadsAnotherProgramsFile();
    void cancelChangesNothing();
    void dialogOpensInResThenAtTheLastPath();
    void inverts_data();
    void inverts();
    void listMenuShowsPopupMenu();

private:
    // What Load, Inverse and the menu may change.
    WindowState shown() const { return WindowState::of(m_window->form()); }
    // Clicks Load with path as the dialog's answer. A failed load is not reported here: callers
    // look at errors or at shown().
    void load(const QString &path);
    void cancelLoad();

    // Lives for one test function or data row: made in init(), destroyed in cleanup().
    std::unique_ptr<StartedWindow> m_window;
};

void TestOptionsPage::init()
{
    // A working folder whose default dictionary holds dog, Hund, cat, Katze.
    m_window = std::make_unique<StartedWindow>("dog\nHund\ncat\nKatze"_ba, 1);
}

void TestOptionsPage::cleanup()
{
    // Destroys the old window before init() builds the next. Without this the assignment there
    // would build the new one while the old one still existed.
    m_window.reset();
}

void TestOptionsPage::load(const QString &path)
{
    // The answer has to be queued before the click, since the dialog asks for it while the click
    // is being handled.
    m_window->ui().fileAnswers.append(path);
    control<QPushButton>(m_window->form(), "Button8")->click();
}

void TestOptionsPage::cancelLoad()
{
    // With no answer left the dialog counts as cancelled. Clearing also drops any answer an
    // earlier load left unused.
    m_window->ui().fileAnswers.clear();
    control<QPushButton>(m_window->form(), "Button8")->click();
}

void TestOptionsPage::loadsAndRates_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pairs");
    // The bars expected in this file fit 100 less the number of pairs, never below 0: 5 pairs give
    // 95, the 2 pairs of loadsAnotherProgramsFile give 98, and 125 pairs give 0.
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("rating");
    // The rating's rules are the dictionary's; here only that both of its texts reach the page.
    QTest::newRow("10 lines") << 10 << 5 << 95 << u"Effectivity: High"_s;
    QTest::newRow("250 lines: the bar shows empty") << 250 << 125 << 0 << u"Effectivity: Low"_s;
}

void TestOptionsPage::loadsAndRates()
{
    QFETCH(int, lines);
    QFETCH(int, pairs);
    QFETCH(int, bar);
    QFETCH(QString, rating);

    const QString path = m_window->folder().writeLines(u"list.dct"_s, numberedLines(lines));
    load(path);

    QCOMPARE(m_window->ui().errors, QStringList());
    const WindowState s = shown();
    QCOMPARE(s.rows, numberedLines(lines));
    QCOMPARE(s.pairCount, pairs);
    // Numbering starts at 0, so with 5 pairs the last one is "word 8=word 9". The guard keeps
    // last() from being called on an empty list.
    if (pairs > 0)
        QCOMPARE(s.pairs.last(), u"word %1=word %2"_s.arg(2 * pairs - 2).arg(2 * pairs - 1));
    QCOMPARE(s.status, QFileInfo(path).absoluteFilePath());
    QCOMPARE(s.bar, bar);
    QCOMPARE(s.rating, rating);
}

void TestOptionsPage::loadsAnotherProgramsFile()
{
    // The entry moon has no translation. It must vanish from rows and pairs alike, or every later
    // word would be paired with the wrong neighbour.
    const QString path
        = m_window->folder().writeFile(u"words.csv"_s, "sun;Sonne\r\nmoon;\r\nstar;Stern\r\n"_ba);
    load(path);

    QCOMPARE(m_window->ui().errors, QStringList());
    const WindowState s = shown();
    QCOMPARE(s.rows, (QStringList { u"sun"_s, u"Sonne"_s, u"star"_s, u"Stern"_s }));
    QCOMPARE(s.pairs, (QStringList { u"sun=Sonne"_s, u"star=Stern"_s }));
    // The status names the file and also counts what was left out, so the dropped entry is not
    // lost silently.
    QCOMPARE(s.status,
             QFileInfo(path).absoluteFilePath() + u" (1 entry without a translation left out)"_s);
    QCOMPARE(s.bar, 98);
}

void TestOptionsPage::cancelChangesNothing()
{
    // At the start a dictionary is there but not rated: the rating text has no level and the bar
    // is at 0.
    const WindowState atStart = shown();
    QCOMPARE(atStart.rows, (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(atStart.status, u"Default Dictionary"_s);
    QCOMPARE(atStart.rating, u"Effectivity"_s);
    QCOMPARE(atStart.bar, 0);
    cancelLoad();
    QCOMPARE(shown(), atStart);

    // The second round cancels after a load, to show that cancelling keeps the loaded file and
    // does not fall back to the default dictionary.
    load(m_window->folder().writeLines(u"ten.dct"_s, numberedLines(10)));
    const WindowState loaded = shown();
    cancelLoad();
    QCOMPARE(shown(), loaded);
    // Cancel, load, cancel: a cancelled dialog is counted as a request too.
    QCOMPARE(m_window->ui().openRequests.size(), 3);
    QCOMPARE(m_window->ui().errors, QStringList());
}

void TestOptionsPage::dialogOpensInResThenAtTheLastPath()
{
    // Neither file exists. The second load is there only to open the dialog again, so that its
    // request can show which name was remembered.
    const QString missing = m_window->folder().filePath(u"nowhere.dct"_s);
    load(missing);
    load(m_window->folder().filePath(u"also-nowhere.dct"_s));

    QCOMPARE(m_window->ui().openRequests.size(), 2);
    // Taken after both loads, because a further request added to the list could leave this
    // reference dangling.
    const OpenFileRequest &first = m_window->ui().openRequests.at(0);
    QCOMPARE(first.directory, m_window->folder().filePath(u"Res"_s));
    QCOMPARE(first.selectedFile, QString());
    QCOMPARE(first.nameFilters,
             (QStringList {
                 u"Dictionaries (*.dct *.kvtml *.csv *.tsv *.tab *.txt)"_s,
                 u"Dictionary File (*.dct)"_s, u"KWordQuiz and Parley (*.kvtml)"_s,
                 u"Anki notes in plain text (*.txt *.csv)"_s, u"Comma-separated values (*.csv)"_s,
                 u"Tab-separated values, Quizlet (*.tsv *.tab *.txt)"_s, u"All Files (*)"_s }));
    QCOMPARE(first.defaultSuffix, u"dct"_s);
    // A confirmed name is remembered even when it could not be read.
    QCOMPARE(m_window->ui().openRequests.at(1).selectedFile, missing);
}

void TestOptionsPage::inverts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("pairs");

    // The rules of Inverse are the dictionary's; here only that the list and pairs follow.
    const QStringList four { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };
    // Each pair swaps its two lines in place and the pairs keep their order. Maus, the fifth line,
    // has no partner and is dropped.
    QTest::newRow("five lines: the last goes")
        << (four + QStringList { u"Maus"_s }) << 1
        << QStringList { u"Hund"_s, u"dog"_s, u"Katze"_s, u"cat"_s }
        << QStringList { u"Hund=dog"_s, u"Katze=cat"_s };
    // Swapping an even number of lines twice gives back the starting list.
    QTest::newRow("twice") << four << 2 << four << QStringList { u"dog=Hund"_s, u"cat=Katze"_s };
}

void TestOptionsPage::inverts()
{
    QFETCH(QStringList, lines);
    QFETCH(int, times);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, pairs);

    load(m_window->folder().writeLines(u"list.dct"_s, lines));
    // Status, rating and bar are compared with the state after the load and not with fixed texts,
    // since only their staying the same matters here.
    const WindowState loaded = shown();
    for (int i = 0; i < times; ++i)
        control<QToolButton>(m_window->form(), "SpeedButton7")->click();

    const WindowState s = shown();
    QCOMPARE(s.rows, rows);
    QCOMPARE(s.pairs, pairs);
    // Inverse rates nothing and names no other file.
    QCOMPARE(s.status, loaded.status);
    QCOMPARE(s.rating, loaded.rating);
    QCOMPARE(s.bar, loaded.bar);
}

void TestOptionsPage::listMenuShowsPopupMenu()
{
    // The window has to be on screen before a point in the list can be mapped to its global
    // position.
    m_window->form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window->form()));
    // Speech's entry follows the first paint.
    QTRY_VERIFY(m_window->form().findChild<QAction *>(u"speakAction"_s));
    auto *list = control<QListView>(m_window->form(), "ListBox1");
    const QPoint pointer = list->viewport()->mapToGlobal(QPoint(20, 5));
    // The real pointer is moved as well, because the menu's position is compared with
    // QCursor::pos() below and not with the point in the event.
    QCursor::setPos(pointer);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 5), pointer);
    // sendEvent delivers at once, so the popup is already recorded on the next line. The event
    // goes to the viewport, which is where a real right click on the rows arrives.
    QCoreApplication::sendEvent(list->viewport(), &click);

    QCOMPARE(m_window->ui().popups.size(), 1);
    QCOMPARE(m_window->ui().popups.constFirst().captions,
             QStringList({ u"Add pair"_s, QString(), u"Edit dictionary…"_s, u"New dictionary…"_s,
                           u"Save"_s, u"Save As…"_s, u"Print…"_s, u"Flashcards…"_s, QString(),
                           u"Speak"_s }));
    QCOMPARE(m_window->ui().popups.constFirst().globalPos, QCursor::pos());

    // Its one entry does nothing.
    const WindowState before = shown();
    control<QAction>(m_window->form(), "Addpair1")->trigger();
    // Compares the whole visible state, and the two lines after it make sure that neither an error
    // nor a message was raised.
    QCOMPARE(shown(), before);
    QCOMPARE(m_window->ui().errors, QStringList());
    QCOMPARE(m_window->ui().messages, QStringList());
}

QTEST_MAIN(TestOptionsPage)
#include "tst_optionspage.moc"
