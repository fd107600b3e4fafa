// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlreader.h"
#include "progresswindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Grades from the window to the file: every answer marks the dictionary not saved, Save writes
// the grades of the words answered and nothing else, and a failed save keeps them.
class TestProgressSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersMarkTheDictionary();
    void verdictsKeepTheMark();
    void savesTheGrades();
    void failedSaveKeepsTheGrades();
    void keepsGradesBesideARowWithoutAnswer_data();
    void keepsGradesBesideARowWithoutAnswer();

private:
    // Declared before the window, so that on destruction the window goes first and the folder
    // after it.
    std::unique_ptr<QTemporaryDir> m_config; // where a rule switched on is remembered
    std::unique_ptr<ProgressWindow> m_window;
};

void TestProgressSaving::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Must be set before the window is built, so that the settings it reads and writes are in this
    // empty folder and not in the user's own. qputenv() takes bytes, hence encodeName().
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_window = std::make_unique<ProgressWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestProgressSaving::cleanup()
{
    // Only the window goes here. The folder stays until the next init() puts a new one in its
    // place, so it outlives the window that used it.
    m_window.reset();
}

void TestProgressSaving::answersMarkTheDictionary()
{
    m_window->loadKvtml();
    const QString path = m_window->status();
    m_window->begin(1);
    // Starting a test is no change; only an answer is.
    QVERIFY(!m_window->status().endsWith(u"(not saved)"_s));
    m_window->answer(1, true);
    QCOMPARE(m_window->status(), path + u" (not saved)"_s);
    // A second answer, a wrong one, so that the question on closing has more than one to count.
    m_window->answer(1, false);

    // Closing asks, as for edits; Cancel keeps the window.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Cancel };
    // close() returns false when the window refuses to close, which is what Cancel must lead to.
    QVERIFY(!m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 1);
    // It says what is not saved: the answers, not edits that were never made.
    QCOMPARE(m_window->ui().unsavedTexts.constLast(), u"Your 2 answers are not saved."_s);
    // So does Load.
    m_window->control<QPushButton>(u"Button8")->click();
    // The counter runs on through the test: one question from closing and one from Load.
    QCOMPARE(m_window->ui().unsavedQuestions, 2);
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Discard };
    QVERIFY(m_window->form().close());
}

// A forgiven answer shows its verdict for a while; the answer after it shows the mark again.
void TestProgressSaving::verdictsKeepTheMark()
{
    const QString path = m_window->loadKvtml();
    // Without this rule the capitals typed below would be a wrong answer, and no verdict of this
    // kind would appear.
    m_window->control<QAction>(u"ignoreCaseAction")->trigger();
    m_window->begin(1);
    // A plain right answer first, so that the mark is already there when the verdict covers it.
    m_window->answer(1, true);
    auto *entry = m_window->control<QLineEdit>(u"Edit1");
    // Selected text is replaced by the first key, so nothing already in the field can mix with the
    // answer.
    entry->selectAll();
    // Looks up the right answer for whichever question is shown and types it in capitals: Hund
    // becomes HUND, wrong only in its case.
    QTest::keyClicks(entry, m_window->answers().value(m_window->panel(1)->text()).toUpper());
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(m_window->status(), u"Right, ignoring capitals"_s);
    // Time passing counts the words due again, and leaves the verdict where it is.
    auto *dueCount = m_window->form().findChild<QTimer *>(u"dueCountTimer"_s);
    QVERIFY(dueCount);
    QSignalSpy counted(dueCount, &QTimer::timeout);
    // Restarts the timer with an interval of 0, so that it fires on the next turn of the event
    // loop and the test need not wait for its usual interval. The spy is set up before this so as
    // not to miss the signal.
    dueCount->start(0);
    QVERIFY(counted.wait(10'000));
    QCOMPARE(m_window->status(), u"Right, ignoring capitals"_s);
    m_window->answer(1, false);
    // The wrong answer has no verdict of its own to show, so the path and the mark come back.
    QCOMPARE(m_window->status(), path + u" (not saved)"_s);
}

void TestProgressSaving::savesTheGrades()
{
    const QString path = m_window->loadKvtml();
    // A file that cannot be opened gives empty bytes.
    const auto readFile = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = readFile();
    const DictionaryReadResult read = KvtmlReader::read(before);
    // The order is that of the entries in the file, so an index in this list is both the pair's
    // number for answerGrade() and the id of its entry.
    const QStringList questions = { u"dog"_s, u"cat"_s, u"mouse"_s, u"bird"_s };
    m_window->begin(1);
    // Which word comes up is the window's choice, so the test notes the pair it met and checks the
    // file by it later.
    const qsizetype right = questions.indexOf(m_window->panel(1)->text());
    m_window->answer(1, true);
    const qsizetype wrong = questions.indexOf(m_window->panel(1)->text());
    m_window->answer(1, false);
    // Taken after both answers, so that no date they gave can be later than this.
    const qint64 answeredBy = QDateTime::currentSecsSinceEpoch();
    QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    QCOMPARE(m_window->status(), path);

    const QByteArray after = readFile();
    const DictionaryReadResult saved = KvtmlReader::read(after);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QCOMPARE(saved.list.count(), read.list.count());
    for (qsizetype pair = 0; pair < questions.size(); ++pair) {
        const Grade was = read.progress.answerGrade(pair);
        const Grade is = saved.progress.answerGrade(pair);
        // The test was never asked the other way round, so that side must still read as an empty
        // grade for each pair, the answered ones included.
        QCOMPARE(saved.progress.inverted().answerGrade(pair), Grade());
        if (pair != right && pair != wrong) {
            QCOMPARE(is, was);
            continue;
        }
        QCOMPARE(is.count, was.count + 1);
        // The date may be missing, so it is tested before it is read. The minute allowed below
        // answeredBy leaves room for a slow run.
        QVERIFY(is.date && *is.date >= answeredBy - 60 && *is.date <= answeredBy);
        if (pair == wrong) {
            QCOMPARE(is.errorCount, was.errorCount + 1);
            // A wrong answer drops the word to grade 0 whatever it had, with a preGrade of 1, so
            // the outcome does not depend on which word came up.
            QCOMPARE(is.grade, 0);
            QCOMPARE(is.preGrade, 1);
        } else {
            QCOMPARE(is.errorCount, was.errorCount);
            // A word already at the highest grade cannot rise, and the word asked first may be
            // such a one.
            QVERIFY(is.grade > was.grade || was.grade == Grade::maxGrade);
        }
    }
    // The entries not answered are as they were, byte for byte.
    for (qsizetype pair = 0; pair < questions.size(); ++pair) {
        if (pair == right || pair == wrong)
            continue;
        const QByteArray start = "<entry id=\"" + QByteArray::number(pair) + "\">";
        const qsizetype at = before.indexOf(start);
        // Cuts from the entry's start tag up to its end tag. The search for the end begins at the
        // entry itself, so it cannot stop at the end of an earlier one.
        const QByteArray entryBytes = before.mid(at, before.indexOf("</entry>", at) - at);
        QVERIFY(after.contains(entryBytes));
    }
    QVERIFY(after.contains("<identifiers><identifier id=\"0\"><name>English</name></identifier>"));
    // Saved, closing asks nothing.
    QVERIFY(m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 0);
}

void TestProgressSaving::failedSaveKeepsTheGrades()
{
    const QString path = m_window->loadKvtml();
    m_window->begin(1);
    m_window->answer(1, false);
    QCOMPARE(m_window->status(), path + u" (not saved)"_s);
    // The folder goes: Save asks for a name, and the one given cannot be written.
    QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
    // The name lies in a folder that does not exist, below the one just removed, so the write has
    // to fail. It is queued first because Ctrl+S asks for it at once.
    m_window->ui().saveAnswers.append(SaveFileChoice {
        QFileInfo(path).absolutePath() + u"/gone/animals.kvtml"_s, DictionaryKind::Kvtml });
    QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->ui().errors.size(), 1);
    // A failed write must not clear the mark, or the user would believe the grades were in the
    // file.
    QVERIFY(m_window->status().endsWith(u"(not saved)"_s));
    // Still kept: closing asks.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Cancel };
    QVERIFY(!m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 1);
    // The grades stay unsaved to the end of the test, so a question that still comes gets an
    // answer that lets the window go.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Discard };
}

void TestProgressSaving::keepsGradesBesideARowWithoutAnswer_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a row added in the editor, saved there") << u"editor save"_s;
    QTest::newRow("a row added in the editor, saved from the window") << u"window save"_s;
    QTest::newRow("a .dct whose last line has no partner, saved as KVTML") << u"unpaired dct"_s;
}

// A last row without an answer is a line of the list and no pair: the grades of every pair are
// saved beside it, and the status says saved only when they are.
void TestProgressSaving::keepsGradesBesideARowWithoutAnswer()
{
    QFETCH(QString, how);
    QString path;
    if (how == u"unpaired dct") {
        // Five lines: two pairs, and owl with nothing after it.
        const QString words
            = m_window->folder().writeFile(u"words.dct"_s, "dog\nHund\ncat\nKatze\nowl\n");
        m_window->ui().fileAnswers.append(words);
        m_window->control<QPushButton>(u"Button8")->click();
        path = QFileInfo(words).absolutePath() + u"/words.kvtml"_s;
        m_window->ui().saveAnswers.append(SaveFileChoice { path, DictionaryKind::Kvtml });
        // Saved as KVTML before anything is answered, because a .dct keeps no grades; from here on
        // the window works on the new file.
        m_window->control<QAction>(u"saveDictionaryAsAction")->trigger();
        QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
        QCOMPARE(m_window->status(), path);
    } else {
        path = m_window->loadKvtml();
    }
    const auto readFile = [&path] {
        QFile file(path);
        return KvtmlReader::read(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    };
    const DictionaryReadResult before = readFile();
    m_window->begin(1);
    const QString question = m_window->panel(1)->text();
    const qsizetype pair = before.list.lines().indexOf(question) / 2;
    QVERIFY(pair >= 0);
    m_window->answer(1, true);

    // The unpaired .dct already ends in a line without an answer, so only the other two rows need
    // the editor to make one.
    if (how != u"unpaired dct") {
        m_window->ui().duringDialog = [&](QDialog *dialog) {
            // Waits until the dialog is active, so that the shortcut below goes to it and not to
            // the window behind.
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QAbstractItemModel *model = dialog->findChild<QTableView *>(u"pairTable"_s)->model();
            // Fills only the question of the blank last row; its answer stays empty, which is the
            // case under test.
            QVERIFY(model->setData(model->index(model->rowCount() - 1, 0), u"owl"_s));
            if (how == u"editor save")
                QTest::keyClick(dialog, Qt::Key_S, Qt::ControlModifier);
        };
        QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
        m_window->ui().duringDialog = nullptr;
    }
    // For an editor save the file is already written. Otherwise the window has to be active again
    // after the dialog before it is sent Ctrl+S.
    if (how != u"editor save") {
        QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
        QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    }
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    // The path alone, without the mark, is the claim that all is saved; the lines below check it
    // against the file.
    QCOMPARE(m_window->status(), path);

    const DictionaryReadResult saved = readFile();
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    // Counted from the file as it was before the answer, so a grade lost beside the row without an
    // answer shows as a missing 1.
    QCOMPARE(saved.progress.answerGrade(pair).count, before.progress.answerGrade(pair).count + 1);
    QVERIFY(saved.progress.answerGrade(pair).grade > 0);
}

QTEST_MAIN(TestProgressSaving)
#include "tst_progresssaving.moc"
