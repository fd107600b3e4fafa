// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The character bar on the Write Test page, as a learner turns it on and types with it; every
// window has a configuration folder of its own.
class TestCharacterBar : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init() and cleanup() around every test function and every data row, so no row
    // sees settings saved by another.
    void init();
    void cleanup();

    void showsTheLettersOfTheAnswers_data();
    void showsTheLettersOfTheAnswers();
    void followsInverse();
    void typesAtTheCursor_data();
    void typesAtTheCursor();
    void rememberedOnceChanged();

private:
    std::unique_ptr<ActiveWindow> start(const QByteArray &dictionary)
    {
        auto window = std::make_unique<ActiveWindow>(dictionary, 7);
        // The outcome is dropped here. A window that did not become active shows up later, at
        // checks such as edit->hasFocus().
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window->form());
        return window;
    }
    QString settingsPath() const { return m_config->filePath(u"glosso/glosso.conf"_s); }

    // Outlives the windows of one test, so a second window started in the same test reads what the
    // first one saved.
    std::unique_ptr<QTemporaryDir> m_config;
};

namespace {

// Null as long as the window has no bar, so callers check it or first make sure that letters are
// shown.
QWidget *bar(const StartedWindow &window)
{
    return window.form().findChild<QWidget *>(u"characterBar"_s);
}

// An empty list stands for a missing bar, a hidden bar and a bar without visible buttons alike.
// Visibility depends on the parents too, so the Write Test page must be showing before this is
// called.
QStringList shownLetters(const StartedWindow &window)
{
    QStringList letters;
    if (!bar(window) || !bar(window)->isVisible())
        return letters;
    for (const QToolButton *button : bar(window)->findChildren<QToolButton *>()) {
        if (button->isVisible())
            letters.append(button->text());
    }
    return letters;
}

// Every control of the Write Test page the window is designed with.
const QStringList designedControls { u"Panel2"_s,       u"SpeedButton1"_s, u"SpeedButton3"_s,
                                     u"Panel3"_s,       u"Edit1"_s,        u"Button3"_s,
                                     u"SpeedButton4"_s, u"SpeedButton5"_s, u"Button1"_s,
                                     u"Memo1"_s };

// Geometry is relative to the parent. Mapping to the window makes controls inside different panels
// comparable.
QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

void TestCharacterBar::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Must be set before a window is built, so that its settings land in the temporary folder and
    // not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestCharacterBar::cleanup()
{
    m_config.reset();
}

void TestCharacterBar::showsTheLettersOfTheAnswers_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QStringList>("letters");

    // The order matters: ü occurs twice and comes first, while ß, ä and ö occur once each and
    // follow by code point. The literal is broken after \xBC because a hex escape swallows all hex
    // digits that follow, and the c of "cke" is one.
    QTest::newRow("English-German")
        << "the bridge\ndie Br\xC3\xBC"
           "cke\nbig\ngro\xC3\x9F\nbeautiful\nsch\xC3\xB6n\n"
           "the doors\ndie T\xC3\xBCren\nthe trees\ndie B\xC3\xA4ume\n"_ba
        << QStringList { u"\u00FC"_s, u"\u00DF"_s, u"\u00E4"_s, u"\u00F6"_s };
    // Cyrillic letters lie outside plain Latin too, yet they bring up no bar.
    QTest::newRow("English-Russian: no bar")
        << "the house\n\xD0\xB4\xD0\xBE\xD0\xBC\n"_ba << QStringList();
    QTest::newRow("plain letters only: no bar") << "dog\nHund\ncat\nKatze\n"_ba << QStringList();
}

void TestCharacterBar::showsTheLettersOfTheAnswers()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QStringList, letters);

    const std::unique_ptr<ActiveWindow> window = start(dictionary);
    window->showPage(1);
    // Off until the learner turns it on: the page is as designed.
    QVERIFY(!bar(*window) || !bar(*window)->isVisible());
    // Taken before the bar is turned on, in the order of designedControls, so that index i matches
    // in the loop below.
    QList<QRect> before;
    for (const QString &name : designedControls)
        before.append(inWindow(window->control(name)));

    auto *action = window->control<QAction>(u"characterBarAction"_s);
    QVERIFY(action->isCheckable());
    QVERIFY(!action->isChecked());
    action->trigger();
    QCOMPARE(shownLetters(*window), letters);
    // Without letters there may be no bar at all, and inWindow() would dereference null.
    if (letters.isEmpty())
        return;
    // It covers and moves none of the page's controls.
    const QRect barRect = inWindow(bar(*window));
    for (qsizetype i = 0; i < designedControls.size(); ++i) {
        const QWidget *control = window->control(designedControls.at(i));
        QCOMPARE(inWindow(control), before.at(i));
        // A hidden control may share the bar's place. Panel3 is left to the check after the loop,
        // which holds whether it is visible or not.
        if (control->isVisible() && designedControls.at(i) != u"Panel3"_s)
            QVERIFY2(!barRect.intersects(inWindow(control)), qPrintable(designedControls.at(i)));
    }
    QVERIFY(!barRect.intersects(inWindow(window->control(u"Panel3"_s))));
    // An empty rectangle intersects nothing, so a bar without height would pass the checks above
    // unnoticed.
    QVERIFY(barRect.height() > 8);
}

void TestCharacterBar::followsInverse()
{
    const std::unique_ptr<ActiveWindow> window = start("gro\xC3\x9F\nbig\n"_ba);
    window->showPage(1);
    window->control<QAction>(u"characterBarAction"_s)->trigger();
    // The answer here is "big", which has no special letter. After SpeedButton7 is clicked the
    // answer is "groß", and ß appears.
    QCOMPARE(shownLetters(*window), QStringList());
    window->showPage(0);
    window->control<QToolButton>(u"SpeedButton7"_s)->click();
    window->showPage(1);
    QCOMPARE(shownLetters(*window), QStringList { u"\u00DF"_s });
}

void TestCharacterBar::typesAtTheCursor_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("Alt+1") << true;
}

void TestCharacterBar::typesAtTheCursor()
{
    QFETCH(bool, byKey);

    const std::unique_ptr<ActiveWindow> window = start("the boy\ngar\xC3\xA7on\n"_ba);
    window->control<QAction>(u"characterBarAction"_s)->trigger();
    window->begin(1);
    auto *edit = window->control<QLineEdit>(u"Edit1"_s);
    QVERIFY(edit->hasFocus());
    QCOMPARE(shownLetters(*window), QStringList { u"\u00E7"_s });
    // With the cursor at 3 the text reads gar|on, so the inserted ç gives "garçon" and leaves the
    // cursor at 4.
    QTest::keyClicks(edit, u"garon"_s);
    edit->setCursorPosition(3);
    if (byKey)
        QTest::keyClick(edit, Qt::Key_1, Qt::AltModifier);
    else
        bar(*window)->findChild<QToolButton *>()->click();
    QCOMPARE(edit->text(), u"gar\u00E7on"_s);
    QCOMPARE(edit->cursorPosition(), 4);
    // A click on the bar must not take the focus from Edit1, or the learner could not type on.
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Return);
    // The count shows that the inserted letter is accepted as part of the right answer.
    QCOMPARE(window->control<QPlainTextEdit>(u"Memo1"_s)->document()->findBlockByNumber(0).text(),
             u"Right: 1"_s);
}

void TestCharacterBar::rememberedOnceChanged()
{
    {
        const std::unique_ptr<ActiveWindow> window = start("big\ngro\xC3\x9F\n"_ba);
        window->begin(1);
        // Starting a window and beginning a test save nothing; the file appears only after the bar
        // is switched.
        QVERIFY(!QFileInfo::exists(settingsPath()));
        // Its key works with the menu closed.
        QTest::keyClick(window->control(u"Edit1"_s), Qt::Key_L,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window->control<QAction>(u"characterBarAction"_s)->isChecked());
        QCOMPARE(shownLetters(*window), QStringList { u"\u00DF"_s });
        QVERIFY(QFileInfo::exists(settingsPath()));
    }
    // The first window is destroyed by now, and init() has not run in between, so this one starts
    // from the saved settings.
    const std::unique_ptr<ActiveWindow> window = start("big\ngro\xC3\x9F\n"_ba);
    QVERIFY(window->control<QAction>(u"characterBarAction"_s)->isChecked());
    // Counted only once the page is seen.
    QVERIFY(!bar(*window));
    window->showPage(1);
    QCOMPARE(shownLetters(*window), QStringList { u"\u00DF"_s });
}

QTEST_MAIN(TestCharacterBar)
#include "tst_characterbar.moc"
