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

// Every control of the program's window, named as the window's handlers know them. The tree is
// declared once, in buildForm1Controls(), for the window and for the bare window it is measured
// against.
struct Form1Controls
{
    QWidget *Panel1 = nullptr; // fills the window: the pages above the status bar
    QTabWidget *PageControl1 = nullptr; // the four pages
    QWidget *TabSheet1 = nullptr; // page "Options"
    QGroupBox *GroupBox3 = nullptr; // frame "Options" filling the page
    QFrame *Panel4 = nullptr; // left column of the Options page
    QPushButton *Button8 = nullptr; // "Load": reads another dictionary
    QLabel *Label1 = nullptr; // the effectivity rating
    QProgressBar *ProgressBar1 = nullptr; // the effectivity bar
    QToolButton *SpeedButton7 = nullptr; // "Inverse": swaps the two languages
    QSplitter *Splitter5 = nullptr; // sizes Panel4 against the list
    QFrame *Panel5 = nullptr; // holds the list
    DictionaryListView *ListBox1 = nullptr; // the dictionary's lines; it has no model yet

    QWidget *TabSheet2 = nullptr; // page "Write Test"
    QSplitter *Splitter1 = nullptr; // sizes Panel2 against the rest of the page
    QLabel *Panel2 = nullptr; // the write test's question
    QToolButton *SpeedButton1 = nullptr; // starts the write test
    QToolButton *SpeedButton3 = nullptr; // login name: shows the jokers used
    QToolButton *repeatWriteButton = nullptr; // asks the write test's missed words again
    QToolButton *dueWriteButton = nullptr; // asks the words that are due in a write test
    QToolButton *answerRulesButton = nullptr; // the menu of what a check forgives
    QToolButton *iWasRightButton = nullptr; // overrules the last wrong verdict
    QSplitter *Splitter2 = nullptr; // sizes Panel3 against the statistics
    QFrame *Panel3 = nullptr; // the answer row
    QLineEdit *Edit1 = nullptr; // the typed translation
    QPushButton *Button3 = nullptr; // "check": checks the typed translation
    QToolButton *SpeedButton4 = nullptr; // "Length": hints the answer's length
    QToolButton *SpeedButton5 = nullptr; // "First L": hints the answer's first letter
    QPushButton *Button1 = nullptr; // "Next": skips the question
    QGroupBox *GroupBox2 = nullptr; // frame "Statistics" of the write test
    QPlainTextEdit *Memo1 = nullptr; // the write test's statistics lines

    QWidget *TabSheet3 = nullptr; // page "Multiple Choice Test"
    QSplitter *Splitter3 = nullptr; // sizes Panel6 against the rest of the page
    QLabel *Panel6 = nullptr; // the multiple-choice question
    QToolButton *SpeedButton2 = nullptr; // starts the multiple-choice test
    QToolButton *SpeedButton6 = nullptr; // login name: shows the jokers used
    QToolButton *repeatChoiceButton = nullptr; // asks the choice test's missed words again
    QToolButton *dueChoiceButton = nullptr; // asks the words that are due in a choice test
    QSplitter *Splitter4 = nullptr; // sizes Panel8 against the statistics
    QFrame *Panel8 = nullptr; // the choice row
    QPushButton *Button4 = nullptr; // "choice 1"
    QPushButton *Button5 = nullptr; // "choice 2"
    QPushButton *Button6 = nullptr; // "choice 3"
    QPushButton *Button7 = nullptr; // "choice 4"
    QGroupBox *GroupBox1 = nullptr; // frame "Statistics" of the multiple-choice test
    QPlainTextEdit *Memo2 = nullptr; // the multiple-choice test's statistics lines

    QWidget *TabSheet4 = nullptr; // page "Help"
    QPlainTextEdit *Memo3 = nullptr; // the Help text

    QStatusBar *StatusBar1 = nullptr; // names the dictionary shown
    QMenu *PopupMenu1 = nullptr; // the list's menu and the peek at the answer
    QAction *Addpair1 = nullptr; // the menu's one entry; it does nothing

    Q_DECLARE_TR_FUNCTIONS(Form1Controls)
};

// The column of controls on the Options page, left of the list: each one's left edge and width.
constexpr int optionsColumnLeft = 8;
constexpr int optionsColumnWidth = 137;
// A control of that column, from top down height pixels.
constexpr QRect optionsColumnRow(int top, int height)
{
    return QRect(optionsColumnLeft, top, optionsColumnWidth, height);
}

// Builds every control into form, a top-level widget without children, as the window starts:
// names, captions, tooltips, fixed accessible names, geometry, fonts, colours, enabled states,
// splitters, layouts and the tab order, and the form's own name, title, font, position and
// size. Nothing is connected and no key is given: that is the window's behaviour.
Form1Controls buildForm1Controls(QWidget *form);

// The designed size is the form's outer size, but a window manager may tell the frame only
// once the form is shown: called from the form's first show event, this makes it fit.
void fitDesignedOuterSize(QWidget *form);
