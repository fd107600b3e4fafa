// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/form1widgets.h"

#include "app/widgets/artwork.h"
#include "app/widgets/designedlook.h"
#include "app/widgets/startpictureengine.h"
#include "app/widgets/stayopenmenu.h"
#include "app/window/form1controls.h"
#include "quiz/answerrules.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace Form1Widgets {

QFrame *panel(const char *name, const QColor &colour, QWidget *parent)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillBackground(frame, colour);
    return frame;
}

QToolButton *speedButton(const char *name, const QString &text, QWidget *parent,
                         const QRect &geometry)
{
    auto *button = named(new QToolButton(parent), name);
    button->setText(text);
    // Neither a click nor Tab moves the focus here, so the cursor stays in the field being typed
    // in while one of these buttons is used.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

QPushButton *pushButton(const char *name, const QString &text, QWidget *parent,
                        const QRect &geometry)
{
    auto *button = named(new QPushButton(text, parent), name);
    button->setGeometry(geometry);
    return button;
}

// The label is made without a parent: whoever calls this has to put it into a splitter or a
// layout, which then owns it.
QLabel *questionPanel(const char *name, const QString &caption)
{
    auto *label = named(new QLabel(caption), name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(designedFont(19, true));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A long question must not widen the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Tab reaches the question, and from there the menu key peeks; a click leaves focus alone.
    label->setFocusPolicy(Qt::TabFocus);
    fillBackground(label, lightGreen);
    return label;
}

QToolButton *startButton(const char *name, QWidget *parent, Qt::ToolButtonStyle style)
{
    auto *button = speedButton(name, QString(), parent, QRect(QPoint(4, 4), designedStartSize));
    // Drawn at the screen's pixel ratio and at the size the style shows it, inside the frame.
    button->setIcon(startIcon());
    button->setIconSize(designedStartSize);
    button->setToolButtonStyle(style);
    // The button has no text, so this name is what a screen reader can say for it.
    button->setAccessibleName(Form1Controls::tr("Begin test"));
    return button;
}

QToolButton *repeatButton(const char *name, QWidget *parent)
{
    auto *button = speedButton(name, QString(), parent, QRect(69, 4, 61, 25));
    button->setFont(designedFont(16, true));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAccessibleName(Form1Controls::tr("Repeat the missed words"));
    // Hidden explicitly, so showing the panel later does not bring the button up with it; it needs
    // a show of its own.
    button->hide();
    return button;
}

QToolButton *dueButton(const char *name, QWidget *parent)
{
    // The repeat button covers x 69 to 129 (69 + 61 = 130), so starting at 134 leaves four pixels
    // between the two.
    auto *button = speedButton(name, QString(), parent, QRect(134, 4, 61, 25));
    button->setFont(designedFont(16, true));
    button->setAccessibleName(Form1Controls::tr("Ask the words that are due"));
    button->hide();
    return button;
}

QToolButton *answerRulesButton(QWidget *parent)
{
    // The caption is a symbol, letters with and without a capital and an accent.
    auto *button
        = speedButton("answerRulesButton", QStringLiteral("A\u00E1"), parent, QRect(0, 4, 33, 25));
    // In this mode a press opens the menu and does not trigger the button's own action, so the
    // checked state set up below is for the program to change, not for a click.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAccessibleName(Form1Controls::tr("Answer rules"));
    button->setToolTip(Form1Controls::tr("Answer rules: what a check forgives (%1)")
                           .arg(answerRulesKey().toString(QKeySequence::NativeText)));
    // Checked while any rule is on.
    button->setCheckable(true);
    // Several rules are set in one visit.
    auto *menu = new StayOpenMenu(button);
    menu->setObjectName(QStringLiteral("answerRulesMenu"));
    for (const AnswerRule &rule : answerRuleTable) {
        // The help page looks the captions up in the same context, "AnswerRules", so the menu and
        // the help show the same words in every language.
        QAction *action = menu->addAction(QCoreApplication::translate("AnswerRules", rule.caption));
        action->setObjectName(QLatin1String(rule.actionName));
        action->setCheckable(true);
    }
    // The character bar is an option of the answer field too; the window shows the bar.
    menu->addSeparator();
    QAction *bar = menu->addAction(Form1Controls::tr("Letters the keyboard lacks"));
    bar->setObjectName(QStringLiteral("characterBarAction"));
    bar->setCheckable(true);
    bar->setShortcut(characterBarKey());
    button->setMenu(menu);
    return button;
}

QToolButton *nameButton(const char *name, QWidget *parent, int left)
{
    auto *button = speedButton(name, QString(), parent, QRect(left, 4, 61, 25));
    button->setFont(designedFont(16, true));
    return button;
}

QSplitter *splitter(const char *name, Qt::Orientation orientation, int handleWidth, QWidget *first,
                    int firstSize, QWidget *rest)
{
    auto *splitter = named(new QSplitter(orientation), name);
    splitter->setHandleWidth(handleWidth);
    // Dragging the handle stops at a pane's minimum size, so no pane with its controls can be
    // dragged out of sight.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(rest);
    // A stretch factor is stored on a pane that is already in the splitter, so both panes are
    // added first. Factor 0 against 1 sends the space gained in a resize to the second pane.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The second size is far more than there is and stands for "the rest". With firstSize 40, a
    // splitter 300 pixels long and a handle of 4, the panes get 40 and 256, as long as their
    // minimum sizes allow it.
    splitter->setSizes({ firstSize, QWIDGETSIZE_MAX });
    return splitter;
}

// The constructor installs the layout on parent, which must not have a layout yet.
QVBoxLayout *fillingLayout(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QGroupBox *statisticsFrame(const char *frameName, const char *memoName, QPlainTextEdit *&memo)
{
    auto *frame = named(new QGroupBox(Form1Controls::tr("Statistics")), frameName);
    frame->setFont(designedFont(16));
    fillBackground(frame, lightGreen);
    // The caption takes the frame's window-text colour; the statistics use the text colour.
    QPalette framePalette = frame->palette();
    framePalette.setColor(QPalette::WindowText, silver);
    frame->setPalette(framePalette);

    // Six lines, all empty.
    memo = named(new QPlainTextEdit(QString(5, QLatin1Char('\n'))), memoName);
    memo->setFont(designedFont(19));
    // Tab leaves the memo instead of typing a tab: no key is trapped in it.
    memo->setTabChangesFocus(true);
    // Adding the memo makes it a child of the frame; the pointer handed back through memo does not
    // own it.
    fillingLayout(frame)->addWidget(memo);
    return frame;
}

QWidget *noteRow(const char *rowName, const char *noteName, QGroupBox *frame, QLabel *&note)
{
    auto *row = named(new QWidget, rowName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    note = named(new QLabel(row), noteName);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFont(designedFont(16));
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = note->palette();
    // The colour is taken from the active group and given to all three, so the note does not turn
    // grey when its frame is disabled.
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    for (const QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::WindowText, text);
    // The label draws with the window-text colour, which statisticsFrame() sets to silver on the
    // frame for its caption. Colours set on the label itself win over inherited ones; without them
    // the note would turn silver once it is in the frame.
    note->setPalette(palette);
    layout->addWidget(note, 1);
    // The cast is not checked: frame has to come from statisticsFrame(), whose layout
    // fillingLayout() made a QVBoxLayout. The row lands below the memo and becomes the frame's
    // child.
    static_cast<QVBoxLayout *>(frame->layout())->addWidget(row);
    // A hidden row takes no room in the layout, so the memo has the whole frame until there is a
    // note.
    row->hide();
    return row;
}

} // namespace Form1Widgets
