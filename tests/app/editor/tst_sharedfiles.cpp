// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlreader.h"
#include "editorsession.h"
#include "windowstate.h"

#include <QDialog>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the editor on real files that change on disk between loading and saving. Each test writes a
// starting file, loads it into a fresh session, edits cells, lets saveAsAnotherProgram change the
// file, and then compares the file, the window's state and the questions the session's UI
// recorded. KVTML files are expected to be merged, while .dct, .tsv and .csv files are expected to
// raise a question first. Answers have to be set before the step that raises the question, because
// the save runs within the key press.
QByteArray kvtmlFile(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           "  <identifiers>\n"
           "    <identifier id=\"0\"><name>English</name></identifier>\n"
           "    <identifier id=\"1\"><name>German</name></identifier>\n"
           "  </identifiers>\n"
           "  <entries>\n"
        + entries + "  </entries>\n</kvtml>\n";
}

// The texts go in without XML escaping, so they must not hold characters such as & or <. The
// translation ids 0 and 1 match the identifiers in kvtmlFile: the question is English, the answer
// German.
QByteArray entry(int id, const QByteArray &question, const QByteArray &answer)
{
    return "    <entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>"
        + question + "</text></translation><translation id=\"1\"><text>" + answer
        + "</text></translation></entry>\n";
}

// The common starting point: row 0 is dog|Hund and row 1 is cat|Katze, so setCell(dialog, 0, 1,
// ...) replaces "Hund".
const QByteArray dogCat = kvtmlFile(entry(0, "dog", "Hund") + entry(1, "cat", "Katze"));

// Another program's save: over the file itself, or as a new file renamed over it, as many
// programs and sync tools save.
void saveAsAnotherProgram(const QString &path, const QByteArray &bytes, bool byRename)
{
    // With byRename, words.kvtml.other is written first and the path then names a different file;
    // without it, the same file is truncated and filled again. A watch tied to the old file would
    // miss what follows a rename.
    const QString target = byRename ? path + u".other"_s : path;
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes the buffered bytes, so the rename below puts a complete file in place.
    file.close();
    // std::rename replaces an existing target on POSIX systems; QFile::rename refuses to.
    if (byRename)
        QVERIFY(
            std::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
            == 0);
}

// Compares texts rather than XML bytes, so layout does not matter. Questions and answers alternate
// in one flat list: dog, Hund, cat, Katze.
QStringList linesOf(const QByteArray &kvtml)
{
    return KvtmlReader::read(kvtml).list.lines();
}

} // namespace

// A file another program saves while Glosso has it open: nothing of either is lost.
class TestSharedFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so questions and errors recorded in one row do not count in the
    // next. The window must be active before keys and shortcuts are sent to it.
    void init()
    {
        m_session = std::make_unique<EditorSession>();
        QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    }
    void cleanup() { m_session.reset(); }

    void mergesKvtml_data();
    void mergesKvtml();
    void asksOnceWhereBothChangedOneText();
    void noticesAChangeOnDisk_data();
    void noticesAChangeOnDisk();
    void asksBeforeOverwritingAChangedList_data();
    void asksBeforeOverwritingAChangedList();

private:
    std::unique_ptr<EditorSession> m_session;
};

void TestSharedFiles::mergesKvtml_data()
{
    QTest::addColumn<bool>("byRename");
    QTest::newRow("written over") << false;
    QTest::newRow("replaced by a rename") << true;
}

// The two sides change different things: the user turns Hund into Köter, the other program adds
// owl|Eule. All three pairs must survive without a question.
void TestSharedFiles::mergesKvtml()
{
    QFETCH(bool, byRename);
    const QString path = m_session->window().folder().writeFile(u"words.kvtml"_s, dogCat);
    m_session->load(path);
    m_session->edit([&](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 1, u"Köter"_s);
        // Saved after the load and the edit but before Ctrl+S, so the editor's save meets a file
        // that is not the one it loaded.
        saveAsAnotherProgram(
            path,
            kvtmlFile(entry(0, "dog", "Hund") + entry(1, "cat", "Katze") + entry(2, "owl", "Eule")),
            byRename);
        EditorSession::press({ u"Ctrl+S"_s });
        // The editor shows the pairs as saved, the other program's among them.
        QCOMPARE(EditorSession::rowsOf(dialog),
                 (QStringList { u"dog|Köter"_s, u"cat|Katze"_s, u"owl|Eule"_s, u"|"_s }));
        QVERIFY(!dialog.isWindowModified());
    });
    // Neither a failure nor the question about a changed file may appear, as the merge has no
    // clash to settle.
    QVERIFY(m_session->ui().errors.isEmpty());
    QVERIFY(m_session->ui().changedFiles.isEmpty());
    QCOMPARE(linesOf(EditorSession::contents(path)),
             (QStringList { u"dog"_s, u"Köter"_s, u"cat"_s, u"Katze"_s, u"owl"_s, u"Eule"_s }));
    // The main window must show the merged list too, not just the editor and the file.
    const WindowState after = WindowState::of(m_session->window().form());
    QCOMPARE(after.rows,
             (QStringList { u"dog"_s, u"Köter"_s, u"cat"_s, u"Katze"_s, u"owl"_s, u"Eule"_s }));
    QVERIFY2(after.status.startsWith(path) && after.status.contains(u"1 word added"_s),
             qPrintable(after.status));

    // The next save knows the file as written: nothing to merge, nothing asked.
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    // Row 2 is the owl pair that came from the other program; it can be edited like the user's
    // own.
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 2, 1, u"Uhu"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    // The bare path, without "1 word added", shows that this save merged nothing.
    QCOMPARE(WindowState::of(m_session->window().form()).status, path);
    QCOMPARE(linesOf(EditorSession::contents(path)).last(), u"Uhu"_s);
}

// Both answers clash: Hund became Köter here and Rüde there, Katze became Kater here and Mieze
// there. Two clashes still make one question, which names both of the user's texts.
void TestSharedFiles::asksOnceWhereBothChangedOneText()
{
    const QString path = m_session->window().folder().writeFile(u"words.kvtml"_s, dogCat);
    m_session->load(path);
    m_session->edit([&](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 1, u"Köter"_s);
        EditorSession::setCell(dialog, 1, 1, u"Kater"_s);
        saveAsAnotherProgram(path, kvtmlFile(entry(0, "dog", "Rüde") + entry(1, "cat", "Mieze")),
                             false);
        m_session->ui().yesAnswer = false; // the other program's texts stay
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_session->ui().questions.size(), 1);
    const QString question = m_session->ui().questions.constFirst();
    QVERIFY2(question.contains(u"Köter"_s) && question.contains(u"Kater"_s), qPrintable(question));
    // The one "no" settles both clashes, so no row keeps the user's text.
    QCOMPARE(linesOf(EditorSession::contents(path)),
             (QStringList { u"dog"_s, u"Rüde"_s, u"cat"_s, u"Mieze"_s }));
}

void TestSharedFiles::noticesAChangeOnDisk_data()
{
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("written over, nothing unsaved") << false << false;
    QTest::newRow("replaced by a rename, nothing unsaved") << true << false;
    QTest::newRow("replaced by a rename, edits unsaved") << true << true;
}

// With nothing unsaved, the window asks and then reloads. With unsaved edits it only says so in
// the status, because reloading would drop them.
void TestSharedFiles::noticesAChangeOnDisk()
{
    QFETCH(bool, byRename);
    QFETCH(bool, unsaved);
    const QString path = m_session->window().folder().writeFile(u"words.kvtml"_s, dogCat);
    m_session->load(path);
    // The program's own save is no change of another program's.
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 1, 1, u"Mieze"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    // The editor dialog has closed, and the main window has to be active again before it gets keys
    // or opens the next editor.
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    // The dialog closes without Ctrl+S, so "hound" is in the window while the file still says
    // "dog".
    if (unsaved)
        m_session->edit([](QDialog &dialog) { EditorSession::setCell(dialog, 0, 0, u"hound"_s); });
    m_session->ui().yesAnswer = true;
    // Twice, as a program that saves again at once: said once, for what the file is now.
    saveAsAnotherProgram(path, kvtmlFile(entry(0, "dog", "Hund") + entry(1, "owl", "Eule")),
                         byRename);
    // No events are processed between the two saves, so by the time the window reacts the file
    // already holds owl|Uhu.
    saveAsAnotherProgram(path, kvtmlFile(entry(0, "dog", "Hund") + entry(1, "owl", "Uhu")),
                         byRename);
    TForm1 &form = m_session->window().form();
    if (unsaved) {
        // News of the change arrives through the event loop, which QTRY_VERIFY keeps running until
        // the status shows it.
        QTRY_VERIFY(WindowState::of(form).status.contains(u"changed by another program"_s));
        QVERIFY(m_session->ui().questions.isEmpty());
        QCOMPARE(WindowState::of(form).rows.constFirst(), u"hound"_s);
        // Save merges: the user's edit and the other program's both stay.
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
        // The file last saved here held dog|Hund and cat|Mieze. The user's hound replaces dog, the
        // other program's removal of cat holds, and its owl|Uhu is added.
        QCOMPARE(linesOf(EditorSession::contents(path)),
                 (QStringList { u"hound"_s, u"Hund"_s, u"owl"_s, u"Uhu"_s }));
        return;
    }
    QTRY_COMPARE(m_session->ui().questions.size(), 1);
    QVERIFY2(m_session->ui().questions.constFirst().contains(path),
             qPrintable(m_session->ui().questions.constFirst()));
    // The "yes" reloads the list, and Uhu rather than Eule shows that the second save was read.
    QTRY_COMPARE(WindowState::of(form).rows,
                 (QStringList { u"dog"_s, u"Hund"_s, u"owl"_s, u"Uhu"_s }));
    // Still watched after the rename: the next change is heard too.
    saveAsAnotherProgram(path, kvtmlFile(entry(0, "dog", "Hund")), byRename);
    QTRY_COMPARE(m_session->ui().questions.size(), 2);
    QTRY_COMPARE(WindowState::of(form).rows, (QStringList { u"dog"_s, u"Hund"_s }));
}

// Answers are stored as int and cast back to ChangedFileAnswer in the test.
void TestSharedFiles::asksBeforeOverwritingAChangedList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("after"); // the file's bytes after the save
    const QByteArray theirs = "dog\nHund\nowl\nEule\n";
    // Overwriting loses owl|Eule: these formats are not merged, so the user's list replaces the
    // file whole.
    const QByteArray ours = "dog\nKöter\n";
    QTest::newRow(".dct, overwritten")
        << u"words.dct"_s << int(ChangedFileAnswer::Overwrite) << ours;
    QTest::newRow(".dct, cancelled") << u"words.dct"_s << int(ChangedFileAnswer::Cancel) << theirs;
    QTest::newRow(".tsv, saved as another")
        << u"words.tsv"_s << int(ChangedFileAnswer::SaveAs) << QByteArray("dog\tHund\nowl\tEule\n");
    QTest::newRow(".csv, cancelled") << u"words.csv"_s << int(ChangedFileAnswer::Cancel)
                                     << QByteArray("dog,Hund\r\nowl,Eule\r\n");
}

void TestSharedFiles::asksBeforeOverwritingAChangedList()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QByteArray, after);
    const bool tsv = name.endsWith(u".tsv");
    const bool csv = name.endsWith(u".csv");
    // The same single pair in each format's layout: a tab, a comma with CRLF, or one text per
    // line.
    const QByteArray original = tsv ? "dog\tHund\n" : csv ? "dog,Hund\r\n" : "dog\nHund\n";
    const QByteArray theirs = tsv ? "dog\tHund\nowl\tEule\n"
        : csv                     ? "dog,Hund\r\nowl,Eule\r\n"
                                  : "dog\nHund\nowl\nEule\n";
    const QString path = m_session->window().folder().writeFile(name, original);
    m_session->load(path);
    const QString other = m_session->window().folder().filePath(u"other.dct"_s);
    // Queued in every row, though only the SaveAs row checks this file. The kind is LinePairs, so
    // a list loaded from .tsv ends up with one text per line.
    m_session->ui().saveAnswers.append(SaveFileChoice { other, DictionaryKind::LinePairs });
    m_session->ui().changedFileAnswers.append(ChangedFileAnswer(answer));
    m_session->edit([&](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 1, u"Köter"_s);
        saveAsAnotherProgram(path, theirs, false);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_session->ui().changedFiles, QStringList { path });
    // Cancel and SaveAs must both leave the other program's bytes as they are.
    if (answer != int(ChangedFileAnswer::Overwrite))
        QCOMPARE(EditorSession::contents(path), theirs);
    else
        QCOMPARE(EditorSession::contents(path), after);
    const WindowState state = WindowState::of(m_session->window().form());
    if (answer == int(ChangedFileAnswer::SaveAs)) {
        QCOMPARE(EditorSession::contents(other), QByteArray("dog\nKöter\n"));
        // After SaveAs the window goes on with the new file, not the one it loaded.
        QCOMPARE(state.status, other);
    } else if (answer == int(ChangedFileAnswer::Cancel)) {
        // Cancelling must not cost the user the edit: Köter stays in the window, marked as not
        // saved.
        QCOMPARE(state.status, path + u" (not saved)"_s);
        QCOMPARE(state.rows, (QStringList { u"dog"_s, u"Köter"_s }));
    }
}

QTEST_MAIN(TestSharedFiles)
#include "tst_sharedfiles.moc"
