// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorsession.h"
#include "windowstate.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The dictionary editor as the window opens and closes it: its ways in, its keys and find.
class TestDictionaryEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row, so each gets a
    // new window and a new words.dct. The wait matters because the tests send keys to whatever has
    // the focus.
    void init()
    {
        m_session = std::make_unique<EditorSession>();
        QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    }
    // The window goes before the next init() builds another, so two never compete for activation.
    void cleanup() { m_session.reset(); }

    void opensEachWay_data();
    void opensEachWay();
    void peekShowsNoCommands();
    void closingTakesTheEditedPairs();
    void keysEdit_data();
    void keysEdit();
    void findShowsMatchingPairs();

private:
    std::unique_ptr<EditorSession> m_session;
};

// A row opens the editor either by a key on the window, with the given page begun first, or by
// walking the list's menu. The rows expected tell the two commands apart: the loaded pairs for
// editing, the blank row alone for a new dictionary.
void TestDictionaryEditor::opensEachWay_data()
{
    QTest::addColumn<QStringList>("menuKeys"); // on the list's menu; empty: keys on the window
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("rows");

    // The last "|" is the blank row for a new pair, which the editor shows below the pairs.
    const QStringList loaded { u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    const QStringList none { u"|"_s };
    QTest::newRow("Ctrl+E") << QStringList() << u"Ctrl+E"_s << 0 << loaded;
    QTest::newRow("Ctrl+E on the write page") << QStringList() << u"Ctrl+E"_s << 1 << loaded;
    QTest::newRow("Ctrl+N") << QStringList() << u"Ctrl+N"_s << 0 << none;
    QTest::newRow("Ctrl+N on the choice page") << QStringList() << u"Ctrl+N"_s << 2 << none;
    // The first Down lands on "Add pair" and the second skips the separator to "Edit dictionary…";
    // one more reaches "New dictionary…". A new entry above them changes these counts.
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

    // Loaded for every row, so that a new dictionary showing only the blank row proves the loaded
    // pairs were left out.
    m_session->load(m_session->words());
    QStringList shown;
    QString name;
    bool modal = false;
    // What the dialog shows is copied out while it is open and compared after it has closed. A
    // check that fails in here ends only the lambda, not the test.
    m_session->ui().duringDialog = [&](QDialog *dialog) {
        name = dialog->objectName();
        modal = dialog->isModal();
        shown = EditorSession::rowsOf(*dialog);
        QVERIFY(control<QLineEdit>(*dialog, u"findEdit"));
    };
    if (menuKeys.isEmpty()) {
        m_session->window().begin(page);
        EditorSession::press({ key });
    } else {
        // The hook has to be in place before Shift+F10 below, since it runs while the menu is
        // open. The keys go straight to the menu and carry no modifiers.
        m_session->ui().closePopup = [&menuKeys](QMenu *menu) {
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            for (const QString &menuKey : menuKeys)
                QTest::keyClick(menu, QKeySequence::fromString(menuKey)[0].key());
        };
        m_session->window().control<QListView>(u"ListBox1")->setFocus();
        QTest::keyClick(m_session->window().control(u"ListBox1"), Qt::Key_F10, Qt::ShiftModifier);
        // Separators are recorded as empty captions. The order matters to the counts of Down in
        // the data rows.
        QCOMPARE(m_session->ui().popups.constLast().captions,
                 QStringList({ u"Add pair"_s, QString(), u"Edit dictionary…"_s,
                               u"New dictionary…"_s, u"Save"_s, u"Save As…"_s, u"Print…"_s,
                               u"Flashcards…"_s, QString(), u"Speak"_s }));
    }
    // If no dialog opened, the name is still empty and the test fails here.
    QCOMPARE(name, u"dictionaryEditor"_s);
    QVERIFY(modal);
    QCOMPARE(shown, rows);
}

// The menu key on this panel during a write test brings up the answer, "eins" for the window's own
// single pair. The exact comparison shows that none of the dictionary commands of the list's menu
// are added to it.
void TestDictionaryEditor::peekShowsNoCommands()
{
    m_session->window().begin(1);
    QWidget *panel = m_session->window().control(u"Panel2");
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(m_session->ui().popups.constLast().captions, QStringList { u"eins"_s });
}

// Closing the editor hands its pairs to the window without writing them to the file, and leaves a
// running test alone.
void TestDictionaryEditor::closingTakesTheEditedPairs()
{
    m_session->load(m_session->words());
    m_session->window().begin(1);
    // Taken after the test began, so that its question can be compared with the one shown after
    // the edits.
    const WindowState before = WindowState::of(m_session->window().form());
    // Row 1 is cat, whose answer changes. Row 2 is the blank row, and filling both its cells makes
    // cow the third pair.
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 1, 1, u"Kater"_s);
        EditorSession::setCell(dialog, 2, 0, u"cow"_s);
        EditorSession::setCell(dialog, 2, 1, u"Kuh"_s);
    });
    const WindowState after = WindowState::of(m_session->window().form());
    QCOMPARE(after.rows,
             QStringList({ u"dog"_s, u"Hund"_s, u"cat"_s, u"Kater"_s, u"cow"_s, u"Kuh"_s }));
    QCOMPARE(after.pairCount, 3);
    // The mark in the status and the unchanged bytes below belong together: the edits are in the
    // window but not yet in words.dct.
    QCOMPARE(after.status, m_session->words() + u" (not saved)"_s);
    // The running test goes on with the pairs it began with.
    QCOMPARE(after.writeQuestion, before.writeQuestion);
    QCOMPARE(EditorSession::contents(m_session->words()), EditorSession::wordsBytes);
}

// Each row puts the cursor on one cell, sends keys and names the rows expected with the find field
// empty again. Row and column count among the rows shown once the find text has been applied.
void TestDictionaryEditor::keysEdit_data()
{
    QTest::addColumn<QStringList>("added"); // pairs typed in below words' two first
    QTest::addColumn<QString>("find"); // typed in the find field first; emptied at the end
    QTest::addColumn<int>("row"); // of the rows shown
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("rows");

    const QStringList none;
    const QStringList opened { u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    const QStringList swapped { u"cat|Katze"_s, u"dog|Hund"_s, u"|"_s };
    const QStringList catOnly { u"cat|Katze"_s, u"|"_s };
    // Row 1 is cat, so the new blank pair comes between dog and cat; the blank row at the end
    // stays as well.
    QTest::newRow("Ins inserts above")
        << none << QString() << 1 << 0 << QStringList { u"Ins"_s }
        << QStringList { u"dog|Hund"_s, u"|"_s, u"cat|Katze"_s, u"|"_s };
    // The cursor is in the answer column, yet the whole pair goes and not just the cell.
    QTest::newRow("Ctrl+Del deletes")
        << none << QString() << 0 << 1 << QStringList { u"Ctrl+Del"_s } << catOnly;
    QTest::newRow("Ctrl+Down moves down")
        << none << QString() << 0 << 0 << QStringList { u"Ctrl+Down"_s } << swapped;
    QTest::newRow("Ctrl+Up moves up")
        << none << QString() << 1 << 1 << QStringList { u"Ctrl+Up"_s } << swapped;
    // The selection follows the block, which moves on the second time.
    const QStringList fourPairs { u"cow|Kuh"_s, u"owl|Eule"_s };
    // The block is dog and cat. One step gives cow, dog, cat, owl and the second cow, owl, dog,
    // cat. If the selection stayed behind on the old rows, the second step would move other pairs.
    QTest::newRow("a block moved down twice")
        << fourPairs << QString() << 0 << 0
        << QStringList { u"Shift+Down"_s, u"Ctrl+Down"_s, u"Ctrl+Down"_s }
        << QStringList { u"cow|Kuh"_s, u"owl|Eule"_s, u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    // The block is cow and owl, chosen from the bottom up. It passes cat first and dog second, so
    // it ends on top in its own order.
    QTest::newRow("a block moved up twice")
        << fourPairs << QString() << 3 << 1
        << QStringList { u"Shift+Up"_s, u"Ctrl+Up"_s, u"Ctrl+Up"_s }
        << QStringList { u"cow|Kuh"_s, u"owl|Eule"_s, u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
    // Undo and redo are checked against the same deletion of dog: one undo brings it back, and a
    // redo by either key takes it out again.
    QTest::newRow("Ctrl+Z undoes")
        << none << QString() << 0 << 0 << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s } << opened;
    QTest::newRow("Ctrl+Shift+Z redoes")
        << none << QString() << 0 << 0
        << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s, u"Ctrl+Shift+Z"_s } << catOnly;
    QTest::newRow("Ctrl+Y redoes")
        << none << QString() << 0 << 0 << QStringList { u"Ctrl+Del"_s, u"Ctrl+Z"_s, u"Ctrl+Y"_s }
        << catOnly;
    // Typing on a selected cell replaces its text, so Katze becomes Kater and not KatzeKater.
    QTest::newRow("typing edits, Enter ends")
        << none << QString() << 1 << 1 << QStringList { u"=Kater"_s, u"Return"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Kater"_s, u"|"_s };
    // F2 keeps the text in the cell, unlike typing; End then puts the cursor behind it, so the s
    // makes dogs.
    QTest::newRow("F2 edits") << none << QString() << 0 << 0
                              << QStringList { u"F2"_s, u"End"_s, u"=s"_s, u"Return"_s }
                              << QStringList { u"dogs|Hund"_s, u"cat|Katze"_s, u"|"_s };
    // Tab has to finish the question and go to the answer of the same row for Kuh to end up beside
    // cow.
    QTest::newRow("typing below adds, Tab moves on")
        << none << QString() << 2 << 0
        << QStringList { u"=cow"_s, u"Tab"_s, u"=Kuh"_s, u"Return"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"cow|Kuh"_s, u"|"_s };
    // One cell is selected, but the whole pair is copied: pasted in the blank row it brings Hund
    // along with dog.
    QTest::newRow("Ctrl+C and Ctrl+V copy a pair")
        << none << QString() << 0 << 0
        << QStringList { u"Ctrl+C"_s, u"Down"_s, u"Down"_s, u"Ctrl+V"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"dog|Hund"_s, u"|"_s };
    // The copied pair starts with its question, cat. Pasted from the answer column on, cat
    // replaces Hund, and Katze is not put anywhere.
    QTest::newRow("Ctrl+V in the answers fills answers")
        << none << QString() << 1 << 1 << QStringList { u"Ctrl+C"_s, u"Up"_s, u"Ctrl+V"_s }
        << QStringList { u"dog|cat"_s, u"cat|Katze"_s, u"|"_s };
    // With Find on, the rows shown are not the pairs' own: the commands work on those shown.
    QTest::newRow("Find, Ctrl+Del deletes the pair shown")
        << none << u"kat"_s << 0 << 0 << QStringList { u"Ctrl+Del"_s }
        << QStringList { u"dog|Hund"_s, u"|"_s };
    // The pair is row 0 of those shown but the second of the dictionary. Moving up takes it past
    // dog, which the search hides.
    QTest::newRow("Find, Ctrl+Up moves the pair shown")
        << none << u"kat"_s << 0 << 1 << QStringList { u"Ctrl+Up"_s } << swapped;
    // "at" shows cat, bat and rat and hides dog and cow. The block of cat and bat moves one place
    // in the full list each time: past the hidden cow first, then past rat. That leaves dog, cow,
    // rat, cat, bat.
    QTest::newRow("Find, a block moved down twice")
        << QStringList { u"bat|Fledermaus"_s, u"cow|Kuh"_s, u"rat|Ratte"_s } << u"at"_s << 0 << 0
        << QStringList { u"Shift+Down"_s, u"Ctrl+Down"_s, u"Ctrl+Down"_s }
        << QStringList { u"dog|Hund"_s,  u"cow|Kuh"_s,        u"rat|Ratte"_s,
                         u"cat|Katze"_s, u"bat|Fledermaus"_s, u"|"_s };
    // With one match shown, a single Down reaches the blank row, and the copy is added at the end
    // of the full list.
    QTest::newRow("Find, Ctrl+C and Ctrl+V copy the pair shown")
        << none << u"kat"_s << 0 << 0 << QStringList { u"Ctrl+C"_s, u"Down"_s, u"Ctrl+V"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"cat|Katze"_s, u"|"_s };
    // Not all into the one cell being edited.
    QTest::newRow("Ctrl+V of rows in a cell being edited pastes rows")
        << none << QString() << 0 << 0
        << QStringList { u"Shift+Down"_s, u"Ctrl+C"_s, u"Down"_s,  u"Down"_s,
                         u"F2"_s,         u"=x"_s,     u"Ctrl+V"_s }
        << QStringList { u"dog|Hund"_s, u"cat|Katze"_s, u"dog|Hund"_s, u"cat|Katze"_s, u"|"_s };
}

// The steps run in a fixed order inside the open editor: add pairs, search, place the cursor, send
// the keys, clear the search, read the rows. The comparison waits until edit() has returned.
void TestDictionaryEditor::keysEdit()
{
    QFETCH(QStringList, added);
    QFETCH(QString, find);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);

    m_session->load(m_session->words());
    QStringList shown;
    m_session->edit([&](QDialog &dialog) {
        QTableView *table = EditorSession::tableOf(dialog);
        // The blank row starts at index 2, below the two pairs of words.dct. Filling it brings a
        // new one at 3, so each further pair goes one row lower.
        for (int pair = 0; pair < added.size(); ++pair) {
            const QStringList cells = added.at(pair).split(u'|');
            EditorSession::setCell(dialog, 2 + pair, 0, cells.at(0));
            EditorSession::setCell(dialog, 2 + pair, 1, cells.at(1));
        }
        auto *findEdit = control<QLineEdit>(dialog, u"findEdit");
        if (!find.isEmpty()) {
            // The table changes to another model while a search is on, and not necessarily at
            // once. Choosing the cell before that would count the row in the full list.
            const QAbstractItemModel *unfiltered = table->model();
            EditorSession::press({ u"Ctrl+F"_s, u"="_s + find });
            QTRY_VERIFY(table->model() != unfiltered);
        }
        // The search left the focus in the find field, and press() types wherever the focus is.
        // The model is asked for again because the search may have replaced it.
        table->setFocus();
        table->selectionModel()->setCurrentIndex(table->model()->index(row, column),
                                                 QItemSelectionModel::ClearAndSelect);
        EditorSession::press(keys);
        // With the search still on, rowsOf() would return the matches only. Esc empties a filled
        // find field; in an empty one it would close the editor.
        if (!find.isEmpty()) {
            findEdit->setFocus();
            EditorSession::press({ u"Esc"_s });
            QCOMPARE(findEdit->text(), QString());
        }
        shown = EditorSession::rowsOf(dialog);
    });
    QCOMPARE(shown, rows);
}

void TestDictionaryEditor::findShowsMatchingPairs()
{
    m_session->load(m_session->words());
    m_session->edit([](QDialog &dialog) {
        auto *find = control<QLineEdit>(dialog, u"findEdit");
        EditorSession::press({ u"Ctrl+F"_s });
        QCOMPARE(QApplication::focusWidget(), find);
        EditorSession::press({ u"=KAT"_s });
        // "KAT" finds Katze, so case does not count. The wait is needed because the rows follow
        // the typing with a delay.
        QTRY_COMPARE(EditorSession::rowsOf(dialog), QStringList({ u"cat|Katze"_s, u"|"_s }));
        // The one row shown is the second pair.
        EditorSession::setCell(dialog, 0, 1, u"Kater"_s);
        EditorSession::press({ u"Esc"_s });
        QCOMPARE(find->text(), QString());
        // The change made in row 0 of the matches has reached cat, the second pair, and dog is
        // untouched.
        QCOMPARE(EditorSession::rowsOf(dialog),
                 QStringList({ u"dog|Hund"_s, u"cat|Kater"_s, u"|"_s }));
        QVERIFY(dialog.isVisible());
        QCOMPARE(control<QLabel>(dialog, u"countsLabel")->text(), u"Pairs: 2"_s);
        // With the search cleared, row 0 is dog again. Without an answer it still counts as a
        // pair, but as one that cannot be asked.
        EditorSession::setCell(dialog, 0, 1, QString());
        QCOMPARE(control<QLabel>(dialog, u"countsLabel")->text(),
                 u"Pairs: 2, cannot be asked: 1"_s);
        // Esc in the emptied field closes the editor, as anywhere else in it.
        QCOMPARE(QApplication::focusWidget(), find);
        EditorSession::press({ u"Esc"_s });
        QVERIFY(!dialog.isVisible());
    });
}

QTEST_MAIN(TestDictionaryEditor)
#include "tst_dictionaryeditor.moc"
