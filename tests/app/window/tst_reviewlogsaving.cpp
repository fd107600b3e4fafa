// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/historyview.h"
#include "dictionary/memory/cardkey.h"
#include "dictionary/memory/reviewlog.h"
#include "progresswindow.h"

#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The review log from the window: a save appends the session's answers and nothing before it,
// Discard and a .dct write none, a word's history follows its words into another file, and a
// damaged log is said once and set aside by the next save.
class TestReviewLogSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAppendsTheSessionsAnswers();
    void historyFollowsTheWordsIntoAnotherFile();
    void discardAppendsNothing();
    void plainPracticeWritesNoLog();
    void damagedLogIsSaidAndSetAside();
    void historyShowsTheLogAndTakesARetention();

private:
    // The path is asked for anew at every call, so it follows the data folder in force once init()
    // has built the window. Don't keep a copy of it from before init().
    QString logPath() const { return ReviewLog::defaultPath(); }
    // The save goes through the form's Ctrl+S, so these tests cover the shortcut as well as the
    // writing.
    void save() { QTest::keyClick(&m_window->form(), Qt::Key_S, Qt::ControlModifier); }
    // The same animals in another folder, their entries numbered and ordered anew.
    QString writeRenumberedCopy();

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window may still use its settings folder until its end.
    std::unique_ptr<QTemporaryDir> m_config; // where a retention chosen is remembered
    std::unique_ptr<ProgressWindow> m_window;
};

// The order matters. The environment has to name the temporary folder before the window is built,
// or a window reading its settings at construction would see the user's own. The last check guards
// the tests below, one of which writes a broken file to logPath().
void TestReviewLogSaving::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_window = std::make_unique<ProgressWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
    QVERIFY(logPath().startsWith(m_window->dataFolder()));
}

void TestReviewLogSaving::cleanup()
{
    m_window.reset();
}

QString TestReviewLogSaving::writeRenumberedCopy()
{
    // bird and dog learnt well a day ago, which Parley asks again in 60 days; cat and mouse
    // never practised.
    const QByteArray learnt = "<grade><currentgrade>7</currentgrade><count>9</count><date>"
        + QDateTime::currentDateTime().addDays(-1).toString(Qt::ISODate).toUtf8()
        + "</date></grade>";
    // The first letter of the question decides about the grade, which goes into translation 1:
    // "bird" and "dog" get one, "mouse" and "cat" get an empty byte array. A new word starting
    // with b or d would count as learnt too.
    const auto entry = [&](int id, const char *question, const char *answer) {
        return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>"
            + question + "</text></translation><translation id=\"1\"><text>" + answer + "</text>"
            + (question[0] == 'b' || question[0] == 'd' ? learnt : QByteArray())
            + "</translation></entry>\n";
    };
    // The ids 40, 7, 12 and 3 follow no order, so a history matched by id or position would land
    // on the wrong word or on none. The return value is the path, which callers queue as the file
    // to open.
    return m_window->folder().writeFile(
        u"elsewhere/renamed.kvtml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>"
        "German</name></identifier></identifiers><entries>\n"
            + entry(40, "bird", "Vogel") + entry(7, "mouse", "Maus") + entry(12, "cat", "Katze")
            + entry(3, "dog", "Hund") + "</entries></kvtml>\n");
}

void TestReviewLogSaving::saveAppendsTheSessionsAnswers()
{
    m_window->loadKvtml();
    m_window->begin(1);
    // The question is read before the answer is given, because answering moves the panel on to the
    // next one.
    const QString first = m_window->panel(1)->text();
    m_window->answer(1, true);
    const QString second = m_window->panel(1)->text();
    m_window->answer(1, false);
    // Work queued by the answers gets its turn here; without this, a log written too early from
    // the event loop could slip past the next check.
    QCoreApplication::processEvents();
    QVERIFY(!QFileInfo::exists(logPath()));

    save();
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    // Builds the key expected for a word from its question, its answer and the two language names
    // in the direction asked, here English to German. No entry id takes part, which is what lets a
    // history follow the word into another file.
    const auto key = [&](const QString &question) {
        return cardKey(question, m_window->answers().value(question), u"English", u"German");
    };
    // A new ReviewLog is opened for each look, so the comparison is with what stands in the file
    // and not with anything the window holds.
    QList<Review> reviews = ReviewLog(logPath()).reviews();
    // QCOMPARE leaves the test on a mismatch, so this size check also protects the indexing below.
    QCOMPARE(reviews.size(), 2);
    QCOMPARE(reviews[0].card, key(first));
    QCOMPARE(reviews[0].rating, Fsrs::Good);
    QCOMPARE(reviews[1].card, key(second));
    QCOMPARE(reviews[1].rating, Fsrs::Again);
    QCOMPARE(reviews[1].test, Review::WriteTest);

    // The next save appends only what was answered since.
    m_window->begin(2);
    const QString third = m_window->panel(2)->text();
    m_window->answer(2, true);
    save();
    reviews = ReviewLog(logPath()).reviews();
    QCOMPARE(reviews.size(), 3);
    QCOMPARE(reviews[2].card, key(third));
    QCOMPARE(reviews[2].test, Review::ChoiceTest);
    // A save with no answers since adds nothing.
    save();
    QCOMPARE(ReviewLog(logPath()).reviews().size(), 3);
}

void TestReviewLogSaving::historyFollowsTheWordsIntoAnotherFile()
{
    const QString copy = writeRenumberedCopy();
    m_window->loadKvtml();
    m_window->begin(1);
    for (int i = 0; i < 4; ++i)
        m_window->answer(1, true);
    save();
    const QList<Review> saved = ReviewLog(logPath()).reviews();
    QCOMPARE(saved.size(), 4);
    for (const Review &review : saved)
        QCOMPARE(review.rating, Fsrs::Good);

    // The path is queued before the click, since the click itself asks for the file.
    m_window->ui().fileAnswers.append(copy);
    m_window->control<QPushButton>(u"Button8")->click();
    QCOMPARE(m_window->status(), copy);
    auto *due = m_window->control<QToolButton>(u"dueWriteButton");
    // By the copy's grades cat and mouse are due; once the log is read, every word was
    // answered right a moment ago, and none is.
    QCOMPARE(due->text(), u"2 due"_s);
    // The log's result may arrive after the load has returned, so the check is retried while
    // events run; a single look here would race with it.
    QTRY_VERIFY(due->isHidden());
}

void TestReviewLogSaving::discardAppendsNothing()
{
    const QString copy = writeRenumberedCopy();
    m_window->loadKvtml();
    m_window->begin(1);
    m_window->answer(1, true);
    // Both replies, to the unsaved answers and to the file to open, must be in place before
    // Button8 is clicked.
    m_window->ui().unsavedAnswers = { UnsavedAnswer::Discard };
    m_window->ui().fileAnswers.append(copy);
    m_window->control<QPushButton>(u"Button8")->click();
    QCOMPARE(m_window->status(), copy);
    QCoreApplication::processEvents();
    QVERIFY(!QFileInfo::exists(logPath()));

    // One more answer and a save in the new file: a log of exactly one review shows that the
    // discarded answer was not merely held back for a later save.
    m_window->begin(1);
    const QString asked = m_window->panel(1)->text();
    m_window->answer(1, false);
    save();
    const QList<Review> reviews = ReviewLog(logPath()).reviews();
    QCOMPARE(reviews.size(), 1);
    QCOMPARE(reviews[0].card,
             cardKey(asked, m_window->answers().value(asked), u"English", u"German"));
}

void TestReviewLogSaving::plainPracticeWritesNoLog()
{
    for (int page : { 1, 2 }) {
        m_window->begin(page);
        m_window->answer(page, true);
        m_window->answer(page, false);
    }
    save();
    QCoreApplication::processEvents();
    // The folder is checked and not just the file: practice without a .kvtml file must not even
    // create the place for a log.
    QVERIFY(!QFileInfo::exists(QFileInfo(logPath()).absolutePath()));
}

void TestReviewLogSaving::damagedLogIsSaidAndSetAside()
{
    // Bytes that cannot pass for an SQLite file, which begins with a fixed text header.
    const QByteArray damaged(5000, '\x7f');
    {
        // The inner block closes the file at its end, so all 5000 bytes are on disk before
        // loadKvtml() leads the window to read them.
        QVERIFY(QDir().mkpath(QFileInfo(logPath()).absolutePath()));
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const QString path = m_window->loadKvtml();
    QTRY_VERIFY(m_window->status().contains(u"damaged"_s));
    m_window->begin(1);
    m_window->answer(1, true);
    save();
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    QCOMPARE(m_window->status(), path);
    // The fresh log holds the one answer of this session, so nothing of the damaged file was
    // carried over.
    QCOMPARE(ReviewLog(logPath()).reviews().size(), 1);
    const QStringList aside = QDir(QFileInfo(logPath()).absolutePath())
                                  .entryList({ u"reviews.sqlite.damaged-*"_s }, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(logPath()).absolutePath() + u'/' + aside[0]);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Setting aside must keep the old file byte for byte, so that something may still be recovered
    // from it.
    QCOMPARE(kept.readAll(), damaged);
}

void TestReviewLogSaving::historyShowsTheLogAndTakesARetention()
{
    m_window->loadKvtml();
    m_window->begin(1);
    m_window->answer(1, true);
    m_window->answer(1, false);
    save();
    QStringList figures;
    QString fitted;
    // The handler serves two dialogs, one inside the other. For the progress view it clicks the
    // history button, which brings the handler back with the HistoryView; that second pass
    // collects the texts into the locals outside, as the dialog may be gone when they are
    // compared.
    m_window->ui().duringDialog = [&](QDialog *dialog) {
        if (dialog->objectName() == u"progressView"_s) {
            dialog->findChild<QPushButton *>(u"historyButton"_s)->click();
            return;
        }
        auto *history = qobject_cast<HistoryView *>(dialog);
        QVERIFY(history);
        figures = history->figureTexts();
        dialog->findChild<QPushButton *>(u"fitButton"_s)->click();
        // The fit may still be running after the click, so its text is read after this wait.
        history->waitForFit();
        fitted = history->fitText();
        dialog->findChild<QDoubleSpinBox *>(u"retentionBox"_s)->setValue(0.8);
    };
    QTest::keyClick(&m_window->form(), Qt::Key_P, Qt::ControlModifier);
    // A failed check inside the handler leaves just the handler. This count catches that case, and
    // it makes the use of figures[0] and figures[3] below valid.
    QCOMPARE(figures.size(), 4);
    QVERIFY2(figures[0].startsWith(u"Answers in the last 90 days: 1 right, 1 wrong. 0 days ago: "
                                   u"1 right, 1 wrong."_s),
             qPrintable(figures[0]));
    QVERIFY2(figures[3].contains(u"90 to 100 %: 2"_s), qPrintable(figures[3]));
    QCOMPARE(fitted, u"Fitting needs at least 1000 answers in the review log; it holds 2."_s);
    // The retention chosen is remembered, and nothing else was written.
    QSettings settings(m_config->filePath(u"glosso/glosso.conf"_s), QSettings::IniFormat);
    QCOMPARE(settings.value(u"memory/retention"_s).toDouble(), 0.8);
    // The fit was refused with 2 answers against the 1000 needed, so no fitted parameters may
    // appear in the settings.
    QVERIFY(!settings.contains(u"memory/parameters"_s));
}

QTEST_MAIN(TestReviewLogSaving)
#include "tst_reviewlogsaving.moc"
