// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wiring: what each control does when clicked, keyed or resized.
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/window/tform1.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

void TForm1::connectOptions()
{
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm1::SpeedButton7Click);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport.
    connect(ListBox1, &QListView::customContextMenuRequested, this, [this](const QPoint &pos) {
        ListBox1ContextPopup(ListBox1->viewport()->mapToGlobal(pos));
    });
}

void TForm1::connectTests()
{
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_quiz.setEntryText(text); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet2)
            focusEntry();
    });
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);

    // A right-click anywhere on a question panel peeks, on its buttons too.
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel2, SpeedButton1, SpeedButton3 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint &pos) { Panel2ContextPopup(widget->mapToGlobal(pos)); });
    }
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel6, SpeedButton2, SpeedButton6 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint &pos) { Panel6ContextPopup(widget->mapToGlobal(pos)); });
    }

    // Keys 1 to 4 choose; a shortcut only fires while its button is shown and enabled.
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        auto *shortcut = new QShortcut(QKeySequence(QString::number(slot + 1)), buttons.at(slot));
        connect(shortcut, &QShortcut::activated, buttons.at(slot), &QPushButton::click);
    }
}

void TForm1::connectKeyboard()
{
    new KeyboardMenuKey(Panel2, [this](const QPoint &at) { Panel2ContextPopup(at); });
    new KeyboardMenuKey(Panel6, [this](const QPoint &at) { Panel6ContextPopup(at); });
    // From the keyboard the menu is about the current row, wherever it opens.
    new KeyboardMenuKey(ListBox1,
                        [this](const QPoint &at) { popupListMenu(at, ListBox1->currentIndex()); });
    Panel2->installEventFilter(this);
    Panel6->installEventFilter(this);

    // Speed buttons take no focus, so a key reaches them instead; a screen reader reads it out.
    const auto giveKey
        = [](QToolButton *button, const QKeySequence &key, const QString &description) {
              button->setShortcut(key);
              button->setAccessibleDescription(tr("%1 (%2).").arg(description, keyText(button)));
          };
    giveKey(SpeedButton7, QKeySequence(Qt::CTRL | Qt::Key_I),
            tr("Swaps the two languages of the list"));
    giveKey(SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_B), tr("Starts the write test"));
    giveKey(SpeedButton4, QKeySequence(Qt::CTRL | Qt::Key_L),
            tr("Shows the length of the answer as a row of stars"));
    giveKey(SpeedButton5, QKeySequence(Qt::CTRL | Qt::Key_F),
            tr("Shows the first letter of the answer"));
    giveKey(SpeedButton2, QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Starts the multiple choice test"));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A page that was hidden while the window was resized gets its new size only when shown.
    if (watched == Panel3 && event->type() == QEvent::Resize)
        FormResize();
    // A label draws no focus frame: a question panel with focus gets a plain dark box.
    if ((watched == Panel2 || watched == Panel6)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        auto *panel = static_cast<QLabel *>(watched);
        panel->setFrameStyle(focused ? QFrame::Box | QFrame::Plain
                                     : QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(focused ? 2 : 1);
    }
    // Enter checks with any modifier held; the key still reaches the entry.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Edit1KeyDown();
    }
    return QWidget::eventFilter(watched, event);
}
