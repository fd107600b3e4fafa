// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/widgets/levelbars.h"
#include "dictionary/formats/kvtmlreader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Progress from the window: a KVTML file with grades opens, every answer grades it and marks
// the dictionary not saved, the due buttons ask the words due, and the picture of the progress
// gives its figures; a .dct keeps none of it.
class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dueButtonAsksTheDueWords_data();
    void dueButtonAsksTheDueWords();
    void answersMarkTheDictionary();
    void savesTheGrades();
    void failedSaveKeepsTheGrades();
    void inverseGradesTheOtherSide();
    void progressViewGivesTheFigures();
    void editorShowsTheLevels();
    void lineDictionaryKeepsNoProgress();

private:
    QLabel *panel(int page) const
    {
        return m_window->control<QLabel>(page == 1 ? u"Panel2" : u"Panel6");
    }
    QToolButton *dueButton(int page) const
    {
        return m_window->control<QToolButton>(page == 1 ? u"dueWriteButton" : u"dueChoiceButton");
    }
    QString status() const
    {
        return m_window->control<QStatusBar>(u"StatusBar1")->currentMessage();
    }
    // Loads the file of four graded animals and gives its path.
    QString loadKvtml();
    void answer(int page, bool right);
    // The accessible descriptions of the progress view's bars, direction by direction.
    QStringList progressFigures() const;
    QStringList listMenuEntries() const
    {
        QStringList names;
        for (const QAction *action : m_window->control<QMenu>(u"PopupMenu1")->actions())
            names.append(action->objectName());
        return names;
    }

    std::unique_ptr<ActiveWindow> m_window;
    QHash<QString, QString> m_answers; // question to answer, either way round
};

namespace {

QByteArray gradeElement(int preGrade, int grade, const QDateTime &date)
{
    return "<grade><pregrade>" + QByteArray::number(preGrade) + "</pregrade><currentgrade>"
        + QByteArray::number(grade) + "</currentgrade><count>3</count><errorcount>1</errorcount>"
        + "<date>" + date.toString(Qt::ISODate).toUtf8() + "</date></grade>";
}

QByteArray entry(int id, const char *question, const char *answer, const QByteArray &grade)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + question
        + "</text></translation><translation id=\"1\"><text>" + answer + "</text>" + grade
        + "</translation></entry>\n";
}

} // namespace

void TestProgress::init()
{
    m_answers = { { u"dog"_s, u"Hund"_s },
                  { u"cat"_s, u"Katze"_s },
                  { u"mouse"_s, u"Maus"_s },
                  { u"bird"_s, u"Vogel"_s } };
    for (const auto &[question, answer] : m_answers.asKeyValueRange())
        m_answers.insert(answer, question);
    m_window = std::make_unique<ActiveWindow>("dog\nHund\ncat\nKatze\nmouse\nMaus\n"_ba, 11);
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestProgress::cleanup()
{
    m_window.reset();
}

QString TestProgress::loadKvtml()
{
    // dog learnt a day ago (grade 7: due in 60 days), cat never practised, mouse due long
    // since, bird at grade 3 two days ago (due in two days).
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray entries = entry(0, "dog", "Hund", gradeElement(0, 7, now.addDays(-1)))
        + entry(1, "cat", "Katze", {})
        + entry(2, "mouse", "Maus", gradeElement(0, 1, QDateTime(QDate(2001, 2, 3), QTime(4, 5))))
        + entry(3, "bird", "Vogel", gradeElement(0, 3, now.addDays(-2)));
    const QString path = m_window->folder().writeFile(
        u"words/animals.kvtml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
        "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>"
        "German</name></identifier></identifiers><entries>\n"
            + entries + "</entries></kvtml>\n");
    m_window->ui().fileAnswers.append(path);
    m_window->control<QPushButton>(u"Button8")->click();
    [&] {
        QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
        QCOMPARE(status(), path);
    }();
    return path;
}

void TestProgress::answer(int page, bool right)
{
    const QString expected = m_answers.value(panel(page)->text());
    QVERIFY2(!expected.isEmpty(), qPrintable(panel(page)->text()));
    if (page == 1) {
        auto *entry = m_window->control<QLineEdit>(u"Edit1");
        entry->selectAll();
        QTest::keyClicks(entry, right ? expected : expected + u"x"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        return;
    }
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
        auto *button = m_window->control<QPushButton>(QLatin1String(name));
        if (button->isEnabled() && (button->text() == expected) == right) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("no button to click");
}

QStringList TestProgress::progressFigures() const
{
    QStringList figures;
    m_window->ui().duringDialog = [&figures](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), u"progressView"_s);
        for (const LevelBars *bars : dialog->findChildren<LevelBars *>())
            figures.append(bars->accessibleName() + u": "_s + bars->accessibleDescription());
    };
    QTest::keyClick(&m_window->form(), Qt::Key_P, Qt::ControlModifier);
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

    loadKvtml();
    m_window->showPage(page);
    QVERIFY(dueButton(page)->isVisible());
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
    for (int step = 0; panel(page)->text() != u"Start over!"_s; ++step) {
        QVERIFY(step < 4);
        asked.append(panel(page)->text());
        if (page == 2) {
            // The other answers come from the whole dictionary.
            int enabled = 0;
            for (const char *name : { "Button4", "Button5", "Button6", "Button7" })
                enabled += m_window->control<QPushButton>(QLatin1String(name))->isEnabled();
            QCOMPARE(enabled, 4);
        }
        answer(page, true);
    }
    asked.sort();
    QCOMPARE(asked, (QStringList { u"cat"_s, u"mouse"_s }));
    // Answered right, neither is due any more.
    QVERIFY(!dueButton(page)->isVisible());
    QVERIFY(!dueButton(3 - page)->isVisibleTo(&m_window->form()));
}

void TestProgress::answersMarkTheDictionary()
{
    loadKvtml();
    const QString path = status();
    m_window->begin(1);
    QVERIFY(!status().endsWith(u"(not saved)"_s));
    answer(1, true);
    QCOMPARE(status(), path + u" (not saved)"_s);
    answer(1, false);

    // Closing asks, as for edits; Cancel keeps the window.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Cancel };
    QVERIFY(!m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 1);
    // So does Load.
    m_window->control<QPushButton>(u"Button8")->click();
    QCOMPARE(m_window->ui().unsavedQuestions, 2);
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Discard };
    QVERIFY(m_window->form().close());
}

void TestProgress::savesTheGrades()
{
    const QString path = loadKvtml();
    const auto readFile = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = readFile();
    const DictionaryReadResult read = KvtmlReader::read(before);
    const QStringList questions = { u"dog"_s, u"cat"_s, u"mouse"_s, u"bird"_s };
    m_window->begin(1);
    const qsizetype right = questions.indexOf(panel(1)->text());
    answer(1, true);
    const qsizetype wrong = questions.indexOf(panel(1)->text());
    answer(1, false);
    const qint64 answeredBy = QDateTime::currentSecsSinceEpoch();
    QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    QCOMPARE(status(), path);

    const QByteArray after = readFile();
    const DictionaryReadResult saved = KvtmlReader::read(after);
    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    QCOMPARE(saved.list.count(), read.list.count());
    for (qsizetype pair = 0; pair < questions.size(); ++pair) {
        const Grade was = read.progress.answerGrade(pair);
        const Grade is = saved.progress.answerGrade(pair);
        QCOMPARE(saved.progress.inverted().answerGrade(pair), Grade());
        if (pair != right && pair != wrong) {
            QCOMPARE(is, was);
            continue;
        }
        QCOMPARE(is.count, was.count + 1);
        QVERIFY(is.date && *is.date >= answeredBy - 60 && *is.date <= answeredBy);
        if (pair == wrong) {
            QCOMPARE(is.errorCount, was.errorCount + 1);
            QCOMPARE(is.grade, 0);
            QCOMPARE(is.preGrade, 1);
        } else {
            QCOMPARE(is.errorCount, was.errorCount);
            QVERIFY(is.grade > was.grade || was.grade == Grade::maxGrade);
        }
    }
    // The entries not answered are as they were, byte for byte.
    for (qsizetype pair = 0; pair < questions.size(); ++pair) {
        if (pair == right || pair == wrong)
            continue;
        const QByteArray start = "<entry id=\"" + QByteArray::number(pair) + "\">";
        const qsizetype at = before.indexOf(start);
        const QByteArray entryBytes = before.mid(at, before.indexOf("</entry>", at) - at);
        QVERIFY(after.contains(entryBytes));
    }
    QVERIFY(after.contains("<identifiers><identifier id=\"0\"><name>English</name></identifier>"));
    // Saved, closing asks nothing.
    QVERIFY(m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 0);
}

void TestProgress::failedSaveKeepsTheGrades()
{
    const QString path = loadKvtml();
    m_window->begin(1);
    answer(1, false);
    QCOMPARE(status(), path + u" (not saved)"_s);
    // The folder goes: Save asks for a name, and the one given cannot be written.
    QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
    m_window->ui().saveAnswers.append(SaveFileChoice {
        QFileInfo(path).absolutePath() + u"/gone/animals.kvtml"_s, DictionaryKind::Kvtml });
    QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_window->ui().errors.size(), 1);
    QVERIFY(status().endsWith(u"(not saved)"_s));
    // Still kept: closing asks.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Cancel };
    QVERIFY(!m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 1);
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Discard };
}

void TestProgress::inverseGradesTheOtherSide()
{
    loadKvtml();
    m_window->showPage(0);
    m_window->control<QToolButton>(u"SpeedButton7")->click();
    // Asked the other way round, nothing is practised: all are due, and START asks them.
    m_window->showPage(1);
    QVERIFY(!dueButton(1)->isVisible());
    m_window->begin(1);
    QVERIFY(m_answers.contains(panel(1)->text()));
    QVERIFY(
        QStringList({ u"Hund"_s, u"Katze"_s, u"Maus"_s, u"Vogel"_s }).contains(panel(1)->text()));
    answer(1, true);
    QCOMPARE(dueButton(1)->text(), u"3 due"_s);
    // The first direction is as it was read.
    const QStringList figures = progressFigures();
    QCOMPARE(figures.size(), 2);
    QVERIFY2(figures.at(0).startsWith(
                 u"German → English: Not practised: 3, Starting: 0, Grade 1: 0, Grade 2: 1,"_s),
             qPrintable(figures.at(0)));
    QVERIFY2(
        figures.at(1).startsWith(u"English → German: Not practised: 1, Starting: 0, Grade 1: 1,"_s),
        qPrintable(figures.at(1)));
}

void TestProgress::progressViewGivesTheFigures()
{
    loadKvtml();
    // "Progress…" follows the designed entry of the list's menu; the peek shows the answer
    // alone.
    QCOMPARE(listMenuEntries().mid(0, 2), (QStringList { u"Addpair1"_s, u"progressAction"_s }));
    m_window->begin(1);
    QWidget *question = m_window->control<QLabel>(u"Panel2");
    QContextMenuEvent peek(QContextMenuEvent::Mouse, QPoint(2, 2),
                           question->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(question, &peek);
    QCOMPARE(m_window->ui().popups.constLast().captions.size(), 1);
    const QStringList figures = progressFigures();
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
    const auto levelsInEditor = [this] {
        QStringList levels;
        int columns = 0;
        m_window->ui().duringDialog = [&](QDialog *dialog) {
            const QAbstractItemModel *model
                = dialog->findChild<QTableView *>(u"pairTable"_s)->model();
            columns = model->columnCount();
            for (int row = 0; columns == 3 && row + 1 < model->rowCount(); ++row)
                levels.append(model->index(row, 2).data().toString());
        };
        QTest::keyClick(&m_window->form(), Qt::Key_E, Qt::ControlModifier);
        m_window->ui().duringDialog = {};
        return std::make_pair(columns, levels);
    };
    // A .dct: the two columns as ever.
    QCOMPARE(levelsInEditor().first, 2);
    loadKvtml();
    QCOMPARE(levelsInEditor(),
             std::make_pair(
                 3, QStringList { u"Grade 7"_s, u"Not practised"_s, u"Grade 1"_s, u"Grade 3"_s }));
}

void TestProgress::lineDictionaryKeepsNoProgress()
{
    for (int page : { 1, 2 }) {
        m_window->begin(page);
        QVERIFY(!dueButton(page)->isVisible());
        answer(page, true);
        answer(page, false);
        QVERIFY(!dueButton(page)->isVisible());
    }
    QCOMPARE(status(), u"Default Dictionary"_s);
    QVERIFY(progressFigures().isEmpty());
    QVERIFY(!listMenuEntries().contains(u"progressAction"_s));
    QVERIFY(m_window->form().close());
    QCOMPARE(m_window->ui().unsavedQuestions, 0);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
