// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The main window's building blocks: panels, buttons, frames and rows in the designed look, each
// with the objectName tests, translations and screen readers know it by.
namespace Form1Widgets {

template<typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *panel(const char *name, const QColor &colour, QWidget *parent = nullptr);

QToolButton *speedButton(const char *name, const QString &text, QWidget *parent,
                         const QRect &geometry);

QPushButton *pushButton(const char *name, const QString &text, QWidget *parent,
                        const QRect &geometry);

// A question panel: its caption is the question, centred, never read as markup.
QLabel *questionPanel(const char *name, const QString &caption);

QToolButton *startButton(const char *name, QWidget *parent, Qt::ToolButtonStyle style);

// Beside the start button, shown only while a test has missed words to ask again; its caption,
// their count, and its icon come with the window's behaviour.
QToolButton *repeatButton(const char *name, QWidget *parent);

// Beside the repeat button; its caption, the count of words due, comes with the window's
// behaviour, and it is shown only while some words are due.
QToolButton *dueButton(const char *name, QWidget *parent);

// A small button with the menu of the answer rules; the window places it beside the speaker
// button.
QToolButton *answerRulesButton(QWidget *parent);

// Its caption, the login name, comes with the window's behaviour.
QToolButton *nameButton(const char *name, QWidget *parent, int left);

// Two stacked or side-by-side panes divided by one draggable handle; the first pane keeps its
// size when the window grows.
QSplitter *splitter(const char *name, Qt::Orientation orientation, int handleWidth, QWidget *first,
                    int firstSize, QWidget *rest);

QVBoxLayout *fillingLayout(QWidget *parent);

QGroupBox *statisticsFrame(const char *frameName, const char *memoName, QPlainTextEdit *&memo);

// Under a test's statistics, and shown only while there is something to say about the last
// answer or the test just ended: a line of plain text, readable in a frame that takes no input.
QWidget *noteRow(const char *rowName, const char *noteName, QGroupBox *frame, QLabel *&note);

} // namespace Form1Widgets
