// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asking a test's missed words again: the repeat buttons beside the start buttons, and Ctrl+R.
#include "tform1.h"

#include <QToolButton>

void TForm1::connectRepeats()
{
    connect(repeatWriteButton, &QToolButton::clicked, this, &TForm1::repeatWriteMisses);
    connect(repeatChoiceButton, &QToolButton::clicked, this, &TForm1::repeatChoiceMisses);
    // A right-click on them peeks, as anywhere on the question panel.
    repeatWriteButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(repeatWriteButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { Panel2ContextPopup(repeatWriteButton->mapToGlobal(pos)); });
    repeatChoiceButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        repeatChoiceButton, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { Panel6ContextPopup(repeatChoiceButton->mapToGlobal(pos)); });
}

void TForm1::repeatWriteMisses()
{
    startTest([this] { return m_quiz.repeatWriteMisses(); });
    renderTests();
    focusEntry();
}

void TForm1::repeatChoiceMisses()
{
    startTest([this] { return m_quiz.repeatChoiceMisses(); });
    renderTests();
}

void TForm1::renderRepeatButton(QToolButton *button, qsizetype wordsToRepeat)
{
    button->setVisible(wordsToRepeat > 0);
    if (wordsToRepeat == 0)
        return;
    button->setText(QString::number(wordsToRepeat));
    // After the caption, which replaces a button's key. Each page's button has the key, and a
    // shortcut fires only while its button is shown.
    button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    button->setToolTip(
        tr("Words answered wrong: %n; ask them again (%1)", nullptr, int(wordsToRepeat))
            .arg(keyText(button)));
    button->setAccessibleDescription(button->toolTip());
}
