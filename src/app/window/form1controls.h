// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QRect>
#include <QString>

class DictionaryListView;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;

// The keys of the write page's additions, which their tooltips name.
inline QKeySequence answerRulesKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_K);
}
inline QKeySequence iWasRightKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_G);
}
inline QKeySequence characterBarKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
}

// Every control of the program's window, named by its role. Each keeps its designed name as its
// objectName, which tests, translations and screen readers see (the map is in docs/design.md).
// The tree is declared once, in buildForm1Controls(), for the window and for the bare window it is
// measured against.
struct Form1Controls
{
    QWidget *pagesPanel = nullptr; // fills the window: the pages above the status bar
    QTabWidget *pageTabs = nullptr; // the four pages
    QWidget *optionsTab = nullptr; // page "Options"
    QGroupBox *optionsFrame = nullptr; // frame "Options" filling the page
    QFrame *optionsColumn = nullptr; // left column of the Options page
    QPushButton *loadButton = nullptr; // "Load": reads another dictionary
    QLabel *effectivityLabel = nullptr; // the effectivity rating
    QProgressBar *effectivityBar = nullptr; // the effectivity bar
    QToolButton *inverseButton = nullptr; // "Inverse": swaps the two languages
    QSplitter *optionsSplitter = nullptr; // sizes optionsColumn against the list
    QFrame *listPanel = nullptr; // holds the list
    DictionaryListView *listView = nullptr; // the dictionary's lines; it has no model yet

    QWidget *writeTab = nullptr; // page "Write Test"
    QSplitter *writeQuestionSplitter
        = nullptr; // sizes writeQuestionPanel against the rest of the page
    QLabel *writeQuestionPanel = nullptr; // the write test's question
    QToolButton *writeStartButton = nullptr; // starts the write test
    QToolButton *writeJokersButton = nullptr; // login name: shows the jokers used
    QToolButton *repeatWriteButton = nullptr; // asks the write test's missed words again
    QToolButton *dueWriteButton = nullptr; // asks the words that are due in a write test
    QToolButton *answerRulesButton = nullptr; // the menu of what a check forgives
    QToolButton *iWasRightButton = nullptr; // overrules the last wrong verdict
    QSplitter *writeAnswerSplitter = nullptr; // sizes answerRow against the statistics
    QFrame *answerRow = nullptr; // the answer row
    QLineEdit *answerEdit = nullptr; // the typed translation
    QPushButton *checkButton = nullptr; // "check": checks the typed translation
    QToolButton *lengthHintButton = nullptr; // "Length": hints the answer's length
    QToolButton *firstLetterHintButton = nullptr; // "First L": hints the answer's first letter
    QPushButton *nextButton = nullptr; // "Next": skips the question
    QGroupBox *writeStatisticsFrame = nullptr; // frame "Statistics" of the write test
    QPlainTextEdit *writeStatisticsText = nullptr; // the write test's statistics lines
    QWidget *writeNoteRow = nullptr; // under the statistics: the note and "I was right"
    QLabel *writeNote = nullptr; // what the last answer or the test came to

    QWidget *choiceTab = nullptr; // page "Multiple Choice Test"
    QSplitter *choiceQuestionSplitter
        = nullptr; // sizes choiceQuestionPanel against the rest of the page
    QLabel *choiceQuestionPanel = nullptr; // the multiple-choice question
    QToolButton *choiceStartButton = nullptr; // starts the multiple-choice test
    QToolButton *choiceJokersButton = nullptr; // login name: shows the jokers used
    QToolButton *repeatChoiceButton = nullptr; // asks the choice test's missed words again
    QToolButton *dueChoiceButton = nullptr; // asks the words that are due in a choice test
    QSplitter *choiceRowSplitter = nullptr; // sizes choiceRow against the statistics
    QFrame *choiceRow = nullptr; // the choice row
    QPushButton *choiceButton1 = nullptr; // "choice 1"
    QPushButton *choiceButton2 = nullptr; // "choice 2"
    QPushButton *choiceButton3 = nullptr; // "choice 3"
    QPushButton *choiceButton4 = nullptr; // "choice 4"
    QGroupBox *choiceStatisticsFrame = nullptr; // frame "Statistics" of the multiple-choice test
    QPlainTextEdit *choiceStatisticsText = nullptr; // the multiple-choice test's statistics lines
    QWidget *choiceNoteRow = nullptr; // under the statistics: the note
    QLabel *choiceNote = nullptr; // what the test came to

    QWidget *helpTab = nullptr; // page "Help"
    QPlainTextEdit *helpTextView = nullptr; // the Help text

    QStatusBar *statusBar = nullptr; // names the dictionary shown
    QMenu *listPopup = nullptr; // the list's menu and the peek at the answer
    QAction *addPairAction = nullptr; // the menu's one entry; it does nothing

    Q_DECLARE_TR_FUNCTIONS(Form1Controls)
};

// The small buttons on a question panel: the speaker button's width, the gap between it and the
// buttons either side of it, and the gap after the repeat button to the buttons that follow.
constexpr int speakerButtonWidth = 25;
constexpr int panelButtonGap = 2;
constexpr int afterRepeatGap = 5;

// The column of controls on the Options page, left of the list: each one's left edge and width.
constexpr int optionsColumnLeft = 8;
constexpr int optionsColumnWidth = 137;
// A control of that column, from top down height pixels.
constexpr QRect optionsColumnRow(int top, int height)
{
    return QRect(optionsColumnLeft, top, optionsColumnWidth, height);
}

// The tooltip of the choice button of slot 0..3, which names the key that chooses it.
QString choiceKeyTip(int slot);

// Builds every control into form, a top-level widget without children, as the window starts:
// names, captions, tooltips, fixed accessible names, geometry, fonts, colours, enabled states,
// splitters, layouts and the tab order, and the form's own name, title, font, position and
// size. Nothing is connected and no key is given: that is the window's behaviour.
Form1Controls buildForm1Controls(QWidget *form);

// The circular arrow of a repeat button, given when the button is first shown: the style reads
// it from image files, the dearest step of building the window, for a button hidden at start.
void giveRepeatIcon(QToolButton *button);

// The designed size is the form's outer size, but a window manager may tell the frame only
// once the form is shown: called from the form's first show event, this makes it fit.
void fitDesignedOuterSize(QWidget *form);
