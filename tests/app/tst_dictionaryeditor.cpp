// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "windowstate.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

// The dictionary editor as the window opens and closes it: its ways in, its keys, saving, and
// the question before edits not saved are replaced.
class TestDictionaryEditor : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before, and cleanup after, each test function and each of its data rows, so
    // no test sees the files or edits of another.
    void init();
    void cleanup();

    void opensEachWay_data();
    void opensEachWay();
    void peekShowsNoCommands();
    void closingTakesTheEditedPairs();
    void keysEdit_data();
    void keysEdit();
    void findShowsMatchingPairs();
    void savesInPlace();
    void saveGoesToSaveAs_data();
    void saveGoesToSaveAs();
    void failedSaveKeepsTheEdits();
    void asksBeforeLeavingTheCodePage_data();
    void asksBeforeLeavingTheCodePage();
    void asksAboutUnsavedEdits_data();
    void asksAboutUnsavedEdits();
    void inverseKeepsTheMark();

private:
    // Loads a file of the working folder as Load does.
    void load(const QString &path) const;
    // Opens the editor with Ctrl+E, runs during in it, and closes it.
    void edit(const std::function<void(QDialog &)> &during) const;

    // Set by init and emptied by cleanup, so it is not null while a test runs. The const helpers
    // can still work the window, since constness does not pass through the pointer.
    std::unique_ptr<ActiveWindow> m_window;
    QString m_words; // words.dct: dog, Hund, cat, Katze
};

namespace {

// The CR LF line ends matter: savesInPlace compares whole files byte for byte, so a save that
// turned them into LF would fail.
const QByteArray wordsBytes("dog\r\nHund\r\ncat\r\nKatze\r\n");

QTableView *tableOf(const QDialog &dialog)
{
    return control<QTableView>(dialog, u"pairTable");
}

// The editor's rows as "question|answer", the row for a new pair included.
QStringList rowsOf(const QDialog &dialog)
{
    // This is the model the table shows, so pairs hidden by the find field are missing here and
    // row numbers count the shown rows.
    const QAbstractItemModel *model = tableOf(dialog)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString() + u'|'
                    + model->index(row, 1).data().toString());
    return rows;
}

// Writes through the table's model without opening a cell editor. The row counts the shown rows,
// so under a find text row 0 may be a later pair. A failed check marks the test as failed but
// leaves only this function; the caller runs on.
void setCell(const QDialog &dialog, int row, int column, const QString &text)
{
    QAbstractItemModel *model = tableOf(dialog)->model();
    QVERIFY(model->setData(model->index(row, column), text));
}

// Keys go where the keyboard focus is, as a user's do: "=text" types the text.
void press(const QStringList &keys)
{
    for (const QString &key : keys) {
        // The focus can arrive some events after a window opens, and a key needs a widget to go
        // to. It is also looked up anew for each key, because a key may open a cell editor that
        // takes the focus from the table.
        QTRY_VERIFY(QApplication::focusWidget());
        if (key.startsWith(u'=')) {
            // The characters have to be in Latin-1, since toLatin1 gives 0 for others. In "=Kater"
            // the K goes to the table and opens the cell editor, which then receives "ater".
            for (const QChar c : key.mid(1))
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            continue;
        }
        // The names are read in Qt's portable form, the same in any language: "Ctrl+Shift+Z"
        // becomes Key_Z with two modifiers. Only the first combination of a sequence is used.
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    // An edit ended by Enter is committed once the events queued for it are handled.
    QCoreApplication::processEvents();
}

// Opened without the Text flag, so CR LF stays as it is on disk. A file that cannot be opened
// gives a text of its own, which a comparison reports and which cannot be taken for an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Both events go to the native window's handle, as those of the platform do, and Qt picks the
// widget at the centre. The enter event has to come first, because the drop is delivered to the
// target that the enter event found.
void dropFile(QWidget *window, const QString &path)
{
    // The events keep just a pointer to the data, so it has to outlive both of them.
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

void TestDictionaryEditor::init()
{
    m_window = std::make_unique<ActiveWindow>("one\neins\n", 7);
    // Keys sent to the focus widget need an active window. If this check fails, QTest skips the
    // test function.
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    // Written into the window's folder but not loaded: until a test calls load(m_words), the
    // window has the pair one and eins.
    m_words = m_window->folder().writeFile(u"words.dct"_s, wordsBytes);
}

void TestDictionaryEditor::cleanup()
{
    // Also runs after a failed test, so that its window cannot stay active and take the keys of
    // the next one.
    m_window.reset();
}

void TestDictionaryEditor::load(const QString &path) const
{
    // The answer has to be queued before the click, which asks for the file and loads it before it
    // returns.
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
}

void TestDictionaryEditor::edit(const std::function<void(QDialog &)> &during) const
{
    // The hook has to be in place before the key, since it runs while the key press is still being
    // handled. Thus callers can compare what during recorded as soon as edit returns. If the
    // dialog does not become active, during is not run.
    m_window->ui().duringDialog = [during](QDialog *dialog) {
        // A dialog counts as active with its parent; the keys need it active itself.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        during(*dialog);
    };
    m_window->control<QListView>(u"ListBox1")->setFocus();
    QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
    // A dialog opened later in the same test must not run these edits again.
    m_window->ui().duringDialog = nullptr;
}

void TestDictionaryEditor::opensEachWay_data()
{
    QTest::addColumn<QStringList>("menuKeys"); // on the list's menu; empty: keys on the window
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("rows");

    // Rows read as rowsOf gives them. The last one, "|", is the empty row in which a new pair is
    // typed; an empty dictionary has that row alone.
    const QStringList loaded { u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    const QStringList none { u"|"_s };
    QTest::newRow("Ctrl+E") << QStringList() << u"Ctrl+E"_s << 0 << loaded;
    QTest::newRow("Ctrl+E on the write page") << QStringList() << u"Ctrl+E"_s << 1 << loaded;
    QTest::newRow("Ctrl+N") << QStringList() << u"Ctrl+N"_s << 0 << none;
    QTest::newRow("Ctrl+N on the choice page") << QStringList() << u"Ctrl+N"_s << 2 << none;
    // The first Down reaches "Add pair" and the second skips the separator to "Edit dictionary…";
    // a third reaches "New dictionary…". The page is used by the rows with a key only.
    QTest::newRow("menu: Edit dictionary")
        << QStringList { u"Down"_s, u"Down"_s, u"Return"_s } << QString() << 0 << loaded;
    QTest::newRow("menu: New dictionary")
        << QStringList { u"Down"_s, u"Down"_s, u"Down"_s, u"Return"_s } << QString() << 0 << none;
}

void TestDictionaryEditor::opensEachWay()
{
    QFETCH(QStringList, menuKeys);
    QFETCH(QString, key);
    QFETCH(int, page);
    QFETCH(QStringList, rows);

    load(m_words);
    // The values are copied out while the dialog is open and compared afterwards. Their starting
    // values match no expected result, so the test also fails if no dialog opens.
    QStringList shown;
    QString name;
    bool modal = false;
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        name = dialog->objectName();
        modal = dialog->isModal();
        shown = rowsOf(*dialog);
        QVERIFY(control<QLineEdit>(*dialog, u"findEdit"));
    };
    if (menuKeys.isEmpty()) {
        m_window->begin(page);
        press({ key });
    } else {
        // The hook runs while the menu is open, and the menu takes keys only once it is on screen.
        // The last key, Return, triggers the chosen entry.
        m_window->ui().closePopup = [&menuKeys](QMenu *menu) {
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (const QString &menuKey : menuKeys)
                QTest::keyClick(menu, QKeySequence::fromString(menuKey)[0].key());
        };
        m_window->control<QListView>(u"ListBox1")->setFocus();
        // Shift+F10 is the usual key for a context menu, so this covers the way in without a
        // mouse.
        QTest::keyClick(m_window->control(u"ListBox1"), Qt::Key_F10, Qt::ShiftModifier);
        // The empty caption is the separator. The order is checked because the Down keys of the
        // data rows count on it.
        QCOMPARE(
            m_window->ui().popups.constLast().captions,
            QStringList({ u"Add pair"_s, QString(), u"Edit dictionary…"_s, u"New dictionary…"_s }));
    }
    QCOMPARE(name, u"dictionaryEditor"_s);
    QVERIFY(modal);
    QCOMPARE(shown, rows);
}

void TestDictionaryEditor::peekShowsNoCommands()
{
    m_window->begin(1);
    QWidget *panel = m_window->control(u"Panel2");
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F10, Qt::ShiftModifier);
    // The whole list is compared, so one command added to this menu would fail the test. The
    // single entry is the answer to "one", the question of the pair given in init.
    QCOMPARE(m_window->ui().popups.constLast().captions, QStringList { u"eins"_s });
}

void TestDictionaryEditor::closingTakesTheEditedPairs()
{
    load(m_words);
    m_window->begin(1);
    // Taken after the test has begun, so that it holds the question being asked before the edits.
    const WindowState before = WindowState::of(m_window->form());
    edit([](QDialog &dialog) {
        setCell(dialog, 1, 1, u"Kater"_s);
        // Row 2 is the empty row; writing into it adds a third pair, which pairCount shows below.
        setCell(dialog, 2, 0, u"cow"_s);
        setCell(dialog, 2, 1, u"Kuh"_s);
    });
    const WindowState after = WindowState::of(m_window->form());
    // WindowState lists questions and answers in turn, so three pairs make six rows.
    QCOMPARE(after.rows,
             QStringList({ u"dog"_s, u"Hund"_s, u"cat"_s, u"Kater"_s, u"cow"_s, u"Kuh"_s }));
    QCOMPARE(after.pairCount, 3);
    QCOMPARE(after.status, m_words + u" (not saved)"_s);
    // The running test goes on with the pairs it began with.
    QCOMPARE(after.writeQuestion, before.writeQuestion);
    // Closing the editor hands the pairs to the window but writes no file, which is why the status
    // carries the mark.
    QCOMPARE(contents(m_words), wordsBytes);
}

void TestDictionaryEditor::keysEdit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("rows");

    // Moving the first pair down and moving the second up give the same order, so both of those
    // rows expect swapped.
    const QStringList opened { u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    const QStringList swapped { u"cat|Katze"_s, u"dog|Hund"_s, u"|"_s };
    const QStringList catOnly { u"cat|Katze"_s, u"|"_s };
    // The new empty pair lands at row 1 and pushes cat to row 2; the empty row for a new pair
    // stays last.
    QTest::newRow("Ins inserts above")
        << 1 << 0 << QStringList { u"Ins"_s }
        << QStringList { u"dog|Hund"_s, u"|"_s, u"cat|Katze"_s, u"|"_s };
    QTest::newRow("Ctrl+Del deletes") << 0 << 1 << QStringList { u"Ctrl+Del"_s } << catOnly;
    QTest::newRow("Ctrl+Down moves down") << 0 << 0 << QStringList { u"Ctrl+Down"_s } << swapped;
    QTest::newRow("Ctrl+Up moves up") << 1 << 1 << QStringList { u"Ctrl+Up"_s } << swapped;
    // The undo rows build on one another: Ctrl+Del leaves cat only, Ctrl+Z brings dog back to its
    // old place, and a redo removes it again.
    QTest::newRow("Ctrl+Z undoes")
        << 0 << 0 << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s } << opened;
    QTest::newRow("Ctrl+Shift+Z redoes")
        << 0 << 0 << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s } << catOnly;
    QTest::newRow("Ctrl+Y redoes")
        << 0 << 0 << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s, u"Ctrl+Y"_s } << catOnly;
    // Typing on a cell replaces its text, so Katze becomes Kater and not KatzeKater.
    QTest::newRow("typing edits, Enter ends")
        << 1 << 1 << QStringList { u"=Kater"_s, u"Return"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Kater"_s, u"|"_s };
    // F2 opens the cell with its text selected. End drops the selection and goes behind the text,
    // so the s gives "dogs"; without it the s would replace "dog".
    QTest::newRow("F2 edits") << 0 << 0 << QStringList { u"F2"_s, u"End"_s, u"=s"_s, u"Return"_s }
                              << QStringList { u"dogs|Hund"_s, u"cat|Katze"_s, u"|"_s };
    // Tab commits cow and moves to the answer cell beside it. Once the row is in use, a new empty
    // row follows it.
    QTest::newRow("typing below adds, Tab moves on")
        << 2 << 0 << QStringList { u"=cow"_s, u"Tab"_s, u"=Kuh"_s, u"Return"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"|"_s };
    // Two Downs lead from row 0 to the empty row 2, so the paste adds a pair and overwrites none.
    QTest::newRow("Ctrl+C and Ctrl+V copy a pair")
        << 0 << 0 << QStringList { u"Ctrl+C"_s, u"Down"_s, u"Down"_s, u"Ctrl+V"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"dog|Hund"_s, u"|"_s };
}

void TestDictionaryEditor::keysEdit()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);

    load(m_words);
    QStringList shown;
    edit([&](QDialog &dialog) {
        QTableView *table = tableOf(dialog);
        // The keys go to the focus widget, so the table needs the focus before press. Current and
        // selected cell are set together, as a click would do.
        table->setFocus();
        table->selectionModel()->setCurrentIndex(table->model()->index(row, column),
                                                 QItemSelectionModel::ClearAndSelect);
        press(keys);
        shown = rowsOf(dialog);
    });
    QCOMPARE(shown, rows);
}

void TestDictionaryEditor::findShowsMatchingPairs()
{
    load(m_words);
    edit([](QDialog &dialog) {
        auto *find = control<QLineEdit>(dialog, u"findEdit");
        press({ u"Ctrl+F"_s });
        QCOMPARE(QApplication::focusWidget(), find);
        // "KAT" finds Katze in the answer column although the case differs; "cat" itself does not
        // contain it. The empty row stays in view under any match.
        press({ u"=KAT"_s });
        QTRY_COMPARE(rowsOf(dialog), QStringList({ u"cat|Katze"_s, u"|"_s }));
        // The one row shown is the second pair.
        setCell(dialog, 0, 1, u"Kater"_s);
        // Esc in the find field empties it and brings all rows back, but must not close the
        // dialog. The edit made under the filter shows up at the second pair.
        press({ u"Esc"_s });
        QCOMPARE(find->text(), QString());
        QCOMPARE(rowsOf(dialog), QStringList({ u"dog|Hund"_s, u"cat|Kater"_s, u"|"_s }));
        QVERIFY(dialog.isVisible());
        QCOMPARE(control<QLabel>(dialog, u"countsLabel")->text(), u"Pairs: 2"_s);
        // A pair without an answer still counts as a pair, so the total stays 2 and the label adds
        // the one that cannot be asked.
        setCell(dialog, 0, 1, QString());
        QCOMPARE(control<QLabel>(dialog, u"countsLabel")->text(),
                 u"Pairs: 2, cannot be asked: 1"_s);
    });
}

void TestDictionaryEditor::savesInPlace()
{
    load(m_words);
    edit([this](QDialog &dialog) {
        setCell(dialog, 1, 1, u"Kater"_s);
        press({ u"Ctrl+S"_s });
        // Checked while the editor is still open: the save writes at once and the window's status
        // loses its mark without waiting for the close.
        QCOMPARE(contents(m_words), QByteArray("dog\r\nHund\r\ncat\r\nKater\r\n"));
        QCOMPARE(WindowState::of(m_window->form()).status, m_words);
    });
    // No request means that Ctrl+S wrote to the loaded file without asking for a name.
    QVERIFY(m_window->ui().saveRequests.isEmpty());
    QCOMPARE(WindowState::of(m_window->form()).status, m_words);
    load(m_words + u"-other"_s); // fails; the dialog opened at the saved file first
    QCOMPARE(m_window->ui().openRequests.constLast().selectedFile, m_words);
}

void TestDictionaryEditor::saveGoesToSaveAs_data()
{
    QTest::addColumn<QString>("key"); // opens the editor
    QTest::addColumn<QString>("saveKey");
    QTest::addColumn<bool>("loaded");

    // Neither the default dictionary nor a new one has a file chosen by the user, so plain Ctrl+S
    // has to ask for one. The last row has such a file and asks because of Ctrl+Shift+S.
    QTest::newRow("the default dictionary") << u"Ctrl+E"_s << u"Ctrl+S"_s << false;
    QTest::newRow("a new one") << u"Ctrl+N"_s << u"Ctrl+S"_s << false;
    QTest::newRow("Save As") << u"Ctrl+E"_s << u"Ctrl+Shift+S"_s << true;
}

void TestDictionaryEditor::saveGoesToSaveAs()
{
    QFETCH(QString, key);
    QFETCH(QString, saveKey);
    QFETCH(bool, loaded);

    if (loaded)
        load(m_words);
    const QString saved = m_window->folder().filePath(u"saved.tsv"_s);
    m_window->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::TabSeparated });
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // The comma makes the writer put the field in quotes, even though the separator is a tab.
        setCell(*dialog, 0, 0, u"a, b"_s);
        setCell(*dialog, 0, 1, u"c"_s);
        press({ saveKey });
    };
    press({ key });
    QCOMPARE(m_window->ui().saveRequests.size(), 1);
    // Only the start is compared, because in the Save As row the pair cat and Katze follows the
    // edited one.
    QVERIFY(contents(saved).startsWith("\"a, b\"\tc\n"));
    QCOMPARE(WindowState::of(m_window->form()).status, saved);
    // Saving under another name leaves the loaded file as it was.
    QCOMPARE(contents(m_words), wordsBytes);
}

void TestDictionaryEditor::failedSaveKeepsTheEdits()
{
    load(m_words);
    // The file's name now denotes a folder.
    QVERIFY(QFile::remove(m_words));
    // A folder of that name makes the write fail whatever the user's rights are. It has to come
    // after load, which still needs the file.
    QVERIFY(QDir().mkdir(m_words));
    edit([this](QDialog &dialog) {
        setCell(dialog, 0, 0, u"hound"_s);
        press({ u"Ctrl+S"_s });
        QCOMPARE(m_window->ui().errors.size(), 1);
        QVERIFY2(m_window->ui().errors.constFirst().contains(m_words),
                 qPrintable(m_window->ui().errors.constFirst()));
        // The edit has to outlive the failure twice: here in the open editor, and below in the
        // window after closing.
        QCOMPARE(rowsOf(dialog).constFirst(), u"hound|Hund"_s);
    });
    const WindowState after = WindowState::of(m_window->form());
    QCOMPARE(after.rows.constFirst(), u"hound"_s);
    QCOMPARE(after.status, m_words + u" (not saved)"_s);
    // The failed save must not have removed or replaced what stands at the path.
    QVERIFY(QFileInfo(m_words).isDir());
}

void TestDictionaryEditor::asksBeforeLeavingTheCodePage_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: UTF-8") << true;
    QTest::newRow("no: nothing written") << false;
}

void TestDictionaryEditor::asksBeforeLeavingTheCodePage()
{
    QFETCH(bool, yes);

    // "кошка" and "cat" in Windows-1251.
    const QByteArray cp1251("\xEA\xEE\xF8\xEA\xE0\ncat\n");
    const QString path = m_window->folder().writeFile(u"ru.dct"_s, cp1251);
    load(path);
    m_window->ui().yesAnswer = yes;
    edit([](QDialog &dialog) {
        // This character has no code in Windows-1251, so the save cannot keep the file's encoding
        // and has to ask.
        setCell(dialog, 0, 1, u"猫"_s);
        press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_window->ui().questions.size(), 1);
    // After yes the whole file is UTF-8, without a byte order mark and still with LF line ends.
    // After no the old bytes are untouched and the status keeps its mark.
    QCOMPARE(contents(path), yes ? u"кошка\n猫\n"_s.toUtf8() : cp1251);
    QCOMPARE(WindowState::of(m_window->form()).status.endsWith(u" (not saved)"_s), !yes);
}

void TestDictionaryEditor::asksAboutUnsavedEdits_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");

    // Four ways times three answers make twelve rows. The answer travels as an int and is turned
    // back into an UnsavedAnswer in the test.
    for (const QString &way : { u"Load"_s, u"New"_s, u"drop"_s, u"close"_s }) {
        QTest::addRow("%s, Save", qPrintable(way)) << way << int(UnsavedAnswer::Save);
        QTest::addRow("%s, Discard", qPrintable(way)) << way << int(UnsavedAnswer::Discard);
        QTest::addRow("%s, Cancel", qPrintable(way)) << way << int(UnsavedAnswer::Cancel);
    }
}

void TestDictionaryEditor::asksAboutUnsavedEdits()
{
    QFETCH(QString, way);
    QFETCH(int, answer);

    const QString other = m_window->folder().writeFile(u"other.dct"_s, "owl\nEule\n");
    load(m_words);
    edit([](QDialog &dialog) { setCell(dialog, 0, 0, u"hound"_s); });
    // Taken after the edit, so a cancel has to bring back the edited pairs and the mark, not the
    // state of the file.
    const WindowState before = WindowState::of(m_window->form());
    m_window->ui().unsavedAnswers.append(UnsavedAnswer(answer));
    bool editorOpened = false;
    // Replaces the hook of edit: from here on, an editor that opens is just noted. It should open
    // for New, and not after Cancel.
    m_window->ui().duringDialog = [&](QDialog *) { editorOpened = true; };

    if (way == u"Load")
        load(other);
    else if (way == u"New")
        press({ u"Ctrl+N"_s });
    else if (way == u"drop")
        dropFile(&m_window->form(), other);
    else
        m_window->form().close();

    // Exactly one question, whichever way was taken; asking twice would be as wrong as not asking.
    QCOMPARE(m_window->ui().unsavedQuestions, 1);
    const bool goesOn = UnsavedAnswer(answer) != UnsavedAnswer::Cancel;
    // Save writes the edited pairs to the old file before going on. Discard and Cancel both leave
    // its bytes alone.
    QCOMPARE(contents(m_words),
             UnsavedAnswer(answer) == UnsavedAnswer::Save
                 ? QByteArray("hound\r\nHund\r\ncat\r\nKatze\r\n")
                 : wordsBytes);
    const WindowState after = WindowState::of(m_window->form());
    if (!goesOn) {
        QCOMPARE(after, before);
        QVERIFY(m_window->form().isVisible());
        QVERIFY(!editorOpened);
    } else if (way == u"Load" || way == u"drop") {
        QCOMPARE(after.rows, QStringList({ u"owl"_s, u"Eule"_s }));
    } else if (way == u"New") {
        QVERIFY(editorOpened);
        QCOMPARE(after.status, u"New dictionary (not saved)"_s);
    } else {
        QVERIFY(!m_window->form().isVisible());
    }
}

void TestDictionaryEditor::inverseKeepsTheMark()
{
    load(m_words);
    edit([](QDialog &dialog) { setCell(dialog, 0, 0, u"hound"_s); });
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    const WindowState after = WindowState::of(m_window->form());
    // Each pair swaps its two words while the pairs keep their order. The swap must not clear the
    // mark, since the edit to hound is still not in the file.
    QCOMPARE(after.rows, QStringList({ u"Hund"_s, u"hound"_s, u"Katze"_s, u"cat"_s }));
    QCOMPARE(after.status, m_words + u" (not saved)"_s);
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestDictionaryEditor)
#include "tst_dictionaryeditor.moc"
