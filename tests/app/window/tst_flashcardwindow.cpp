// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/translations.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/memory/reviewlog.h"
#include "progresswindow.h"
#include "sourcelanguages.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The flashcard test from the window: opened from the list's menu on its key, played by keys
// or the mouse to its end and a repeat, graded into the file at a save and into the review log
// as the learner's own verdict, and whole at its size in every language.
class TestFlashcardWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtOnlyWhenAskedFor();
    void playsToTheEndAndRepeats_data();
    void playsToTheEndAndRepeats();
    void savesTheGrades();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();

private:
    // Opens the window on its key, as a user would, and waits until it is active.
    QWidget *open();
    template<typename T = QWidget> T *control(const char *name) const
    {
        auto *found = m_cards->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    QString card() const { return control<QLabel>("flashcardCard")->text(); }
    QStringList statistics() const
    {
        return control<QPlainTextEdit>("flashcardStatistics")->toPlainText().split(u'\n');
    }
    QColor frame() const
    {
        return control<QGroupBox>("flashcardFrame")->palette().color(QPalette::Window);
    }
    // To the widget with the focus, as a user's key goes.
    static void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void start(bool byKeys) const;
    void turn(bool byKeys) const;
    void verdict(bool byKeys, bool known) const;

    std::unique_ptr<ProgressWindow> m_window;
    QWidget *m_cards = nullptr;
};

void TestFlashcardWindow::init()
{
    m_window = std::make_unique<ProgressWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&m_window->form()));
}

void TestFlashcardWindow::cleanup()
{
    m_cards = nullptr;
    m_window.reset();
}

QWidget *TestFlashcardWindow::open()
{
    QTest::keyClick(&m_window->form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    m_cards = m_window->form().findChild<QWidget *>(u"flashcardWindow"_s);
    if (m_cards && !QTest::qWaitFor([this] { return m_cards->isActiveWindow(); }))
        qWarning("the flashcard window did not become active");

    return m_cards;
}

void TestFlashcardWindow::start(bool byKeys) const
{
    if (byKeys)
        press(Qt::Key_B, Qt::ControlModifier);
    else
        control<QToolButton>("flashcardStartButton")->click();
}

void TestFlashcardWindow::turn(bool byKeys) const
{
    if (byKeys)
        press(Qt::Key_Space);
    else
        QTest::mouseClick(control("flashcardCard"), Qt::LeftButton);
}

void TestFlashcardWindow::verdict(bool byKeys, bool known) const
{
    if (byKeys)
        press(known ? Qt::Key_Return : Qt::Key_Backspace);
    else
        control<QPushButton>(known ? "knowButton" : "dontKnowButton")->click();
}

void TestFlashcardWindow::builtOnlyWhenAskedFor()
{
    QVERIFY(!m_window->form().findChild<QWidget *>(u"flashcardWindow"_s));
    QVERIFY(open());
    QVERIFY(m_cards->isWindow());
    QCOMPARE(m_cards->size(), QSize(685, 353));
    // The main window keeps its pages; the card says nothing yet, and nothing can be answered.
    QCOMPARE(m_window->control<QTabWidget>(u"PageControl1")->count(), 4);
    QCOMPARE(card(), u"unknown word"_s);
    for (const char *name : { "turnCardButton", "knowButton", "dontKnowButton" })
        QVERIFY2(!control(name)->isEnabled(), name);
    QVERIFY(!control("flashcardRepeatButton")->isVisible());
    // The key again shows the same window.
    QWidget *first = m_cards;
    QCOMPARE(open(), first);
    QCOMPARE(m_window->form().findChildren<QWidget *>(u"flashcardWindow"_s).size(), 1);
}

void TestFlashcardWindow::playsToTheEndAndRepeats_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("keys") << true;
    QTest::newRow("mouse") << false;
}

void TestFlashcardWindow::playsToTheEndAndRepeats()
{
    QFETCH(bool, byKeys);
    const QHash<QString, QString> &answers = m_window->answers();
    QVERIFY(open());
    start(byKeys);
    const QString first = card();
    QVERIFY2(answers.contains(first), qPrintable(first));
    QCOMPARE(statistics().mid(0, 3), QStringList({ u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }));

    // Not known: counted wrong, the frame red, the card to be repeated, another card shown.
    turn(byKeys);
    QCOMPARE(card(), answers.value(first));
    turn(byKeys);
    QCOMPARE(card(), first);
    turn(byKeys);
    verdict(byKeys, false);
    QCOMPARE(frame(), QColor(255, 0, 0));
    QCOMPARE(statistics(),
             QStringList({ u"Right: 0"_s, u"Wrong: 1"_s, u"Total: 1"_s, u"Word: "_s + first,
                           u"Right Translation: "_s + answers.value(first), QString() }));
    auto *repeat = control<QToolButton>("flashcardRepeatButton");
    QVERIFY(repeat->isVisible());
    QCOMPARE(repeat->text(), u"1"_s);
    QVERIFY(card() != first);

    // Known: every card, the one not known among them again, then the end.
    QStringList shown { first };
    for (int step = 0; card() != u"Start over!"_s; ++step) {
        QVERIFY(step < 10);
        shown.append(card());
        turn(byKeys);
        verdict(byKeys, true);
        QCOMPARE(frame(), QColor(0, 128, 0));
    }
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.count(first), 2);
    QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), 3);
    QCOMPARE(statistics().mid(0, 3), QStringList({ u"Right: 3"_s, u"Wrong: 1"_s, u"Total: 4"_s }));
    QVERIFY(control("flashcardNote")->isVisible());
    for (const char *name : { "turnCardButton", "knowButton", "dontKnowButton" })
        QVERIFY2(!control(name)->isEnabled(), name);
    // Keys that have nothing to do change nothing.
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    QCOMPARE(card(), u"Start over!"_s);

    // The repeat asks the card not known, and only it.
    if (byKeys)
        press(Qt::Key_R, Qt::ControlModifier);
    else
        repeat->click();
    QCOMPARE(card(), first);
    QCOMPARE(statistics().mid(0, 3), QStringList({ u"Right:0"_s, u"Wrong:0"_s, u"Total:0"_s }));
    QVERIFY(!repeat->isVisible());
    turn(byKeys);
    verdict(byKeys, true);
    QCOMPARE(card(), u"Start over!"_s);
    // The main window's test pages were left alone.
    QCOMPARE(m_window->panel(1)->text(), u"unknown word"_s);
}

void TestFlashcardWindow::savesTheGrades()
{
    const QString path = m_window->loadKvtml();
    const auto readFile = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const DictionaryReadResult before = KvtmlReader::read(readFile());
    const QStringList questions = { u"dog"_s, u"cat"_s, u"mouse"_s, u"bird"_s };
    QVERIFY(open());
    start(true);
    const qsizetype known = questions.indexOf(card());
    turn(true);
    verdict(true, true);
    const qsizetype notKnown = questions.indexOf(card());
    turn(true);
    verdict(true, false);
    QVERIFY(known >= 0 && notKnown >= 0 && known != notKnown);
    const qint64 answeredBy = QDateTime::currentSecsSinceEpoch();
    QVERIFY(m_window->status().endsWith(u" (not saved)"_s));
    // Nothing is written until the user saves.
    QVERIFY(!QFileInfo::exists(ReviewLog::defaultPath()));
    // Saved from the main window, as the user goes back to it.
    m_window->form().activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return m_window->form().isActiveWindow(); }));
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(m_window->ui().errors.isEmpty(), qPrintable(m_window->ui().errors.join(u'\n')));
    QCOMPARE(m_window->status(), path);

    const DictionaryReadResult saved = KvtmlReader::read(readFile());

    QVERIFY2(saved.error.isEmpty(), qPrintable(saved.error));
    for (qsizetype pair = 0; pair < questions.size(); ++pair) {
        const Grade was = before.progress.answerGrade(pair);
        const Grade is = saved.progress.answerGrade(pair);
        if (pair != known && pair != notKnown) {
            QCOMPARE(is, was);
            continue;
        }
        QCOMPARE(is.count, was.count + 1);
        QVERIFY(is.date && *is.date >= answeredBy - 60 && *is.date <= answeredBy);
        if (pair == notKnown) {
            QCOMPARE(is.errorCount, was.errorCount + 1);
            QCOMPARE(is.grade, 0);
        } else {
            QCOMPARE(is.errorCount, was.errorCount);
            QVERIFY(is.grade > was.grade || was.grade == Grade::maxGrade);
        }
    }
    const QList<Review> reviews = ReviewLog(ReviewLog::defaultPath()).reviews();
    QCOMPARE(reviews.size(), 2);
    for (const Review &review : reviews) {
        QCOMPARE(review.test, Review::Flashcards);
        QCOMPARE(review.source, Review::SelfGraded);
    }
    QCOMPARE(reviews[0].rating, Fsrs::Good);
    QCOMPARE(reviews[1].rating, Fsrs::Again);
}

void TestFlashcardWindow::fitsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : sourceLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestFlashcardWindow::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    Translations translations(language);
    translations.install(*QCoreApplication::instance());
    // A window built in the language, as the program starts in it.
    cleanup();
    init();
    QVERIFY(open());
    start(true);
    turn(true);
    verdict(true, false);
    QCoreApplication::processEvents(); // the layout takes in the repeat button
    QCOMPARE(m_cards->size(), QSize(685, 353));
    for (const QAbstractButton *button : m_cards->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(button->objectName() + u": "_s + button->text()));
        QVERIFY2(m_cards->rect().contains(button->geometry()), qPrintable(button->objectName()));
    }
    // The six lines of the statistics show whole, without scrolling.
    auto *memo = control<QPlainTextEdit>("flashcardStatistics");
    QVERIFY2(!memo->verticalScrollBar()->isVisible(),
             qPrintable(u"%1 of %2"_s.arg(memo->viewport()->height())
                            .arg(memo->fontMetrics().lineSpacing() * 6)));
    if (!language.isEmpty()) {
        QVERIFY(control<QPushButton>("knowButton")->text() != u"&I know"_s);
        QVERIFY(control<QGroupBox>("flashcardFrame")->title() != u"Statistics"_s);
    }
}

QTEST_MAIN(TestFlashcardWindow)
#include "tst_flashcardwindow.moc"
