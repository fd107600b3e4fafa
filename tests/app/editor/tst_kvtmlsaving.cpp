// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlreader.h"
#include "editorsession.h"
#include "loweredfilesizelimit.h"
#include "unprivilegedfileaccess.h"
#include "windowstate.h"
#include "xmltree.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Wraps entries in a KVTML 2 document with two languages, id 0 English and id 1 German. The text
// goes in as it stands, so it must be well-formed XML already, and its translations must use the
// ids 0 and 1 to match the identifiers.
QByteArray kvtmlFile(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           "  <identifiers>\n"
           "    <identifier id=\"0\"><name>English</name><locale>en</locale></identifier>\n"
           "    <identifier id=\"1\"><name>German</name><locale>de</locale></identifier>\n"
           "  </identifiers>\n"
           "  <entries>\n"
        + entries
        + "  </entries>\n"
          "</kvtml>\n";
}

// Reads as the lines dog, Hund, cat, Katze. The grade on Hund belongs to no line of the word list;
// it is there so that a test can tell whether a save kept the rest of the document.
const QByteArray dogCat = kvtmlFile("    <entry id=\"0\">\n"
                                    "      <translation id=\"0\"><text>dog</text></translation>\n"
                                    "      <translation id=\"1\"><text>Hund</text>"
                                    "<grade><currentgrade>3</currentgrade></grade></translation>\n"
                                    "    </entry>\n"
                                    "    <entry id=\"1\">\n"
                                    "      <translation id=\"0\"><text>cat</text></translation>\n"
                                    "      <translation id=\"1\"><text>Katze</text></translation>\n"
                                    "    </entry>\n");

// Gives the pairs flattened, question then answer, as in dog, Hund, cat, Katze. The reader's error
// is dropped here, so a test that wants the cause of a bad file has to read it itself and check
// error.
QStringList linesOf(const QByteArray &kvtml)
{
    return KvtmlReader::read(kvtml).list.lines();
}

} // namespace

// Saving KVTML files and the default dictionary, and the main window's file keys.
class TestKvtmlSaving : public QObject
{
    Q_OBJECT

private slots:
    // As a user's program does, until the program's own start changes it.
    void initTestCase() { QVERIFY(hasDefaultDisposition(SIGXFSZ)); }
    // Gives each test a session and a file of its own, so a test may overwrite or edit m_file
    // without touching the next one's start.
    void init()
    {
        m_session = std::make_unique<EditorSession>();
        // Qt matches a window's shortcuts while that window is active, so keys sent earlier could
        // be lost.
        QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
        m_file = m_session->window().folder().writeFile(u"words.kvtml"_s, dogCat);
    }
    // Also runs after the tests that have already dropped the session for a window of their own; a
    // second reset does nothing.
    void cleanup() { m_session.reset(); }

    void savesKvtmlInPlace();
    void namesTheFileInTheEditor();
    void failedKvtmlSaveKeepsTheFile_data();
    void failedKvtmlSaveKeepsTheFile();
    void kvtml1GoesToSaveAs();
    void savesAnyDictionaryAsKvtml();
    void saveAsKeepsTheWholeDocument();
    void savesAsKvtmlAfterInverse();
    void savesTheDefaultInPlace();
    void readOnlyDefaultGoesToSaveAs();
    void mainWindowKeys();

private:
    // Empty in the rest of a test that builds its own ActiveWindow.
    std::unique_ptr<EditorSession> m_session;
    // Path of the dogCat copy that init() writes into the session's folder.
    QString m_file;
};

// Changes the answer of the second pair, Katze to Kater, and saves from within the editor. The
// file must take the new word and keep what the list does not hold.
void TestKvtmlSaving::savesKvtmlInPlace()
{
    m_session->load(m_file);
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 1, 1, u"Kater"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QVERIFY(m_session->ui().saveRequests.isEmpty());
    QVERIFY(m_session->ui().errors.isEmpty());
    const QByteArray saved = EditorSession::contents(m_file);
    QCOMPARE(linesOf(saved), (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Kater"_s }));
    // linesOf() would not notice a lost grade, so the raw bytes are searched. The match is exact:
    // a save that put white space between these elements would fail it.
    QVERIFY(saved.contains("<grade><currentgrade>3</currentgrade></grade>"));
    // The bare path, without the "(not saved)" that follows it while edits are pending.
    QCOMPARE(WindowState::of(m_session->window().form()).status, m_file);
}

// The [*] is Qt's placeholder for the modified mark, and windowTitle() returns it unreplaced. The
// title therefore reads the same before and after an edit, and the state has to be checked through
// isWindowModified().
void TestKvtmlSaving::namesTheFileInTheEditor()
{
    m_session->load(m_file);
    m_session->edit([](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), u"words.kvtml[*]"_s);
        QVERIFY(!dialog.isWindowModified());
        EditorSession::setCell(dialog, 0, 0, u"hound"_s);
        QVERIFY(dialog.isWindowModified());
        EditorSession::press({ u"Ctrl+S"_s });
        QVERIFY(!dialog.isWindowModified());
    });
}

// The limit lets the save start and fail in writing; the other two leave no folder that takes a
// file. The test expects an error box for the first and Save As for the others.
void TestKvtmlSaving::failedKvtmlSaveKeepsTheFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("file-size limit") << u"limit"_s;
    QTest::newRow("read-only folder") << u"read-only"_s;
    QTest::newRow("folder removed") << u"removed"_s;
}

// Loads a sound file, brings in the fault, then edits and saves. After any fault the edit must
// survive in the editor and in the main window, and a file that still exists must hold its old
// bytes.
void TestKvtmlSaving::failedKvtmlSaveKeepsTheFile()
{
    QFETCH(QString, fault);
    // Big enough that the file-size limit stops it.
    QByteArray entries;
    for (int i = 0; i < 400; ++i)
        entries += "    <entry id=\"" + QByteArray::number(i) + "\"><translation id=\"0\"><text>w"
            + QByteArray::number(i) + "</text></translation><translation id=\"1\"><text>x"
            + QByteArray::number(i) + "</text></translation></entry>\n";
    // A folder of its own can be locked or removed while the window's folder stays in place.
    const QString folder = m_session->window().folder().makeFolder(u"kvtml"_s);
    const QString path = folder + u"/big.kvtml"_s;
    const QByteArray original = kvtmlFile(entries);
    {
        // The block ends the QFile's life, which flushes and closes it before the program loads
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(original), original.size());
    }
    // Loaded before the fault is set, so that the save is what meets it.
    m_session->load(path);
    QVERIFY(m_session->ui().errors.isEmpty());

    // Held outside the branches so that the fault lasts through the edit below and ends at the
    // resets, not at the end of a branch.
    std::optional<UnprivilegedFileAccess> unprivileged;
    // The signal is left as the program set it at start: a user's save meets the same.
    std::optional<FileSizeLimit> limit;
    if (fault == u"limit") {
        // An entry takes at least 125 bytes, so 400 of them come to 50,000 or more, far above
        // 4096.
        limit.emplace(4096);
        QVERIFY(limit->isSet());
    } else if (fault == u"read-only") {
        // Others may still read and enter the parent, so the path to the inner folder stays open
        // once the root rights are given up.
        QVERIFY(QFile::setPermissions(m_session->window().folder().path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // Permission bits do not hold root back, so a run as root has to give up its rights first.
        // The permissions are set before this, while the process still has them.
        unprivileged.emplace();
        if (!unprivileged->binds())
            QSKIP("Root cannot give up its file rights here.");
    }
    m_session->edit([&](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 0, u"edited"_s);
        // Removed with the editor open and the edit made, so loading and opening still found the
        // file.
        if (fault == u"removed") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir(folder).removeRecursively());
        }
        EditorSession::press({ u"Ctrl+S"_s });
        // The first row was w0|x0. A failed save leaves the edit in its cell and the modified mark
        // set.
        QCOMPARE(EditorSession::rowsOf(dialog).constFirst(), u"edited|x0"_s);
        QVERIFY(dialog.isWindowModified());
    });
    // Lifted before the checks, since the size limit holds for the whole process and would also
    // stop what later tests write.
    limit.reset();
    unprivileged.reset();
    // The result goes unchecked: after "removed" there is no folder left to change.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A folder that takes no file, or is gone, sends Save to Save As (cancelled here); a write
    // that fails shows one box.
    // Save As says why it was asked.
    if (fault == u"limit") {
        QCOMPARE(m_session->ui().errors.size(), 1);
    } else {
        // One request means that Save asked once and did not ask again after the cancel.
        QCOMPARE(m_session->ui().saveRequests.size(), 1);
        const QString reason = m_session->ui().saveRequests.constFirst().reason;
        QVERIFY2(reason.contains(folder), qPrintable(reason));
    }
    // Just the limit has to bring a box; if another fault shows one, it must name the file too.
    if (!m_session->ui().errors.isEmpty())
        QVERIFY2(m_session->ui().errors.constFirst().contains(path),
                 qPrintable(m_session->ui().errors.constFirst()));
    // The system's own text for EFBIG shows that the write came back with an error. Left at its
    // default, SIGXFSZ would have ended the program instead. strerror() answers in the local
    // encoding, hence fromLocal8Bit().
    if (fault == u"limit")
        QVERIFY2(m_session->ui().errors.constFirst().contains(
                     QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(m_session->ui().errors.constFirst()));
    // Compared byte for byte, so a file cut short at the limit would show.
    if (fault != u"removed")
        QCOMPARE(EditorSession::contents(path), original);
    // Closing the editor hands the edit to the main window although the save failed, and the
    // status marks it as pending.
    const WindowState after = WindowState::of(m_session->window().form());
    QCOMPARE(after.rows.constFirst(), u"edited"_s);
    QCOMPARE(after.status, path + u" (not saved)"_s);
}

// Save on a KVTML 1 file, with its e, o and t elements, must not write into it. It turns to Save
// As, offers KVTML as the kind and gives the old format as the reason; the edit lands in the new
// file alone.
void TestKvtmlSaving::kvtml1GoesToSaveAs()
{
    const QString old = m_session->window().folder().writeFile(
        u"old.kvtml"_s,
        "<?xml version=\"1.0\"?>\n<kvtml><e><o>dog</o><t>Hund</t></e><e><o>cat</o><t>Katze</t>"
        "</e></kvtml>\n");
    m_session->load(old);
    const QByteArray before = EditorSession::contents(old);
    const QString saved = m_session->window().folder().filePath(u"new.kvtml"_s);
    // Queued before the keys are pressed, because the request is answered from this list while the
    // save runs.
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 1, u"Rüde"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    QCOMPARE(m_session->ui().saveRequests.constFirst().kind, DictionaryKind::Kvtml);
    QVERIFY(m_session->ui().saveRequests.constFirst().reason.contains(u"KVTML 1"_s));
    QCOMPARE(EditorSession::contents(old), before);
    QCOMPARE(linesOf(EditorSession::contents(saved)),
             (QStringList { u"dog"_s, u"Rüde"_s, u"cat"_s, u"Katze"_s }));
}

// Save As from the main window turns the loaded list into a KVTML file, which then becomes the
// target of a plain Save.
void TestKvtmlSaving::savesAnyDictionaryAsKvtml()
{
    m_session->load(m_session->words());
    const QString saved = m_session->window().folder().filePath(u"words.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    QTest::keyClick(&m_session->window().form(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    const DictionaryReadResult read = KvtmlReader::read(EditorSession::contents(saved));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    // A later Save writes into the new file, with nothing asked.
    m_session->edit([](QDialog &dialog) {
        // The list has two pairs, rows 0 and 1, so filling row 2 adds a third.
        EditorSession::setCell(dialog, 2, 0, u"cow"_s);
        EditorSession::setCell(dialog, 2, 1, u"Kuh"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    // The requests add up over the test: still 1 means that the second save asked nothing.
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    QCOMPARE(linesOf(EditorSession::contents(saved)),
             (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s, u"cow"_s, u"Kuh"_s }));
}

// Compares the copy with the original as parsed trees, which covers the parts of the document that
// the word list does not hold.
void TestKvtmlSaving::saveAsKeepsTheWholeDocument()
{
    // The path is joined by the compiler, so GLOSSO_TEST_DATA has to be defined as a string
    // literal.
    QFile feature(QStringLiteral(GLOSSO_TEST_DATA "/feature_test_document.kvtml"));
    QVERIFY(feature.open(QIODevice::ReadOnly));
    const QByteArray original = feature.readAll();
    // The test works on a copy, so the shared test data is not written to.
    const QString path = m_session->window().folder().writeFile(u"feature.kvtml"_s, original);
    m_session->load(path);
    const QString copy = m_session->window().folder().filePath(u"copy.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { copy, DictionaryKind::Kvtml });
    QTest::keyClick(&m_session->window().form(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_session->ui().errors.isEmpty());
    // Asked for by the user, Save As gives no reason; one appears when Save had to turn to it.
    QVERIFY(m_session->ui().saveRequests.constFirst().reason.isEmpty());
    const XmlDocument written = parseXml(EditorSession::contents(copy));
    QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
    QCOMPARE(written.root.dump(), parseXml(original).root.dump());

    // The copy is the dictionary from then on: Save writes into it, the original stays.
    m_session->edit([](QDialog &dialog) {
        EditorSession::setCell(dialog, 0, 0, u"edited"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    });
    QCOMPARE(m_session->ui().saveRequests.size(), 1);
    QCOMPARE(EditorSession::contents(path), original);
    const DictionaryReadResult read = KvtmlReader::read(EditorSession::contents(copy));
    QCOMPARE(read.list.line(0), u"edited"_s);
    // Editing a word must not change which entries the pairs belong to.
    QCOMPARE(read.format.kvtml.pairEntries, KvtmlReader::read(original).format.kvtml.pairEntries);
}

// Inverse turns the list to Hund, dog while the document keeps English as id 0. The two have to be
// told apart on saving: KVTML gets dog, Hund back, a tab-separated file gets the order shown.
void TestKvtmlSaving::savesAsKvtmlAfterInverse()
{
    m_session->load(m_file);
    m_session->window().control<QToolButton>(u"SpeedButton7")->click();
    QCOMPARE(WindowState::of(m_session->window().form()).rows.constFirst(), u"Hund"_s);
    // The editor names each column by the language it now shows.
    m_session->edit([](QDialog &dialog) {
        const QAbstractItemModel *model = EditorSession::tableOf(dialog)->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"German"_s);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), u"English"_s);
    });
    QVERIFY(QTest::qWaitForWindowActive(&m_session->window().form()));
    // Saved in place or as another KVTML file, the document keeps its sides; as a file of
    // another kind, the sides are the list's.
    QTest::keyClick(&m_session->window().form(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(linesOf(EditorSession::contents(m_file)),
             (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    const QString saved = m_session->window().folder().filePath(u"inverse.kvtml"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { saved, DictionaryKind::Kvtml });
    QTest::keyClick(&m_session->window().form(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // Equal to the last byte, so the inverted list has left no trace in the copy either.
    QCOMPARE(EditorSession::contents(saved), EditorSession::contents(m_file));
    const QString tsv = m_session->window().folder().filePath(u"inverse.tsv"_s);
    m_session->ui().saveAnswers.append(SaveFileChoice { tsv, DictionaryKind::TabSeparated });
    QTest::keyClick(&m_session->window().form(), Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(EditorSession::contents(tsv), QByteArray("Hund\tdog\nKatze\tcat\n"));
}

void TestKvtmlSaving::savesTheDefaultInPlace()
{
    // In its own code page and line ends.
    m_session.reset();
    // \xE9 is é as a single byte, which is not valid UTF-8, so the file has to be read and written
    // in a one-byte code page.
    ActiveWindow window(QByteArray("caf\xE9\r\nKaffee\r\ntea\r\nTee\r\n"), 7);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    const QString path = window.folder().filePath(u"Res/dic.dct"_s);
    // Set before Ctrl+E, because the callback runs while the editor that the key opens is still
    // showing.
    window.ui().duringDialog = [](QDialog *dialog) {
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        EditorSession::setCell(*dialog, 1, 1, u"grüner Tee"_s);
        EditorSession::press({ u"Ctrl+S"_s });
    };
    QTest::keyClick(&window.form(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(window.ui().saveRequests.isEmpty());
    // A hex escape takes in every hex digit that follows. \xFC ends here because n is none; a word
    // with a letter from a to f after it would need the literal split.
    QCOMPARE(EditorSession::contents(path),
             QByteArray("caf\xE9\r\nKaffee\r\ntea\r\ngr\xFCner Tee\r\n"));
    QCOMPARE(WindowState::of(window.form()).status, u"Default Dictionary"_s);
    // Closing asks nothing.
    QVERIFY(window.form().close());
    QCOMPARE(window.ui().unsavedQuestions, 0);
}

// Save with no edit made, on a default dictionary whose folder takes no file. It must ask for a
// place, starting from the user's documents and not from the locked folder, and leave the file as
// it was.
void TestKvtmlSaving::readOnlyDefaultGoesToSaveAs()
{
    m_session.reset();
    ActiveWindow window(QByteArray("one\neins\n"), 7);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    const QString res = window.folder().filePath(u"Res"_s);
    QVERIFY(QFile::setPermissions(window.folder().path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(
        res, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    {
        // The block gives the rights back at its end, before the folder's permissions are restored
        // below.
        UnprivilegedFileAccess unprivileged;
        if (!unprivileged.binds())
            QSKIP("Root cannot give up its file rights here.");
        QTest::keyClick(&window.form(), Qt::Key_S, Qt::ControlModifier);
    }
    QFile::setPermissions(res, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(window.ui().saveRequests.size(), 1);
    QCOMPARE(window.ui().saveRequests.constFirst().directory,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(EditorSession::contents(res + u"/dic.dct"_s), QByteArray("one\neins\n"));
}

// One session carries through all the keys, so the counts and the file's content build on the
// steps before.
void TestKvtmlSaving::mainWindowKeys()
{
    TForm1 &form = m_session->window().form();
    // Ctrl+O is Load.
    m_session->ui().fileAnswers.append(m_file);
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_session->ui().openRequests.size(), 1);
    QCOMPARE(WindowState::of(form).rows,
             (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));

    // Ctrl+S saves edits closed into the program.
    m_session->edit([](QDialog &dialog) { EditorSession::setCell(dialog, 0, 1, u"Köter"_s); });
    // Closing the editor without saving keeps the edit in the program, and the file has yet to get
    // it.
    QCOMPARE(WindowState::of(form).status, m_file + u" (not saved)"_s);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(linesOf(EditorSession::contents(m_file)),
             (QStringList { u"dog"_s, u"Köter"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(WindowState::of(form).status, m_file);

    // Ctrl+Q closes, asking first about edits not saved.
    m_session->edit([](QDialog &dialog) { EditorSession::setCell(dialog, 0, 0, u"hound"_s); });
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Answers are queued one at a time. Cancel keeps the window and the unsaved edit, so the
    // second Ctrl+Q has to ask again, which brings the count to 2.
    m_session->ui().unsavedAnswers.append(UnsavedAnswer::Cancel);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_session->ui().unsavedQuestions, 1);
    QVERIFY(form.isVisible());
    m_session->ui().unsavedAnswers.append(UnsavedAnswer::Discard);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_session->ui().unsavedQuestions, 2);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestKvtmlSaving)
#include "tst_kvtmlsaving.moc"
