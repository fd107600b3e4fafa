// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/mnemonic.h"
#include "startedwindow.h"
#include "systemloginname.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Tries each kind of control in turn and gives the text it shows. Panels, splitters, bars and
// memos match none of the casts and yield a null string, which compares equal to the empty caption
// in their rows.
QString captionOf(const QWidget *widget)
{
    // QAbstractButton is the common base of QPushButton and QToolButton, so one case serves both
    // kinds of button in the table.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // This reads the entry's real text, not its placeholder, so the prompt in Edit1 has to be set
    // as text to pass.
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return QString();
}

} // namespace

// The window as designed: its controls, pages, colours, memos and help, before any use.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data: that one fills the
    // table, then the test slot runs once per row.
    void controlsStartAsDesigned_data();
    void controlsStartAsDesigned();
    void windowStartsAsDesigned();
    void framesAndPanelsAreColoured_data();
    void framesAndPanelsAreColoured();
    void memosStartAsDesigned();
    void helpTextIsExact();

private:
    // A window started in an empty working folder, so that only its design shows.
    static std::unique_ptr<StartedWindow> start()
    {
        // Every call builds a new window, so nothing one test or row does can reach the next.
        // Callers keep the returned pointer in a local for the whole test, because the form and
        // its controls are reached through it.
        return std::make_unique<StartedWindow>(std::nullopt, 1);
    }
};

// One row per named control, with the values it must have before the window is shown. Memo2 has no
// row here; memosStartAsDesigned() looks at it instead.
void TestForm1::controlsStartAsDesigned_data()
{
    // The columns must stay in the order in which the row lambda streams its values, and their
    // types must match the QFETCH lines of the test, or Qt Test stops the run.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QRect>("geometry"); // null: placed by its parent's layout
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // The object name doubles as the row's tag, so a failure names the control. Bold is last with
    // a default of false, so only rows for bold controls give it.
    auto row = [](const char *name, const char *className, const QString &caption,
                  const QString &toolTip, bool enabled, QRect geometry, int pixelSize,
                  bool bold = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << caption << toolTip << enabled << geometry << pixelSize << bold;
    };
    // A default QRect has width and height 0, so isNull() holds for it and the test skips the
    // geometry of such rows. The others are given as x, y, width and height inside the parent.
    const QRect layout;
    // The speed buttons, which take no focus, name their keys in their tooltips.
    row("Panel1", "QWidget", QString(), QString(), true, layout, 11);
    row("PageControl1", "QTabWidget", QString(), QString(), true, layout, 16);
    row("StatusBar1", "QStatusBar", QString(), QString(), true, layout, 11);
    row("GroupBox3", "QGroupBox", u"Options"_s, QString(), true, layout, 16);
    row("Panel4", "QFrame", QString(), QString(), true, layout, 16);
    row("Button8", "QPushButton", u"Load"_s, QString(), true, { 8, 8, 137, 25 }, 16);
    row("Label1", "QLabel", u"Effectivity"_s, QString(), true, { 8, 40, 137, 21 }, 16);
    row("ProgressBar1", "QProgressBar", QString(), QString(), true, { 8, 64, 137, 17 }, 16);
    row("SpeedButton7", "QToolButton", u"Inverse"_s,
        u"Swaps the two languages of the list (Ctrl+I)"_s, true, { 16, 88, 113, 33 }, 16);
    row("Splitter5", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel5", "QFrame", QString(), QString(), true, layout, 16);
    row("ListBox1", "DictionaryListView", QString(), QString(), true, layout, 11);
    row("Panel2", "QLabel", u"unknown word"_s, u"Source word"_s, true, layout, 19, true);
    row("SpeedButton1", "QToolButton", QString(), u"Begin test (Ctrl+B)"_s, true, { 4, 4, 61, 25 },
        19, true);
    // The caption depends on the account that runs the test, so it is computed here rather than
    // written out. Qt reads a single ampersand in a button's text as the mark of a shortcut
    // letter, hence the escaped form of the name.
    row("SpeedButton3", "QToolButton", escapeMnemonic(systemLoginName()), u"Jokers used (Ctrl+J)"_s,
        true, { 552, 4, 61, 25 }, 16, true);
    row("Splitter1", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel3", "QFrame", QString(), QString(), true, layout, 16);
    // The entry and the four buttons beside it start disabled, as no test is running yet. They sit
    // side by side without overlap: the entry ends at 8 + 169 = 177 and Button3 starts at 184.
    row("Edit1", "QLineEdit", u"type your translation here"_s, u"Type your translation here"_s,
        false, { 8, 5, 169, 27 }, 16);
    row("Button3", "QPushButton", u"check"_s, u"Check the answer"_s, false, { 184, 8, 49, 25 }, 16);
    row("SpeedButton4", "QToolButton", u"Length"_s,
        u"Shows the length of the answer as a row of stars (Ctrl+L)"_s, false, { 240, 8, 49, 25 },
        16);
    row("SpeedButton5", "QToolButton", u"First L"_s,
        u"Shows the first letter of the answer (Ctrl+F)"_s, false, { 304, 8, 49, 25 }, 16);
    row("Button1", "QPushButton", u"Next"_s, u"Next question"_s, false, { 368, 8, 49, 25 }, 16);
    row("Splitter2", "QSplitter", QString(), QString(), true, layout, 16);
    row("GroupBox2", "QGroupBox", u"Statistics"_s, QString(), true, layout, 16);
    // captionOf() has no case for a plain text edit, so the empty caption here and for Memo3 says
    // nothing of their text. That is checked in memosStartAsDesigned() and helpTextIsExact().
    row("Memo1", "QPlainTextEdit", QString(), QString(), true, layout, 19);
    row("Panel6", "QLabel", u"unknown word"_s, QString(), true, layout, 19, true);
    row("SpeedButton2", "QToolButton", QString(), u"Starts the multiple choice test (Ctrl+B)"_s,
        true, { 4, 4, 61, 25 }, 19, true);
    row("SpeedButton6", "QToolButton", escapeMnemonic(systemLoginName()), u"Jokers used (Ctrl+J)"_s,
        true, { 592, 4, 61, 25 }, 16, true);
    row("Splitter3", "QSplitter", QString(), QString(), true, layout, 16);
    row("Panel8", "QFrame", QString(), QString(), true, layout, 16);
    // The answer buttons differ in width but keep a gap of 7 pixels: 8 + 97 = 105 before 112, 112
    // + 105 = 217 before 224, and 224 + 97 = 321 before 328. A changed width means moving the
    // buttons to its right.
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
    // findChild() searches the whole tree below the form and gives null when no widget has the
    // name, so the check below has to come before any use of the pointer.
    const QWidget *widget = started->form().findChild<QWidget *>(name);
    QVERIFY(widget);
    // The meta-object gives the most derived class declared with Q_OBJECT, so replacing a plain Qt
    // control by such a subclass shows up here, as it does for the DictionaryListView of ListBox1.
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(captionOf(widget), caption);
    QCOMPARE(widget->toolTip(), toolTip);
    // isEnabled() is also false for a control whose parent is disabled, so a row with true vouches
    // for the parents as well.
    QCOMPARE(widget->isEnabled(), enabled);
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    // family() returns the name that was asked for, not the font found for it, so the check holds
    // on a machine without Times New Roman. pixelSize() would be -1 for a font sized in points.
    QCOMPARE(widget->font().family(), u"Times New Roman"_s);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    // A QToolButton takes focus by Tab unless told otherwise, so the policy has to be set on each
    // one. The cast gives null for other controls, which skips the check.
    if (auto *button = qobject_cast<const QToolButton *>(widget))
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

// The order of the steps matters: the menu is first checked without the speech entries and then
// waited on until they arrive. A wait added in between would run the event loop and could let them
// in early.
void TestForm1::windowStartsAsDesigned()
{
    const auto started = start();
    TForm1 &form = started->form();
    QCOMPARE(form.objectName(), u"Form1"_s);
    QCOMPARE(form.windowTitle(), u"Glosso"_s);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // frameGeometry() takes in the title bar and borders, which are known only once the platform
    // has put the window up, so the wait above has to come first.
    QCOMPARE(form.frameGeometry(), QRect(205, 116, 685, 353));

    const auto *pages = control<QTabWidget>(form, "PageControl1");
    // QCOMPARE leaves the function on failure, so with a wrong number of pages the loop below
    // never indexes past the four titles.
    QCOMPARE(pages->count(), 4);
    const QStringList titles { u"Options"_s, u"Write Test"_s, u"Multiple Choice Test"_s,
                               u"Help"_s };
    // Indexes count from 0 but the page names from 1, so the page at index 0 is TabSheet1 with the
    // title Options.
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->tabText(i), titles.at(i));
        QCOMPARE(pages->widget(i)->objectName(), u"TabSheet%1"_s.arg(i + 1));
    }
    QCOMPARE(pages->currentIndex(), 0);

    // Both start buttons show the start picture, one above and one left of the empty caption.
    const auto *start1 = control<QToolButton>(form, "SpeedButton1");
    const auto *start2 = control<QToolButton>(form, "SpeedButton2");
    QVERIFY(!start1->icon().isNull());
    // QIcon has no comparison of its own, so both icons are drawn at the buttons' size of 61 by 25
    // and the images compared.
    QCOMPARE(start1->icon().pixmap(QSize(61, 25)).toImage(),
             start2->icon().pixmap(QSize(61, 25)).toImage());
    QCOMPARE(start1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(start2->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    const auto *bar = control<QProgressBar>(form, "ProgressBar1");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);

    // The designed entry first; the editor's entries, Save, Save As, Print and the flashcards
    // follow after a separator, and speech's once the window has been painted. The flashcard
    // window is built only when first asked for.
    const auto *menu = control<QMenu>(form, "PopupMenu1");
    // Entry 0 is the designed one, 1 the separator, 2 to 5 the editor's, 6 printing and 7 the
    // flashcards, which makes 8. Checking the size first keeps each at() below within range.
    QCOMPARE(menu->actions().size(), 8);
    QCOMPARE(menu->actions().at(4)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(menu->actions().at(5)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(menu->actions().constFirst()->objectName(), u"Addpair1"_s);
    QCOMPARE(menu->actions().constFirst()->text(), u"Add pair"_s);
    QVERIFY(menu->actions().at(1)->isSeparator());
    QCOMPARE(menu->actions().at(2)->text(), u"Edit dictionary…"_s);
    QCOMPARE(menu->actions().at(3)->text(), u"New dictionary…"_s);
    QCOMPARE(menu->actions().at(6)->objectName(), u"printAction"_s);
    QCOMPARE(menu->actions().at(7)->objectName(), u"flashcardAction"_s);
    QVERIFY(!form.findChild<QWidget *>(u"speakQuestionButton2"_s));
    QVERIFY(!form.findChild<QWidget *>(u"flashcardWindow"_s));

    form.show();
    // The macro runs the event loop until the condition holds or its time is up. The separator and
    // the speech entry bring the 8 actions to 10.
    QTRY_VERIFY(menu->actions().size() == 10);
    QVERIFY(menu->actions().at(8)->isSeparator());
    QCOMPARE(menu->actions().at(9)->objectName(), u"speakAction"_s);
    // isHidden() tells only whether the control itself was hidden. isVisible() would also be false
    // for a control on a tab page that is not in front.
    for (const char *name : { "speakQuestionButton2", "speakQuestionButton6", "speakEachQuestion",
                              "questionLanguage", "answerLanguage" })
        QVERIFY2(!control(form, name)->isHidden(), name);
}

// Seven controls share the light green and Panel4 alone has a colour of its own. The names are
// those of the designed controls, looked up again in each row's new window.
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

// Checks the colour twice: as the palette states it, and as it comes out when the control is
// drawn, since a style may paint something other than the palette says.
void TestForm1::framesAndPanelsAreColoured()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    const auto started = start();
    auto *widget = started->form().findChild<QWidget *>(name);
    QVERIFY(widget);
    // Without this flag Qt does not fill a child widget with its own background, and the palette
    // colour compared below would have no effect on the screen.
    QVERIFY(widget->autoFillBackground());
    QCOMPARE(widget->palette().color(widget->backgroundRole()), background);

    // Drawn without its children, the control shows mostly its background.
    QImage shot(widget->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled first. Black is far from both expected
    // colours, so an area left unpainted counts against the control instead of passing by chance.
    shot.fill(Qt::black);
    widget->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    // Dereferencing a QHash iterator gives the value, so max_element compares the pixel counts,
    // and key() then turns the winner back into its colour.
    const QColor dominant = std::max_element(counts.cbegin(), counts.cend()).key();
    // The style may shade a frame's inside by a hair.
    const int distance = std::abs(dominant.red() - background.red())
        + std::abs(dominant.green() - background.green())
        + std::abs(dominant.blue() - background.blue());
    // The three channel differences are added up. For light green, 164, 247, 159, a drawn 162,
    // 245, 157 gives 2 + 2 + 2 = 6 and passes, while 161, 244, 156 gives 9 and fails with the
    // drawn colour in the message.
    QVERIFY2(distance <= 8, qPrintable(dominant.name()));
}

void TestForm1::memosStartAsDesigned()
{
    const auto started = start();
    const TForm1 &form = started->form();
    for (const char *name : { "Memo1", "Memo2" }) {
        const auto *memo = control<QPlainTextEdit>(form, name);
        // An empty document already has one block, so six blocks mean five line breaks. Together
        // with the trimmed text being empty, this pins a memo of six blank lines.
        QCOMPARE(memo->blockCount(), 6);
        QCOMPARE(memo->toPlainText().trimmed(), QString());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!memo->isReadOnly());
    }
    // The disabled frame still shows its statistics in the usual colours.
    const auto *memo2 = control<QPlainTextEdit>(form, "Memo2");
    QVERIFY(!memo2->isEnabled());
    // Qt keeps separate colours for disabled controls, usually greyed, so the memo looks as usual
    // only if its disabled text and base are set equal to the active ones.
    QCOMPARE(memo2->palette().color(QPalette::Disabled, QPalette::Text),
             memo2->palette().color(QPalette::Active, QPalette::Text));
    QCOMPARE(memo2->palette().color(QPalette::Disabled, QPalette::Base),
             memo2->palette().color(QPalette::Active, QPalette::Base));
    // Frame captions are silver.
    for (const char *name : { "GroupBox1", "GroupBox2" }) {
        // Both colour groups are checked because GroupBox1 starts disabled and GroupBox2 enabled,
        // so the two captions are drawn from different groups.
        const auto *frame = control<QGroupBox>(form, name);
        QCOMPARE(frame->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(192, 192, 192));
        QCOMPARE(frame->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(192, 192, 192));
    }
    QCOMPARE(control<QPlainTextEdit>(form, "Memo3")->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
}

// The opening part of the help is compared line by line. Of the later sections only the headings
// and the very last line are fixed, so their wording can change freely.
void TestForm1::helpTextIsExact()
{
    // Each element is one line of the memo and must match character for character, odd spellings
    // and trailing blanks included, so a change to the help text has to be made here too. Adjacent
    // literals without a comma between them form a single line.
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
    // toPlainText() puts a line break only between blocks, so lines that the memo wraps to its
    // width still count as one and the window's size does not matter.
    const QStringList shown
        = control<QPlainTextEdit>(started->form(), "Memo3")->toPlainText().split(u'\n');
    // Strictly greater, because the line just after the expected ones is read below.
    QVERIFY(shown.size() > expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(shown.at(i), expected.at(i));
    // What came later follows, each section after a blank line.
    QCOMPARE(shown.at(expected.size()), QString());
    QStringList headings;
    // The line after each blank one is taken as a heading, starting with the blank line that ends
    // the opening part. A blank line inside a later section would therefore add a false heading
    // and fail the comparison. The bound i + 1 keeps the look ahead inside the list.
    for (qsizetype i = expected.size(); i + 1 < shown.size(); ++i) {
        if (shown.at(i).isEmpty())
            headings.append(shown.at(i + 1));
    }
    QCOMPARE(headings,
             (QStringList { u"5. Lists of other programs"_s, u"6. Editing dictionaries"_s,
                            u"7. Repeating the words answered wrong"_s, u"8. Hearing the words"_s,
                            u"9. Saving KVTML files, and the file keys"_s,
                            u"10. Answer rules and \"I was right\""_s,
                            u"11. Remembering what you know"_s, u"12. When a word is due"_s,
                            u"13. Letters, blanks and what a KVTML file knows"_s,
                            u"14. The study plan"_s, u"15. Printing"_s, u"16. Flashcards"_s,
                            u"17. Near misses, the end of a test and the keys"_s }));
    QCOMPARE(shown.constLast(),
             u"the columns set the languages of the questions and of the answers, which a new "
             u"KVTML file names."_s);
}

// Supplies main() with an application object and runs the slots of the class. As the class is
// declared in this source file, its moc output has to be included after it.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
