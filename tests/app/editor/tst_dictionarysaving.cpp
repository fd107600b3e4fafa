// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorsession.h"
#include "windowstate.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Sends the window the two events of a file drop. The enter comes first because Qt delivers a drop
// only to a widget that accepted the drag. They go to the QWindow, so that Qt finds the widget
// under the point itself. Both are handled before sendEvent() returns, so the local mime data
// lives long enough. The last call runs what the drop has queued.
void dropFile(QWidget *window, const QString &path)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &drop);
    QCoreApplication::processEvents();
}

} // namespace

// Saving from the editor, and the question before edits not saved are replaced.
class TestDictionarySaving : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row too, so files saved and edits made by one row are gone in the
    // next.
    void init()
    {
        m_session = std::make_unique<EditorSession>();
        QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    }
    void cleanup() { m_session.reset(); }

    void savesInPlace();
    void saveGoesToSaveAs_data();
    void saveGoesToSaveAs();
    void newDictionaryHasNoLanguagesOfTheLast();
    void saveAsKeepsTheLanguages();
    void failedSaveKeepsTheEdits();
    void asksBeforeLeavingTheCodePage_data();
    void asksBeforeLeavingTheCodePage();
    void asksAboutUnsavedEdits_data();
    void asksAboutUnsavedEdits();
    void inverseKeepsTheMark();

private:
    std::unique_ptr<EditorSession> m_session;
};

// Ctrl+S writes to the loaded file itself, without a Save As dialog, and keeps its CR LF line
// ends.
void TestDictionarySaving::savesInPlace()
{
    m_session->load(m_session->words());
    m_session->edit([this](QDialog &dialog) {
        EditorSession::setCell(dialog, 1, 1, u"Kater"_s);
        EditorSession::press({ u"Ctrl+S"_s });
        // Checked while the editor is still open: the file and the window's status must follow the
        // save at once, not only when the dialog closes.
        QCOMPARE(EditorSession::contents(m_session->words()),
                 QByteArray("dog\r\nHund\r\ncat\r\nKater\r\n"));
        QCOMPARE(WindowState::of(m_session->window().form()).status, m_session->words());
    });
    QVERIFY(m_session->ui().saveRequests.isEmpty());
    QCOMPARE(WindowState::of(m_session->window().form()).status, m_session->words());
    m_session->load(m_session->words()
                    + u"-other"_s); // fails; the dialog opened at the saved file first
    QCOMPARE(m_session->ui().openRequests.constLast().selectedFile, m_session->words());
}

// Each row leads to the Save As dialog, by its key, for want of a file, or because the loaded file
// holds more than its pairs. The row's bytes are the loaded file's contents, which must be the
// same afterwards.
void TestDictionarySaving::saveGoesToSaveAs_data()
{
    QTest::addColumn<QString>("key"); // opens the editor
    QTest::addColumn<QString>("saveKey");
    QTest::addColumn<QString>("name"); // of the file loaded first; empty: none
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a new one") << u"Ctrl+N"_s << u"Ctrl+S"_s << QString() << QByteArray();
    QTest::newRow("a new one after a Load")
        << u"Ctrl+N"_s << u"Ctrl+S"_s << u"words.dct"_s << EditorSession::wordsBytes;
    QTest::newRow("Save As") << u"Ctrl+E"_s << u"Ctrl+Shift+S"_s << u"words.dct"_s
                             << EditorSession::wordsBytes;
    // Files whose pairs are not all they hold: written in place, they would lose the rest.
    QTest::newRow("an Anki export")
        << u"Ctrl+E"_s << u"Ctrl+S"_s << u"notes.txt"_s
        << "#separator:tab\n#html:true\n#tags column:3\ndog\tHund\tanimals\n"_ba;
    QTest::newRow("a CSV of three columns")
        << u"Ctrl+E"_s << u"Ctrl+S"_s << u"words.csv"_s << "dog,Hund,noun\ncat,Katze,noun\n"_ba;
    QTest::newRow("a tab-separated file of three columns")
        << u"Ctrl+E"_s << u"Ctrl+S"_s << u"words.tsv"_s << "dog\tHund\tnoun\n"_ba;
    // "mouse," has no answer and so makes no pair; a save in place would drop that line from the
    // file.
    QTest::newRow("a CSV with a row left out")
        << u"Ctrl+E"_s << u"Ctrl+S"_s << u"words.csv"_s << "dog,Hund\nmouse,\ncat,Katze\n"_ba;
    // Here the question is what is missing: Maus stands alone behind the tab.
    QTest::newRow("a tab-separated file with a row left out")
        << u"Ctrl+E"_s << u"Ctrl+S"_s << u"words.tab"_s << "dog\tHund\n\tMaus\n"_ba;
}

// A new dictionary saved from the editor as KVTML names no languages of the dictionary shown
// before it: its sides are not known yet.
void TestDictionarySaving::newDictionaryHasNoLanguagesOfTheLast()
{
    // The two languages are ones that occur nowhere else in this test, so finding either in the
    // saved file can only mean it was carried over.
    const QString loaded = m_session->window().folder().writeFile(
        u"animals.kvtml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>Italiano</name><locale>it</locale></identifier>"
        "<identifier id=\"1\"><name>Nederlands</name><locale>nl</locale></identifier>"
        "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>cane</text>"
        "</translation><translation id=\"1\"><text>hond</text></translation></entry>"
        "</entries></kvtml>\n"_ba);
    m_session->load(loaded);
    // Had the load failed, there would be no languages to carry over and the checks at the end
    // would prove nothing.
    QCOMPARE(m_session->ui().errors, QStringList());
    const QString saved = m_session->window().folder().filePath(u"new.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    // edit() cannot be used here, since it opens the editor with Ctrl+E; the hook does the same
    // for Ctrl+N, including the wait for the dialog to be active.
    m_session->ui().duringDialog = [&](QDialog *dialog) {
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        EditorSession::setCell(*dialog, 0, 0, u"dog"_s);
        EditorSession::setCell(*dialog, 0, 1, u"Hund"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    };
    EditorSession::press({ u"Ctrl+N"_s });
    const QByteArray written = EditorSession::contents(saved);
    // The pair is looked for first, because a file that was never written would also lack the
    // language names. The contents are printed when a check fails.
    QVERIFY2(written.contains("<text>dog</text>"), written.constData());
    QVERIFY2(!written.contains("Italiano") && !written.contains("Nederlands")
                 && !written.contains("<locale>it</locale>"),
             written.constData());
}

// Runs one row: load the file if there is one, open the editor, change the first pair and save.
// The dialog must be asked for once, start in the right folder and leave the loaded file as it
// was.
void TestDictionarySaving::saveGoesToSaveAs()
{
    QFETCH(QString, key);
    QFETCH(QString, saveKey);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    // Stays empty in the row that loads nothing, which the checks below use to choose the folder
    // expected.
    QString loaded;
    if (!name.isEmpty()) {
        loaded = m_session->window().folder().writeFile(name, bytes);
        m_session->load(loaded);
        QCOMPARE(m_session->ui().errors, QStringList());
    }
    const QString saved = m_session->window().folder().filePath(u"saved.tsv"_s);
    // The answer waits in the queue before the editor opens, as the save key asks for it while the
    // dialog is running.
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::TabSeparated });
    m_session->ui().duringDialog = [&](QDialog *dialog) {
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // In a new dictionary row 0 is the blank row; in a loaded one it is the first pair, which
        // is overwritten. The comma must come through unquoted in a tab-separated file.
        EditorSession::setCell(*dialog, 0, 0, u"a, b"_s);
        EditorSession::setCell(*dialog, 0, 1, u"c"_s);
        EditorSession::press({ saveKey });
    };
    EditorSession::press({ key });
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    // In the folder of the file last opened; else in the documents folder, not the program's.
    const QDir folder(m_session->window().folder().path());
    QCOMPARE(m_session->ui().saveRequests.constFirst().directory,
             loaded.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : folder.absolutePath());
    // Only the start is compared, since the remaining pairs of a loaded file follow it.
    QVERIFY(EditorSession::contents(saved).startsWith("a, b\tc\n"));
    QCOMPARE(WindowState::of(m_session->window().form()).status, saved);
    QCOMPARE(EditorSession::contents(m_session->words()), EditorSession::wordsBytes);
    // The edits went to saved.tsv alone; columns and rows that are not pairs are still in the file
    // they came from.
    if (!loaded.isEmpty())
        QCOMPARE(EditorSession::contents(loaded), bytes);
}

void TestDictionarySaving::saveAsKeepsTheLanguages()
{
    const QString path = m_session->window().folder().writeFile(
        u"words.kvtml"_s,
        "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>English</name><locale>en</locale></identifier>"
        "<identifier id=\"1\"><name>German</name><locale>de</locale></identifier>"
        "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>dog</text>"
        "</translation><translation id=\"1\"><text>Hund</text></translation></entry>"
        "</entries></kvtml>\n"_ba);
    m_session->load(path);
    const QString saved = m_session->window().folder().filePath(u"saved.dct"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::LinePairs });
    // The editor names its two columns after the dictionary's languages, so the headers show
    // whether they are known.
    const auto headers = [](const QDialog &dialog) {
        const QAbstractItemModel *model = EditorSession::tableOf(dialog)->model();
        return QStringList { model->headerData(0, Qt::Horizontal).toString(),
                             model->headerData(1, Qt::Horizontal).toString() };
    };
    const QStringList languages { u"English"_s, u"German"_s };
    m_session->edit([&](QDialog &dialog) {
        QCOMPARE(headers(dialog), languages);
        // The edit and the umlaut make sure that the saved file comes from the editor's current
        // text, and that it is written as UTF-8.
        EditorSession::setCell(dialog, 0, 1, u"Köter"_s);
        EditorSession::press({ u"Ctrl+Shift+S"_s });
    });
    QCOMPARE(EditorSession::contents(saved), "dog\nKöter\n"_ba);
    QCOMPARE(WindowState::of(m_session->window().form()).status, saved);
    // A .dct cannot name them, but the dictionary in the program still does.
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    // A second editor is opened because the first had its headers before the save; only a new one
    // shows what the window has kept.
    m_session->edit([&](QDialog &dialog) { QCOMPARE(headers(dialog), languages); });
}

// A save that cannot be done must lose nothing: the edit stays in the editor, passes to the window
// on closing and still counts as not saved.
void TestDictionarySaving::failedSaveKeepsTheEdits()
{
    m_session->load(m_session->words());
    // The file's name now denotes a folder, which no save can replace: Save goes to Save As,
    // cancelled here.
    QVERIFY(QFile::remove(m_session->words()));
    QVERIFY(QDir().mkdir(m_session->words()));
    m_session->edit([this](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 0, u"hound"_s);
        EditorSession::press({ u"Ctrl+S"_s });
        // The one request shows that Save turned to Save As. No answer was queued for it, which
        // stands for a cancelled dialog.
        QCOMPARE(m_session->ui().saveRequests.size(), 1);
        QVERIFY(m_session->ui().errors.isEmpty());
        QCOMPARE(EditorSession::rowsOf(dialog).constFirst(), u"hound|Hund"_s);
    });
    const WindowState after = WindowState::of(m_session->window().form());
    QCOMPARE(after.rows.constFirst(), u"hound"_s);
    QCOMPARE(after.status, m_session->words() + u" (not saved)"_s);
    // The folder is still there, so the failed save did not clear it out of the way.
    QVERIFY(QFileInfo(m_session->words()).isDir());
}

void TestDictionarySaving::asksBeforeLeavingTheCodePage_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: UTF-8") << true;
    QTest::newRow("no: nothing written") << false;
}

// A character outside the file's code page forces a choice: write the file as UTF-8 or do not
// write it. The question must come exactly once, and the status must agree with what was done.
void TestDictionarySaving::asksBeforeLeavingTheCodePage()
{
    QFETCH(bool, yes);

    // "кошка" and "cat" in Windows-1251.
    const QByteArray cp1251("\xEA\xEE\xF8\xEA\xE0\ncat\n");
    const QString path = m_session->window().folder().writeFile(u"ru.dct"_s, cp1251);
    m_session->load(path);
    m_session->ui().yesAnswer = yes;
    m_session->edit([](QDialog &dialog) {
        // Windows-1251 has no 猫, so the file cannot keep its encoding with this answer.
        EditorSession::setCell(dialog, 0, 1, u"猫"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_session->ui().questions.size(), 1);
    // After yes the whole file is UTF-8, the untouched кошка included, not just the changed line.
    // After no the old bytes are compared one for one.
    QCOMPARE(EditorSession::contents(path), yes ? u"кошка\n猫\n"_s.toUtf8() : cp1251);
    QCOMPARE(WindowState::of(m_session->window().form()).status.endsWith(u" (not saved)"_s), !yes);
}

void TestDictionarySaving::asksAboutUnsavedEdits_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");

    // Four ways of leaving the dictionary times three answers make twelve rows. The answer travels
    // as an int and is turned back into the enum in the test.
    for (const QString &way : { u"Load"_s, u"New"_s, u"drop"_s, u"close"_s }) {
        QTest::addRow("%s, Save", qPrintable(way)) << way << int(UnsavedAnswer::Save);
        QTest::addRow("%s, Discard", qPrintable(way)) << way << int(UnsavedAnswer::Discard);
        QTest::addRow("%s, Cancel", qPrintable(way)) << way << int(UnsavedAnswer::Cancel);
    }
}

// The same edit is left in four ways. Save writes it, Discard drops it, and Cancel must leave
// everything as it stood.
void TestDictionarySaving::asksAboutUnsavedEdits()
{
    QFETCH(QString, way);
    QFETCH(int, answer);

    const QString other = m_session->window().folder().writeFile(u"other.dct"_s, "owl\nEule\n");
    m_session->load(m_session->words());
    m_session->edit([](QDialog &dialog) { EditorSession::setCell(dialog, 0, 0, u"hound"_s); });
    // Taken after the edit, so that for Cancel the comparison covers the changed pair and its mark
    // as well.
    const WindowState before = WindowState::of(m_session->window().form());
    // Queued before the way is taken, because the question comes up in the middle of it.
    m_session->ui().unsavedAnswers.append(UnsavedAnswer(answer));
    bool editorOpened = false;
    // Set after the edit above, whose edit() clears the hook. From here on a dialog means that the
    // new dictionary's editor has opened.
    m_session->ui().duringDialog = [&](QDialog *) { editorOpened = true; };

    if (way == u"Load")
        m_session->load(other);
    else if (way == u"New")
        EditorSession::press({ u"Ctrl+N"_s });
    else if (way == u"drop")
        dropFile(&m_session->window().form(), other);
    else
        m_session->window().form().close();

    QCOMPARE(m_session->ui().unsavedQuestions, 1);
    // Edits of the pairs of a file that keeps no progress: no answers to speak of.
    QCOMPARE(m_session->ui().unsavedTexts.constLast(),
             u"The dictionary has changes that are not saved."_s);
    const bool goesOn = UnsavedAnswer(answer) != UnsavedAnswer::Cancel;
    // Only Save changes the file, with hound in place of dog and the CR LF line ends kept; the
    // file must be untouched after Discard as well as after Cancel.
    QCOMPARE(EditorSession::contents(m_session->words()),
             UnsavedAnswer(answer) == UnsavedAnswer::Save
                 ? QByteArray("hound\r\nHund\r\ncat\r\nKatze\r\n")
                 : EditorSession::wordsBytes);
    const WindowState after = WindowState::of(m_session->window().form());
    // Cancel is the same for all four ways, so it is checked first: same state, window still open,
    // no editor.
    if (!goesOn) {
        QCOMPARE(after, before);
        QVERIFY(m_session->window().form().isVisible());
        QVERIFY(!editorOpened);
    } else if (way == u"Load" || way == u"drop") {
        // A dropped file replaces the pairs just as a loaded one does.
        QCOMPARE(after.rows, QStringList({ u"owl"_s, u"Eule"_s }));
    } else if (way == u"New") {
        // Of the ways that go on, only this one opens the editor, and its empty dictionary counts
        // as not saved from the start.
        QVERIFY(editorOpened);
        QCOMPARE(after.status, u"New dictionary (not saved)"_s);
    } else {
        QVERIFY(!m_session->window().form().isVisible());
    }
}

// Swapping the sides must not pass for a save: the edit made before it is still missing from the
// file, so the mark stays.
void TestDictionarySaving::inverseKeepsTheMark()
{
    m_session->load(m_session->words());
    m_session->edit([](QDialog &dialog) { EditorSession::setCell(dialog, 0, 0, u"hound"_s); });
    m_session->window().control<QToolButton>(u"SpeedButton7")->click();
    const WindowState after = WindowState::of(m_session->window().form());
    // Each pair is turned round in its place: hound and Hund become Hund and hound, and the order
    // of the pairs does not change.
    QCOMPARE(after.rows, QStringList({ u"Hund"_s, u"hound"_s, u"Katze"_s, u"cat"_s }));
    QCOMPARE(after.status, m_session->words() + u" (not saved)"_s);
}

QTEST_MAIN(TestDictionarySaving)
#include "tst_dictionarysaving.moc"
