// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/form1controls.h"

#include "app/widgets/artwork.h"
#include "app/widgets/designedlook.h"
#include "app/widgets/dictionarylistview.h"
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

namespace {

const QPoint designedPosition(205, 116); // the frame's corner
const QSize designedOuterSize(685, 353);

template<typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFrame *panel(const char *name, const QColor &colour, QWidget *parent = nullptr)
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

// A question panel: its caption is the question, centred, never read as markup.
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
    button->setAccessibleName(Form1Controls::tr("Begin test"));
    return button;
}

// Beside the start button, shown only while a test has missed words to ask again; its caption,
// their count, comes with the window's behaviour.
QToolButton *repeatButton(const char *name, QWidget *parent)
{
    auto *button = speedButton(name, QString(), parent, QRect(69, 4, 61, 25));
    button->setFont(designedFont(16, true));
    button->setIcon(button->style()->standardIcon(QStyle::SP_BrowserReload));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAccessibleName(Form1Controls::tr("Repeat the missed words"));
    button->hide();
    return button;
}

// Beside the repeat button; its caption, the count of words due, comes with the window's
// behaviour, and it is shown only while some words are due.
QToolButton *dueButton(const char *name, QWidget *parent)
{
    auto *button = speedButton(name, QString(), parent, QRect(134, 4, 61, 25));
    button->setFont(designedFont(16, true));
    button->setAccessibleName(Form1Controls::tr("Ask the words that are due"));
    button->hide();
    return button;
}

// A small button with the menu of the answer rules; the window places it beside the speaker
// button.
QToolButton *answerRulesButton(QWidget *parent)
{
    // The caption is a symbol, letters with and without a capital and an accent.
    auto *button
        = speedButton("answerRulesButton", QStringLiteral("A\u00E1"), parent, QRect(0, 4, 33, 25));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAccessibleName(Form1Controls::tr("Answer rules"));
    button->setToolTip(Form1Controls::tr("Answer rules: what a check forgives (%1)")
                           .arg(answerRulesKey().toString(QKeySequence::NativeText)));
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("answerRulesMenu"));
    const std::array<std::pair<const char *, QString>, 4> rules { {
        { "ignoreCaseAction", Form1Controls::tr("Ignore capitals") },
        { "ignoreAccentsAction", Form1Controls::tr("Ignore accents") },
        { "ignorePunctuationAction", Form1Controls::tr("Ignore punctuation and spacing") },
        { "optionalBracketsAction", Form1Controls::tr("Parts in brackets are optional") },
    } };
    for (const auto &[name, caption] : rules) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
    }
    button->setMenu(menu);
    return button;
}

// Its caption, the login name, comes with the window's behaviour.
QToolButton *nameButton(const char *name, QWidget *parent, int left)
{
    auto *button = speedButton(name, QString(), parent, QRect(left, 4, 61, 25));
    button->setFont(designedFont(16, true));
    return button;
}

// Two stacked or side-by-side panes divided by one draggable handle; the first pane keeps its
// size when the window grows.
QSplitter *splitter(const char *name, Qt::Orientation orientation, int handleWidth, QWidget *first,
                    int firstSize, QWidget *rest)
{
    auto *splitter = named(new QSplitter(orientation), name);
    splitter->setHandleWidth(handleWidth);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(rest);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ firstSize, QWIDGETSIZE_MAX });
    return splitter;
}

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
    fillingLayout(frame)->addWidget(memo);
    return frame;
}

QWidget *optionsPage(Form1Controls &c, const QWidget *form)
{
    c.TabSheet1 = named(new QWidget, "TabSheet1");
    c.GroupBox3 = named(new QGroupBox(Form1Controls::tr("Options")), "GroupBox3");
    fillBackground(c.GroupBox3, lightGreen);
    fillingLayout(c.TabSheet1)->addWidget(c.GroupBox3);

    c.Panel4 = panel("Panel4", moneyGreen);
    c.Button8 = pushButton("Button8", Form1Controls::tr("Load"), c.Panel4, optionsColumnRow(8, 25));
    c.Label1 = named(new QLabel(Form1Controls::tr("Effectivity"), c.Panel4), "Label1");
    c.Label1->setTextFormat(Qt::PlainText);
    c.Label1->setGeometry(optionsColumnRow(40, 21));
    c.ProgressBar1 = named(new QProgressBar(c.Panel4), "ProgressBar1");
    c.ProgressBar1->setGeometry(optionsColumnRow(64, 17));
    c.ProgressBar1->setRange(0, 100);
    c.ProgressBar1->setValue(0);
    c.ProgressBar1->setTextVisible(false);
    // The bar shows no text, so a screen reader would read out an unnamed number.
    c.ProgressBar1->setAccessibleName(Form1Controls::tr("Effectivity"));
    c.SpeedButton7 = speedButton("SpeedButton7", Form1Controls::tr("Inverse"), c.Panel4,
                                 QRect(16, 88, 113, 33));

    c.Panel5 = panel("Panel5", form->palette().color(QPalette::Window));
    c.ListBox1 = named(new DictionaryListView, "ListBox1");
    c.ListBox1->setFont(designedFont(11));
    c.ListBox1->setAccessibleName(Form1Controls::tr("Dictionary lines"));
    fillingLayout(c.Panel5)->addWidget(c.ListBox1);

    c.Splitter5 = splitter("Splitter5", Qt::Horizontal, 8, c.Panel4, 151, c.Panel5);
    fillingLayout(c.GroupBox3)->addWidget(c.Splitter5);
    return c.TabSheet1;
}

QWidget *writePage(Form1Controls &c)
{
    c.TabSheet2 = named(new QWidget, "TabSheet2");

    // The captions before any test are the quiz's pages as they start.
    const WritePage write;
    c.Panel2 = questionPanel("Panel2", write.questionCaption);
    c.Panel2->setToolTip(Form1Controls::tr("Source word"));
    c.SpeedButton1 = startButton("SpeedButton1", c.Panel2, Qt::ToolButtonTextUnderIcon);
    c.SpeedButton1->setToolTip(Form1Controls::tr("Begin test"));
    c.SpeedButton3 = nameButton("SpeedButton3", c.Panel2, 552);
    c.repeatWriteButton = repeatButton("repeatWriteButton", c.Panel2);
    c.dueWriteButton = dueButton("dueWriteButton", c.Panel2);
    c.answerRulesButton = answerRulesButton(c.Panel2);
    c.iWasRightButton = speedButton("iWasRightButton", Form1Controls::tr("I was right"), c.Panel2,
                                    QRect(135, 4, 80, 25));
    c.iWasRightButton->setToolTip(Form1Controls::tr("Count the last answer as right (%1)")
                                      .arg(iWasRightKey().toString(QKeySequence::NativeText)));
    // Wide enough for its caption in every language.
    c.iWasRightButton->resize(
        std::max(c.iWasRightButton->width(), c.iWasRightButton->sizeHint().width()),
        c.iWasRightButton->height());
    c.iWasRightButton->setEnabled(false);
    c.iWasRightButton->hide();

    c.Panel3 = panel("Panel3", lightGreen);
    c.Edit1 = named(new QLineEdit(write.entryText, c.Panel3), "Edit1");
    c.Edit1->setGeometry(8, 5, 169, 27);
    c.Edit1->setToolTip(Form1Controls::tr("Type your translation here"));
    c.Button3 = pushButton("Button3", Form1Controls::tr("check"), c.Panel3, QRect(184, 8, 49, 25));
    c.Button3->setToolTip(Form1Controls::tr("Check the answer"));
    c.SpeedButton4
        = speedButton("SpeedButton4", Form1Controls::tr("Length"), c.Panel3, QRect(240, 8, 49, 25));
    c.SpeedButton5 = speedButton("SpeedButton5", Form1Controls::tr("First L"), c.Panel3,
                                 QRect(304, 8, 49, 25));
    c.SpeedButton5->setAccessibleName(Form1Controls::tr("First letter"));
    c.Button1 = pushButton("Button1", Form1Controls::tr("Next"), c.Panel3, QRect(368, 8, 49, 25));
    c.Button1->setToolTip(Form1Controls::tr("Next question"));
    // Nothing to answer before a test begins.
    for (QWidget *control : std::initializer_list<QWidget *> { c.Edit1, c.Button3, c.SpeedButton4,
                                                               c.SpeedButton5, c.Button1 })
        control->setEnabled(false);

    c.GroupBox2 = statisticsFrame("GroupBox2", "Memo1", c.Memo1);
    c.Memo1->setAccessibleName(Form1Controls::tr("Statistics of the write test"));

    c.Splitter2 = splitter("Splitter2", Qt::Vertical, 8, c.Panel3, 40, c.GroupBox2);
    c.Splitter1 = splitter("Splitter1", Qt::Vertical, 8, c.Panel2, 33, c.Splitter2);
    fillingLayout(c.TabSheet2)->addWidget(c.Splitter1);
    return c.TabSheet2;
}

QWidget *choicePage(Form1Controls &c)
{
    c.TabSheet3 = named(new QWidget, "TabSheet3");

    const ChoicePage choice;
    c.Panel6 = questionPanel("Panel6", choice.questionCaption);
    c.SpeedButton2 = startButton("SpeedButton2", c.Panel6, Qt::ToolButtonTextBesideIcon);
    c.SpeedButton6 = nameButton("SpeedButton6", c.Panel6, 592);
    c.repeatChoiceButton = repeatButton("repeatChoiceButton", c.Panel6);
    c.dueChoiceButton = dueButton("dueChoiceButton", c.Panel6);

    c.Panel8 = panel("Panel8", lightGreen);
    c.Button4 = pushButton("Button4", choice.choiceCaptions.at(0), c.Panel8, QRect(8, 6, 97, 27));
    c.Button5
        = pushButton("Button5", choice.choiceCaptions.at(1), c.Panel8, QRect(112, 6, 105, 27));
    c.Button6 = pushButton("Button6", choice.choiceCaptions.at(2), c.Panel8, QRect(224, 6, 97, 27));
    c.Button7 = pushButton("Button7", choice.choiceCaptions.at(3), c.Panel8, QRect(328, 6, 89, 27));
    const std::array<QPushButton *, 4> choices { c.Button4, c.Button5, c.Button6, c.Button7 };
    for (std::size_t slot = 0; slot < choices.size(); ++slot) {
        QPushButton *button = choices.at(slot);
        button->setFont(designedFont(16, true));
        button->setEnabled(false);
        // The window gives each button the key its slot names.
        button->setToolTip(Form1Controls::tr("Key %1 chooses this answer").arg(slot + 1));
    }

    c.GroupBox1 = statisticsFrame("GroupBox1", "Memo2", c.Memo2);
    c.Memo2->setAccessibleName(Form1Controls::tr("Statistics of the multiple choice test"));
    // The frame takes no input, yet its statistics stay as readable as on the other page.
    QPalette palette = c.Memo2->palette();
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::Base })
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    c.Memo2->setPalette(palette);
    c.GroupBox1->setEnabled(false);

    c.Splitter4 = splitter("Splitter4", Qt::Vertical, 7, c.Panel8, 40, c.GroupBox1);
    c.Splitter3 = splitter("Splitter3", Qt::Vertical, 8, c.Panel6, 33, c.Splitter4);
    fillingLayout(c.TabSheet3)->addWidget(c.Splitter3);
    return c.TabSheet3;
}

QWidget *helpPage(Form1Controls &c)
{
    c.TabSheet4 = named(new QWidget, "TabSheet4");
    c.Memo3 = named(new QPlainTextEdit(helpPageText()), "Memo3");
    c.Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.Memo3->setAccessibleName(Form1Controls::tr("Help"));
    c.Memo3->setTabChangesFocus(true);
    fillingLayout(c.TabSheet4)->addWidget(c.Memo3);
    return c.TabSheet4;
}

// Tab follows each page's reading order: the question, the answer controls, the statistics.
void chainTabs(std::initializer_list<QWidget *> widgets)
{
    for (auto it = widgets.begin(); std::next(it) != widgets.end(); ++it)
        QWidget::setTabOrder(*it, *std::next(it));
}

} // namespace

Form1Controls buildForm1Controls(QWidget *form)
{
    Form1Controls c;
    form->setObjectName(QStringLiteral("Form1"));
    form->setWindowTitle(Form1Controls::tr("Glosso"));
    form->setFont(designedFont(11));

    c.Panel1 = named(new QWidget, "Panel1");
    fillingLayout(form)->addWidget(c.Panel1);

    c.PageControl1 = named(new QTabWidget, "PageControl1");
    c.PageControl1->setFont(designedFont(16));
    c.PageControl1->addTab(optionsPage(c, form), Form1Controls::tr("Options"));
    c.PageControl1->addTab(writePage(c), Form1Controls::tr("Write Test"));
    c.PageControl1->addTab(choicePage(c), Form1Controls::tr("Multiple Choice Test"));
    c.PageControl1->addTab(helpPage(c), Form1Controls::tr("Help"));
    c.PageControl1->setCurrentIndex(0);

    c.StatusBar1 = named(new QStatusBar, "StatusBar1");
    c.StatusBar1->setFixedHeight(19);
    c.StatusBar1->showMessage(Dictionary::defaultStatus());

    QVBoxLayout *panel1Layout = fillingLayout(c.Panel1);
    panel1Layout->addWidget(c.PageControl1);
    panel1Layout->addWidget(c.StatusBar1);

    c.PopupMenu1 = named(new QMenu(form), "PopupMenu1");
    c.Addpair1 = named(c.PopupMenu1->addAction(Form1Controls::tr("Add pair")), "Addpair1");

    chainTabs({ c.Button8, c.ListBox1 });
    chainTabs({ c.Panel2, c.Edit1, c.Button3, c.Button1, c.Memo1 });
    chainTabs({ c.Panel6, c.Button4, c.Button5, c.Button6, c.Button7, c.Memo2 });

    form->move(designedPosition);
    // Shrunk by the frame once the frame is known.
    form->resize(designedOuterSize);
    return c;
}

void fitDesignedOuterSize(QWidget *form)
{
    const QWindow *window = form->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    form->resize(designedOuterSize.shrunkBy(frame));
}
