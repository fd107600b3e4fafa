// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/loginname.h"
#include "app/widgets/mnemonic.h"
#include "iconbytes.h"
#include "startedwindow.h"
#include "systemloginname.h"
#include "windowstate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class IconFile { Missing, Valid, Invalid };

const QColor iconColour(Qt::blue);

// The bytes of the icon file, none when it is missing.
std::optional<QByteArray> iconFile(IconFile icon)
{
    if (icon == IconFile::Invalid)
        return "not an icon"_ba;
    if (icon == IconFile::Missing)
        return std::nullopt;
    return iconBytes(iconColour);
}

QString captionOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return QString();
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void startsUp_data();
    void startsUp();
    void startsWithShippedData();
    void controlsStartAsDesigned_data();
    void controlsStartAsDesigned();
    void windowStartsAsDesigned();
    void framesAndPanelsAreColoured_data();
    void framesAndPanelsAreColoured();
    void memosStartAsDesigned();
    void helpTextIsExact();
    void splittersKeepDesignedSizes();
    void resizeArrangesControls_data();
    void resizeArrangesControls();
    void narrowestWindowKeepsEdit1Width();
    void dictionaryTextIsPlain();

private:
    // A window started in an empty working folder, so that only its design shows, or with
    // the given default dictionary (none: no Res folder) and icon.
    static std::unique_ptr<StartedWindow> start(const std::optional<QByteArray> &dictionary = {},
                                                IconFile icon = IconFile::Missing)
    {
        return std::make_unique<StartedWindow>(dictionary, 1, iconFile(icon));
    }
};

void TestForm1::startsUp_data()
{
    QTest::addColumn<std::optional<QByteArray>>("dictionary");
    QTest::addColumn<IconFile>("icon");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pairs");
    // One line in the error box per failing file: the file and the reason.
    QTest::addColumn<QList<QStringList>>("failures");

    const QByteArray fiveLines = "dog\r\nHund\r\ncat\r\nKatze\r\nMaus"_ba;
    const QStringList noDictionary { u"Res/dic.dct"_s, u"No such file or directory"_s };
    const QStringList noIcon { u"Glosso.ico"_s, u"No such file or directory"_s };
    const QStringList badIcon { u"Glosso.ico"_s, u"is not a valid icon"_s };

    QTest::newRow("no Res folder") << std::optional<QByteArray>() << IconFile::Valid << 0 << 0
                                   << QList<QStringList> { noDictionary };
    QTest::newRow("Res without icon")
        << std::optional(fiveLines) << IconFile::Missing << 5 << 2 << QList<QStringList> { noIcon };
    QTest::newRow("both present") << std::optional(fiveLines) << IconFile::Valid << 5 << 2
                                  << QList<QStringList>();
    QTest::newRow("invalid icon") << std::optional(fiveLines) << IconFile::Invalid << 5 << 2
                                  << QList<QStringList> { badIcon };
    QTest::newRow("neither") << std::optional<QByteArray>() << IconFile::Missing << 0 << 0
                             << QList<QStringList> { noDictionary, noIcon };
}

void TestForm1::startsUp()
{
    QFETCH(std::optional<QByteArray>, dictionary);
    QFETCH(IconFile, icon);
    QFETCH(int, rows);
    QFETCH(int, pairs);
    QFETCH(QList<QStringList>, failures);

    const auto started = start(dictionary, icon);
    const TForm1 &form = started->form();

    QCOMPARE(control<QListView>(form, "ListBox1")->model()->rowCount(), rows);
    QCOMPARE(shownLines(form).count() / 2, pairs);
    if (pairs > 0) {
        QCOMPARE(shownLines(form).line(2), u"cat"_s);
        QCOMPARE(shownLines(form).line(3), u"Katze"_s);
    }
    QCOMPARE(control<QStatusBar>(form, "StatusBar1")->currentMessage(), u"Default Dictionary"_s);

    // Every step ran: the names are there whatever failed before.
    const QString name = escapeMnemonic(systemLoginName());
    QVERIFY(!name.isEmpty());
    QCOMPARE(control<QToolButton>(form, "SpeedButton3")->text(), name);
    QCOMPARE(control<QToolButton>(form, "SpeedButton6")->text(), name);

    const QColor shownIcon = form.windowIcon().pixmap(16).toImage().pixelColor(8, 8);
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(shownIcon == iconColour, icon == IconFile::Valid);

    if (failures.isEmpty()) {
        QCOMPARE(started->startupErrors(), QStringList());
        return;
    }
    QCOMPARE(started->startupErrors().size(), 1);
    const QStringList lines = started->startupErrors().constFirst().split(u'\n');
    QCOMPARE(lines.size(), failures.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString fullPath = started->folder().filePath(failures.at(i).at(0));
        QVERIFY2(lines.at(i).contains(u'"' + fullPath + u'"'), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).contains(failures.at(i).at(1)), qPrintable(lines.at(i)));
    }
}

void TestForm1::startsWithShippedData()
{
    FakeUiServices ui;
    const TForm1 form(ui, QRandomGenerator(1), startupIn(QStringLiteral(GLOSSO_DATA_DIR)));
    QCOMPARE(ui.errors, QStringList());
    const qsizetype rows = control<QListView>(form, "ListBox1")->model()->rowCount();
    QVERIFY(rows >= 40);
    QCOMPARE(rows % 2, 0);
    QCOMPARE(shownLines(form).count(), rows);
    QCOMPARE(shownLines(form).line(1), u"Hund"_s);
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(64, 64)));
}

void TestForm1::controlsStartAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QRect>("geometry"); // null: placed by its parent's layout
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    auto row = [](const char *name, const char *className, const QString &caption,
                  const QString &toolTip, bool enabled, QRect geometry, int pixelSize,
                  bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << caption << toolTip << enabled << geometry << pixelSize << bold;
    };
    const QRect layout;
    row("Panel1", "QWidget", QString(), QString(), true, layout, 11);
    row("PageControl1", "QTabWidget", QString(), QString(), true, layout, 16);
    row("StatusBar1", "QStatusBar", QString(), QString(), true, layout, 11);
    row("GroupBox3", "QGroupBox", u"Options"_s, QString(), true, layout, 16);
    row("Panel4", "QFrame", QString(), QString(), true, layout, 16);
    row("Button8", "QPushButton", u"Load"_s, QString(), true, { 8, 8, 137, 25 }, 16);
    row("Label1", "QLabel", u"Effectivity"_s, QString(), true, { 8, 40, 137, 21 }, 16);
    row("ProgressBar1", "QProgressBar", QString(), QString(), true, { 8, 64, 137, 17 }, 16);
    row("SpeedButton7", "QToolButton", u"Inverse"_s, QString(), true, { 16, 88, 113, 33 }, 16);
    row("Splitter5", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel5", "QFrame", QString(), QString(), true, layout, 16);
    row("ListBox1", "DictionaryListView", QString(), QString(), true, layout, 11);
    row("Panel2", "QLabel", u"unknown word"_s, u"Source word"_s, true, layout, 19, true);
    row("SpeedButton1", "QToolButton", QString(), u"Begin test"_s, true, { 4, 4, 61, 25 }, 19,
        true);
    row("SpeedButton3", "QToolButton", escapeMnemonic(systemLoginName()), QString(), true,
        { 552, 4, 61, 25 }, 16, true);
    row("Splitter1", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel3", "QFrame", QString(), QString(), true, layout, 16);
    row("Edit1", "QLineEdit", u"type your translation here"_s, u"Type your translation here"_s,
        false, { 8, 5, 169, 27 }, 16);
    row("Button3", "QPushButton", u"check"_s, u"Check the answer"_s, false, { 184, 8, 49, 25 }, 16);
    row("SpeedButton4", "QToolButton", u"Length"_s, QString(), false, { 240, 8, 49, 25 }, 16);
    row("SpeedButton5", "QToolButton", u"First L"_s, QString(), false, { 304, 8, 49, 25 }, 16);
    row("Button1", "QPushButton", u"Next"_s, u"Next question"_s, false, { 368, 8, 49, 25 }, 16);
    row("Splitter2", "QSplitter", QString(), QString(), true, layout, 16);
    row("GroupBox2", "QGroupBox", u"Statistics"_s, QString(), true, layout, 16);
    row("Memo1", "QPlainTextEdit", QString(), QString(), true, layout, 19);
    row("Panel6", "QLabel", u"unknown word"_s, QString(), true, layout, 19, true);
    row("SpeedButton2", "QToolButton", QString(), QString(), true, { 4, 4, 61, 25 }, 19, true);
    row("SpeedButton6", "QToolButton", escapeMnemonic(systemLoginName()), QString(), true,
        { 592, 4, 61, 25 }, 16, true);
    row("Splitter3", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel8", "QFrame", QString(), QString(), true, layout, 16);
    row("Button4", "QPushButton", u"choice 1"_s, u"Key 1 chooses this answer"_s, false,
        { 8, 6, 97, 27 }, 16, true);
    row("Button5", "QPushButton", u"choice 2"_s, u"Key 2 chooses this answer"_s, false,
        { 112, 6, 105, 27 }, 16, true);
    row("Button6", "QPushButton", u"choice 3"_s, u"Key 3 chooses this answer"_s, false,
        { 224, 6, 97, 27 }, 16, true);
    row("Button7", "QPushButton", u"choice 4"_s, u"Key 4 chooses this answer"_s, false,
        { 328, 6, 89, 27 }, 16, true);
    row("Splitter4", "QSplitter", QString(), QString(), true, layout, 16);
    // Disabled as a frame: its memo takes no input.
    row("GroupBox1", "QGroupBox", u"Statistics"_s, QString(), false, layout, 16);
    row("Memo3", "QPlainTextEdit", QString(), QString(), true, layout, 16);
}

void TestForm1::controlsStartAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(bool, enabled);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    // Before it is shown the window still has its designed geometry.
    const auto started = start();
    const QWidget *widget = started->form().findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(captionOf(widget), caption);
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->isEnabled(), enabled);
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), u"Times New Roman"_s);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    if (auto *button = qobject_cast<const QToolButton *>(widget))
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestForm1::windowStartsAsDesigned()
{
    const auto started = start();
    TForm1 &form = started->form();
    QCOMPARE(form.objectName(), u"Form1"_s);
    QCOMPARE(form.windowTitle(), u"Glosso"_s);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry(), QRect(205, 116, 685, 353));

    const auto *pages = control<QTabWidget>(form, "PageControl1");
    QCOMPARE(pages->count(), 4);
    const QStringList titles { u"Options"_s, u"Write Test"_s, u"Multiple Choice Test"_s,
                               u"Help"_s };
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->tabText(i), titles.at(i));
        QCOMPARE(pages->widget(i)->objectName(), u"TabSheet%1"_s.arg(i + 1));
    }
    QCOMPARE(pages->currentIndex(), 0);

    // Both start buttons show the start picture, one above and one left of the empty caption.
    const auto *start1 = control<QToolButton>(form, "SpeedButton1");
    const auto *start2 = control<QToolButton>(form, "SpeedButton2");
    QVERIFY(!start1->icon().isNull());
    QCOMPARE(start1->icon().pixmap(QSize(61, 25)).toImage(),
             start2->icon().pixmap(QSize(61, 25)).toImage());
    QCOMPARE(start1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(start2->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    const auto *bar = control<QProgressBar>(form, "ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);

    // The designed entry first; the editor's entries follow after a separator, and speech's
    // once the window has been painted.
    const auto *menu = control<QMenu>(form, "PopupMenu1");
    QCOMPARE(menu->actions().size(), 4);
    QCOMPARE(menu->actions().constFirst()->objectName(), u"Addpair1"_s);
    QCOMPARE(menu->actions().constFirst()->text(), u"Add pair"_s);
    QVERIFY(menu->actions().at(1)->isSeparator());
    QCOMPARE(menu->actions().at(2)->text(), u"Edit dictionary…"_s);
    QCOMPARE(menu->actions().at(3)->text(), u"New dictionary…"_s);
    QVERIFY(!form.findChild<QWidget *>(u"speakQuestionButton2"_s));

    form.show();
    QTRY_VERIFY(menu->actions().size() == 6);
    QVERIFY(menu->actions().at(4)->isSeparator());
    QCOMPARE(menu->actions().at(5)->objectName(), u"speakAction"_s);
    for (const char *name : { "speakQuestionButton2", "speakQuestionButton6", "speakEachQuestion",
                              "questionLanguage", "answerLanguage" })
        QVERIFY2(!control(form, name)->isHidden(), name);
}

void TestForm1::framesAndPanelsAreColoured_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    const QColor lightGreen(164, 247, 159);
    for (const char *name :
         { "GroupBox3", "Panel2", "Panel3", "GroupBox2", "Panel6", "Panel8", "GroupBox1" })
        QTest::newRow(name) << QString::fromLatin1(name) << lightGreen;
    QTest::newRow("Panel4") << u"Panel4"_s << QColor(192, 220, 192);
}

void TestForm1::framesAndPanelsAreColoured()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    const auto started = start();
    auto *widget = started->form().findChild<QWidget *>(name);
    QVERIFY(widget);
    QVERIFY(widget->autoFillBackground());
    QCOMPARE(widget->palette().color(widget->backgroundRole()), background);

    // Drawn without its children, the control shows mostly its background.
    QImage shot(widget->size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    widget->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    const QColor dominant = std::max_element(counts.cbegin(), counts.cend()).key();
    // The style may shade a frame's inside by a hair.
    const int distance = std::abs(dominant.red() - background.red())
        + std::abs(dominant.green() - background.green())
        + std::abs(dominant.blue() - background.blue());
    QVERIFY2(distance <= 8, qPrintable(dominant.name()));
}

void TestForm1::memosStartAsDesigned()
{
    const auto started = start();
    const TForm1 &form = started->form();
    for (const char *name : { "Memo1", "Memo2" }) {
        const auto *memo = control<QPlainTextEdit>(form, name);
        QCOMPARE(memo->blockCount(), 6);
        QCOMPARE(memo->toPlainText().trimmed(), QString());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!memo->isReadOnly());
    }
    // The disabled frame still shows its statistics in the usual colours.
    const auto *memo2 = control<QPlainTextEdit>(form, "Memo2");
    QVERIFY(!memo2->isEnabled());
    QCOMPARE(memo2->palette().color(QPalette::Disabled, QPalette::Text),
             memo2->palette().color(QPalette::Active, QPalette::Text));
    QCOMPARE(memo2->palette().color(QPalette::Disabled, QPalette::Base),
             memo2->palette().color(QPalette::Active, QPalette::Base));
    // Frame captions are silver.
    for (const char *name : { "GroupBox1", "GroupBox2" }) {
        const auto *frame = control<QGroupBox>(form, name);
        QCOMPARE(frame->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(192, 192, 192));
        QCOMPARE(frame->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(192, 192, 192));
    }
    QCOMPARE(control<QPlainTextEdit>(form, "Memo3")->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
}

void TestForm1::helpTextIsExact()
{
    const QStringList expected {
        u"Glosso v. 0.4"_s,
        u""_s,
        u"This is a free software that will help you to learn words and their translations."_s,
        u""_s,
        u"1. Modi"_s,
        u"a)Write test"_s,
        u"- you should write the right translation of the word"_s,
        u"b)Multiple choice test"_s,
        u"- you should choose the right translation from given four"_s,
        u""_s,
        u"2. Dictionary lists"_s,
        u"2.1. Automatic list"_s,
        u"The programm will autumatically load default dicionary file \"Dic.dct\" wich is "
        u"located in the Res folder. You "_s,
        u"can edit this file but don't delete it."_s,
        u"2.2. Creating new lists"_s,
        u"To create your own vocabulary list just create a file with .dct extension."_s,
        u"Each dictionary file has the following structure:"_s,
        u" <Line n> Language1"_s,
        u" <Line n+1> Language 2"_s,
        u""_s,
        u"<Line n> is interpreted as a word to ask while <Line n+1> (i.e. the following line) "
        u"is the answer "_s,
        u"(translation)"_s,
        u""_s,
        u"To reach the best effectivity you should create lists with no more than 40 lines."_s,
        u"80 lines are acceptable but to put more lines is not reccomended because the "
        u"probability that a specific "_s,
        u"word appears is "_s,
        u"very small."_s,
        u""_s,
        u"3. Descriptions of buttons"_s,
        u"3.1. Page \"Options\""_s,
        u"Load - you can load your own dictionary list"_s,
        u"3.2. Page \"Write Test\""_s,
        u"Check - checks the translation (you can also press Enter instead of clicking this "
        u"button)"_s,
        u"W??D - shows the number of the letters in the word"_s,
        u"?ORD - shows the first letter of the word"_s,
        u"Next - goes to the next question"_s,
        u""_s,
        u"4. Hints"_s,
        u"Right Click on the Panel with the question and a little panel near the mouse cursor "
        u"will show the answer"_s,
        u""_s,
        u"Questions & Wishes --> glosso@example.org"_s,
        u""_s,
        u"2026"_s,
    };

    const auto started = start();
    const QStringList shown
        = control<QPlainTextEdit>(started->form(), "Memo3")->toPlainText().split(u'\n');
    QVERIFY(shown.size() > expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(shown.at(i), expected.at(i));
    // What came later follows, each section after a blank line.
    QCOMPARE(shown.at(expected.size()), QString());
    QStringList headings;
    for (qsizetype i = expected.size(); i + 1 < shown.size(); ++i) {
        if (shown.at(i).isEmpty())
            headings.append(shown.at(i + 1));
    }
    QCOMPARE(headings,
             (QStringList { u"5. Lists of other programs"_s, u"6. Editing dictionaries"_s,
                            u"7. Repeating the words answered wrong"_s, u"8. Hearing the words"_s,
                            u"9. Saving KVTML files, and the file keys"_s,
                            u"10. Answer rules and \"I was right\""_s,
                            u"11. Remembering what you know"_s }));
    QCOMPARE(shown.constLast(),
             u"A .dct, .csv or .tsv dictionary keeps no progress; saved as KVTML, it keeps it from "
             u"then on."_s);
}

void TestForm1::splittersKeepDesignedSizes()
{
    const auto started = start();
    TForm1 &form = started->form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *pages = control<QTabWidget>(form, "PageControl1");

    for (const QSize size : { QSize(685, 353), QSize(900, 600) }) {
        form.resize(size);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        QCOMPARE(control(form, "Panel4")->width(), 151);
        QCOMPARE(control(form, "Panel2")->height(), 33);
        QCOMPARE(control(form, "Panel3")->height(), 40);
        QCOMPARE(control(form, "Panel6")->height(), 33);
        QCOMPARE(control(form, "Panel8")->height(), 40);
        QCOMPARE(control(form, "StatusBar1")->height(), 19);
        QCOMPARE(control(form, "StatusBar1")->geometry().bottom(), form.height() - 1);
    }
    const QList<std::pair<const char *, int>> handles { { "Splitter1", 8 },
                                                        { "Splitter2", 8 },
                                                        { "Splitter3", 8 },
                                                        { "Splitter4", 7 },
                                                        { "Splitter5", 8 } };
    for (const auto &[name, width] : handles) {
        const auto *splitter = control<QSplitter>(form, name);
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->handle(1)->height() + splitter->handle(1)->width() - width,
                 splitter->orientation() == Qt::Vertical ? splitter->width() : splitter->height());
    }
}

void TestForm1::resizeArrangesControls_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shownPage"); // the page on display while the window is resized
    QTest::addColumn<int>("edit1Width");
    QTest::addColumn<QList<int>>("rowLefts"); // Button3, SpeedButton4, SpeedButton5, Button1
    QTest::addColumn<int>("nameLeft"); // SpeedButton3 and SpeedButton6
    QTest::addColumn<int>("choiceWidth");
    QTest::addColumn<QList<int>>("choiceLefts");

    // The offscreen frame makes the outer width 4 more, and Panel3 is 4 less than the width.
    QTest::newRow("design width, write page shown")
        << 685 << 1 << 450 << QList<int> { 465, 519, 573, 627 } << 606 << 162
        << QList<int> { 5, 172, 339, 506 };
    QTest::newRow("785, write page shown") << 785 << 1 << 550 << QList<int> { 565, 619, 673, 727 }
                                           << 706 << 187 << QList<int> { 5, 197, 389, 581 };
    QTest::newRow("785, options page shown") << 785 << 0 << 550 << QList<int> { 565, 619, 673, 727 }
                                             << 706 << 187 << QList<int> { 5, 197, 389, 581 };
    QTest::newRow("1000, choice page shown")
        << 1000 << 2 << 765 << QList<int> { 780, 834, 888, 942 } << 921 << 241
        << QList<int> { 5, 251, 497, 743 };
}

void TestForm1::resizeArrangesControls()
{
    QFETCH(int, width);
    QFETCH(int, shownPage);
    QFETCH(int, edit1Width);
    QFETCH(QList<int>, rowLefts);
    QFETCH(int, nameLeft);
    QFETCH(int, choiceWidth);
    QFETCH(QList<int>, choiceLefts);
    const auto started = start();
    TForm1 &form = started->form();
    auto *pages = control<QTabWidget>(form, "PageControl1");
    pages->setCurrentIndex(shownPage);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(width, 400);

    // Pages hidden during the resize are arranged once they are shown.
    for (int page : { 1, 2 }) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    QCOMPARE(control(form, "Edit1")->geometry(), QRect(8, 5, edit1Width, 27));
    const char *row[] = { "Button3", "SpeedButton4", "SpeedButton5", "Button1" };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control(form, row[i])->geometry(), QRect(rowLefts.at(i), 8, 49, 25));
    QCOMPARE(control(form, "SpeedButton3")->geometry(), QRect(nameLeft, 4, 61, 25));
    QCOMPARE(control(form, "SpeedButton6")->geometry(), QRect(nameLeft, 4, 61, 25));
    const char *choices[] = { "Button4", "Button5", "Button6", "Button7" };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control(form, choices[i])->geometry(),
                 QRect(choiceLefts.at(i), 6, choiceWidth, 27));
}

void TestForm1::narrowestWindowKeepsEdit1Width()
{
    const auto started = start();
    TForm1 &form = started->form();
    control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(50, 353);
    QCoreApplication::processEvents();
    QVERIFY2(form.width() > 50, qPrintable(QString::number(form.width())));
    QVERIFY(control(form, "Panel3")->width() >= 231);
    QVERIFY(control(form, "Edit1")->width() >= 0);
}

void TestForm1::dictionaryTextIsPlain()
{
    const auto started = start("<b>x</b>\nrock & roll\n"_ba, IconFile::Valid);
    const TForm1 &form = started->form();
    const QAbstractItemModel *model = control<QListView>(form, "ListBox1")->model();
    QCOMPARE(model->data(model->index(0, 0)).toString(), u"<b>x</b>"_s);
    QCOMPARE(model->data(model->index(1, 0)).toString(), u"rock & roll"_s);
    QCOMPARE(shownLines(form).line(0), u"<b>x</b>"_s);
    QCOMPARE(shownLines(form).line(1), u"rock & roll"_s);
    // Every label of the window may come to show a dictionary word.
    for (const QLabel *label : form.findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
