// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/form1controls.h"

#include "app/widgets/artwork.h"
#include "app/widgets/designedlook.h"
#include "app/widgets/dictionarylistview.h"
#include "app/window/form1widgets.h"
#include "app/window/helptext.h"
#include "dictionary/dictionary.h"
#include "quiz/pages.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

using namespace Form1Widgets;

namespace {

const QPoint designedPosition(205, 116); // the frame's corner
// Includes the window frame, which resize() does not count; fitDesignedOuterSize() takes it off.
const QSize designedOuterSize(685, 353);

// Fills the options part of c and returns the page without a parent; the tab widget takes it over
// in addTab(). The form serves only for its palette.
QWidget *optionsPage(Form1Controls &c, const QWidget *form)
{
    c.optionsTab = named(new QWidget, "TabSheet1");
    c.optionsFrame = named(new QGroupBox(Form1Controls::tr("Options")), "GroupBox3");
    fillBackground(c.optionsFrame, lightGreen);
    fillingLayout(c.optionsTab)->addWidget(c.optionsFrame);

    c.optionsColumn = panel("Panel4", moneyGreen);
    c.loadButton = pushButton("Button8", Form1Controls::tr("Load"), c.optionsColumn,
                              optionsColumnRow(8, 25));
    c.effectivityLabel
        = named(new QLabel(Form1Controls::tr("Effectivity"), c.optionsColumn), "Label1");
    c.effectivityLabel->setTextFormat(Qt::PlainText);
    c.effectivityLabel->setGeometry(optionsColumnRow(40, 21));
    c.effectivityBar = named(new QProgressBar(c.optionsColumn), "ProgressBar1");
    c.effectivityBar->setGeometry(optionsColumnRow(64, 17));
    c.effectivityBar->setRange(0, 100);
    // A new QProgressBar stands below its minimum, as not yet started; 0 makes it a real value
    // that can be read out.
    c.effectivityBar->setValue(0);
    c.effectivityBar->setTextVisible(false);
    // The bar shows no text, so a screen reader would read out an unnamed number.
    c.effectivityBar->setAccessibleName(Form1Controls::tr("Effectivity"));
    c.inverseButton = speedButton("SpeedButton7", Form1Controls::tr("Inverse"), c.optionsColumn,
                                  QRect(16, 88, 113, 33));

    // The page is not inside the form yet and cannot inherit from it, so the window colour is read
    // from the form itself.
    c.listPanel = panel("Panel5", form->palette().color(QPalette::Window));
    c.listView = named(new DictionaryListView, "ListBox1");
    c.listView->setFont(designedFont(11));
    c.listView->setAccessibleName(Form1Controls::tr("Dictionary lines"));
    fillingLayout(c.listPanel)->addWidget(c.listView);

    c.optionsSplitter = splitter("Splitter5", Qt::Horizontal, 8, c.optionsColumn, 151, c.listPanel);
    fillingLayout(c.optionsFrame)->addWidget(c.optionsSplitter);
    return c.optionsTab;
}

// Builds the page from the inside out: first the question panel, the answer row and the
// statistics, then the splitters that hold them. The controls that need a question start disabled.
QWidget *writePage(Form1Controls &c)
{
    c.writeTab = named(new QWidget, "TabSheet2");

    // The captions before any test are the quiz's pages as they start.
    const WritePage write;
    c.writeQuestionPanel = questionPanel("Panel2", write.questionCaption);
    c.writeQuestionPanel->setToolTip(Form1Controls::tr("Source word"));
    c.writeStartButton
        = startButton("SpeedButton1", c.writeQuestionPanel, Qt::ToolButtonTextUnderIcon);
    c.writeStartButton->setToolTip(Form1Controls::tr("Begin test"));
    c.writeJokersButton = nameButton("SpeedButton3", c.writeQuestionPanel, 552);
    c.repeatWriteButton = repeatButton("repeatWriteButton", c.writeQuestionPanel);
    c.dueWriteButton = dueButton("dueWriteButton", c.writeQuestionPanel);
    c.answerRulesButton = answerRulesButton(c.writeQuestionPanel);
    // Built without a parent, as the row it belongs in does not exist yet; the layout of
    // writeNoteRow takes it over further down.
    c.iWasRightButton = speedButton("iWasRightButton", Form1Controls::tr("I was right"), nullptr,
                                    QRect(0, 0, 80, 25));
    c.iWasRightButton->setToolTip(Form1Controls::tr("Count the last answer as right (%1)")
                                      .arg(iWasRightKey().toString(QKeySequence::NativeText)));
    // Wide enough for its caption in every language.
    c.iWasRightButton->setFixedSize(
        std::max(c.iWasRightButton->width(), c.iWasRightButton->sizeHint().width()),
        c.iWasRightButton->height());
    c.iWasRightButton->setEnabled(false);
    // An explicit hide() lasts: showing the page does not bring the button up, it has to be shown
    // itself.
    c.iWasRightButton->hide();

    c.answerRow = panel("Panel3", lightGreen);
    c.answerEdit = named(new QLineEdit(write.entryText, c.answerRow), "Edit1");
    // The controls of this row get fixed places, here from 8 to 177 and then Check from 184.
    // arrangeControls() works out new left edges, and the entry's width, for another row width.
    c.answerEdit->setGeometry(8, 5, 169, 27);
    c.answerEdit->setToolTip(Form1Controls::tr("Type your translation here"));
    c.checkButton
        = pushButton("Button3", Form1Controls::tr("check"), c.answerRow, QRect(184, 8, 49, 25));
    c.checkButton->setToolTip(Form1Controls::tr("Check the answer"));
    c.lengthHintButton = speedButton("SpeedButton4", Form1Controls::tr("Length"), c.answerRow,
                                     QRect(240, 8, 49, 25));
    c.firstLetterHintButton = speedButton("SpeedButton5", Form1Controls::tr("First L"), c.answerRow,
                                          QRect(304, 8, 49, 25));
    // The caption is cut short to fit the button, so a screen reader gets the words in full.
    c.firstLetterHintButton->setAccessibleName(Form1Controls::tr("First letter"));
    c.nextButton
        = pushButton("Button1", Form1Controls::tr("Next"), c.answerRow, QRect(368, 8, 49, 25));
    c.nextButton->setToolTip(Form1Controls::tr("Next question"));
    // Nothing to answer before a test begins.
    for (QWidget *control :
         std::initializer_list<QWidget *> { c.answerEdit, c.checkButton, c.lengthHintButton,
                                            c.firstLetterHintButton, c.nextButton })
        control->setEnabled(false);

    // The helper hands the text widget back through its last argument, so the widget can be named
    // only after this call.
    c.writeStatisticsFrame = statisticsFrame("GroupBox2", "Memo1", c.writeStatisticsText);
    c.writeStatisticsText->setAccessibleName(Form1Controls::tr("Statistics of the write test"));
    // "I was right" beside the verdict it overrules, out of the question's way.
    c.writeNoteRow = noteRow("writeNoteRow", "writeNote", c.writeStatisticsFrame, c.writeNote);
    // Adding the button to the layout also makes the row its parent.
    c.writeNoteRow->layout()->addWidget(c.iWasRightButton);
    // Keeps the button at the top of the row when the note beside it grows taller.
    c.writeNoteRow->layout()->setAlignment(c.iWasRightButton, Qt::AlignTop);

    // The inner splitter is made first because it is the lower part of the outer one. Dragging the
    // outer handle thus shares the height between the question and everything below it.
    c.writeAnswerSplitter
        = splitter("Splitter2", Qt::Vertical, 8, c.answerRow, 40, c.writeStatisticsFrame);
    c.writeQuestionSplitter
        = splitter("Splitter1", Qt::Vertical, 8, c.writeQuestionPanel, 33, c.writeAnswerSplitter);
    fillingLayout(c.writeTab)->addWidget(c.writeQuestionSplitter);
    return c.writeTab;
}

// Built like the write page, but with four buttons in place of the entry. Their first captions
// come from a fresh ChoicePage, as the question's does.
QWidget *choicePage(Form1Controls &c)
{
    c.choiceTab = named(new QWidget, "TabSheet3");

    const ChoicePage choice;
    c.choiceQuestionPanel = questionPanel("Panel6", choice.questionCaption);
    c.choiceStartButton
        = startButton("SpeedButton2", c.choiceQuestionPanel, Qt::ToolButtonTextBesideIcon);
    c.choiceJokersButton = nameButton("SpeedButton6", c.choiceQuestionPanel, 592);
    c.repeatChoiceButton = repeatButton("repeatChoiceButton", c.choiceQuestionPanel);
    c.dueChoiceButton = dueButton("dueChoiceButton", c.choiceQuestionPanel);

    c.choiceRow = panel("Panel8", lightGreen);
    c.choiceButton1
        = pushButton("Button4", choice.choiceCaptions.at(0), c.choiceRow, QRect(8, 6, 97, 27));
    c.choiceButton2
        = pushButton("Button5", choice.choiceCaptions.at(1), c.choiceRow, QRect(112, 6, 105, 27));
    c.choiceButton3
        = pushButton("Button6", choice.choiceCaptions.at(2), c.choiceRow, QRect(224, 6, 97, 27));
    c.choiceButton4
        = pushButton("Button7", choice.choiceCaptions.at(3), c.choiceRow, QRect(328, 6, 89, 27));
    // In slot order, left to right: the index is the slot that choiceKeyTip() turns into a key.
    // The array can be filled only once the four buttons exist.
    const std::array<QPushButton *, 4> choices { c.choiceButton1, c.choiceButton2, c.choiceButton3,
                                                 c.choiceButton4 };
    for (std::size_t slot = 0; slot < choices.size(); ++slot) {
        QPushButton *button = choices.at(slot);
        button->setFont(designedFont(16, true));
        button->setEnabled(false);
        // The window gives each button the key its slot names.
        button->setToolTip(choiceKeyTip(int(slot)));
    }

    c.choiceStatisticsFrame = statisticsFrame("GroupBox1", "Memo2", c.choiceStatisticsText);
    c.choiceStatisticsText->setAccessibleName(
        Form1Controls::tr("Statistics of the multiple choice test"));
    // The frame takes no input, yet its statistics stay as readable as on the other page.
    QPalette palette = c.choiceStatisticsText->palette();
    // Disabling the frame disables the text inside it too, which is then drawn from the Disabled
    // colours. Giving those the Active text and base colours keeps it from turning grey.
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::Base })
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    c.choiceStatisticsText->setPalette(palette);
    c.choiceStatisticsFrame->setEnabled(false);
    // Added to a frame that is already disabled, the row is disabled with it.
    c.choiceNoteRow = noteRow("choiceNoteRow", "choiceNote", c.choiceStatisticsFrame, c.choiceNote);

    c.choiceRowSplitter
        = splitter("Splitter4", Qt::Vertical, 7, c.choiceRow, 40, c.choiceStatisticsFrame);
    c.choiceQuestionSplitter
        = splitter("Splitter3", Qt::Vertical, 8, c.choiceQuestionPanel, 33, c.choiceRowSplitter);
    fillingLayout(c.choiceTab)->addWidget(c.choiceQuestionSplitter);
    return c.choiceTab;
}

QWidget *helpPage(Form1Controls &c)
{
    c.helpTab = named(new QWidget, "TabSheet4");
    c.helpTextView = named(new QPlainTextEdit(helpPageText()), "Memo3");
    c.helpTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.helpTextView->setAccessibleName(Form1Controls::tr("Help"));
    // Tab leaves the text for the next control instead of typing a tab into it.
    c.helpTextView->setTabChangesFocus(true);
    fillingLayout(c.helpTab)->addWidget(c.helpTextView);
    return c.helpTab;
}

// Tab follows each page's reading order: the question, the answer controls, the statistics.
void chainTabs(std::initializer_list<QWidget *> widgets)
{
    // Links neighbours, so five widgets give four pairs. The list needs at least one widget: in an
    // empty one std::next() would step past the end.
    for (auto it = widgets.begin(); std::next(it) != widgets.end(); ++it)
        QWidget::setTabOrder(*it, *std::next(it));
}

} // namespace

// Sets the icon once, from the button's own style; a button that has one keeps it, so this can be
// called on each rendering.
void giveRepeatIcon(QToolButton *button)
{
    if (button->icon().isNull())
        button->setIcon(button->style()->standardIcon(QStyle::SP_BrowserReload));
}

QString choiceKeyTip(int slot)
{
    // Slots count from 0 and keys from 1: slot 0 gives "Key 1 chooses this answer".
    return Form1Controls::tr("Key %1 chooses this answer").arg(slot + 1);
}

// Builds the widget tree below the form and returns plain pointers into it. The form owns the
// widgets through Qt's parents, so a copy of the result points to the same ones and none may be
// used once the form is gone.
Form1Controls buildForm1Controls(QWidget *form)
{
    Form1Controls c;
    form->setObjectName(QStringLiteral("Form1"));
    form->setWindowTitle(Form1Controls::tr("Glosso"));
    form->setFont(designedFont(11));

    c.pagesPanel = named(new QWidget, "Panel1");
    fillingLayout(form)->addWidget(c.pagesPanel);

    c.pageTabs = named(new QTabWidget, "PageControl1");
    // Fonts pass down to children: a control in the pages that sets none of its own takes this one
    // and not the form's.
    c.pageTabs->setFont(designedFont(16));
    // The order of these calls fixes the page indexes: options 0, write test 1, multiple choice 2,
    // help 3. Each helper fills its part of c before its page is added.
    c.pageTabs->addTab(optionsPage(c, form), Form1Controls::tr("Options"));
    c.pageTabs->addTab(writePage(c), Form1Controls::tr("Write Test"));
    c.pageTabs->addTab(choicePage(c), Form1Controls::tr("Multiple Choice Test"));
    c.pageTabs->addTab(helpPage(c), Form1Controls::tr("Help"));
    c.pageTabs->setCurrentIndex(0);

    c.statusBar = named(new QStatusBar, "StatusBar1");
    c.statusBar->setFixedHeight(19);
    c.statusBar->showMessage(Dictionary::defaultStatus());

    QVBoxLayout *pagesLayout = fillingLayout(c.pagesPanel);
    pagesLayout->addWidget(c.pageTabs);
    pagesLayout->addWidget(c.statusBar);

    // The menu stands in no layout that would adopt it, so it gets the form as its parent here.
    c.listPopup = named(new QMenu(form), "PopupMenu1");
    c.addPairAction = named(c.listPopup->addAction(Form1Controls::tr("Add pair")), "Addpair1");

    // setTabOrder() works between widgets of one window, so the chains have to wait until the
    // pages are inside the form.
    chainTabs({ c.loadButton, c.listView });
    chainTabs(
        { c.writeQuestionPanel, c.answerEdit, c.checkButton, c.nextButton, c.writeStatisticsText });
    chainTabs({ c.choiceQuestionPanel, c.choiceButton1, c.choiceButton2, c.choiceButton3,
                c.choiceButton4, c.choiceStatisticsText });

    // move() counts the frame and resize() does not, so until fitDesignedOuterSize() has run the
    // window is larger than designed by its frame.
    form->move(designedPosition);
    // Shrunk by the frame once the frame is known.
    form->resize(designedOuterSize);
    return c;
}

// Needs a native window whose frame is known, so it belongs after the form is first shown. Without
// a window handle the margins are zero and the size stays 685 by 353. With margins of 1 left,
// right and below and 30 above, the form becomes 683 by 322.
void fitDesignedOuterSize(QWidget *form)
{
    const QWindow *window = form->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    form->resize(designedOuterSize.shrunkBy(frame));
}
