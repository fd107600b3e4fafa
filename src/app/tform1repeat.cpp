// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asking a test's missed words again: the repeat buttons beside the start buttons, and Ctrl+R.
#include "pairrows.h"
#include "tform1.h"

#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace {

const QKeySequence repeatKey(Qt::CTRL | Qt::Key_R);
const QKeySequence saveMissesKey(Qt::CTRL | Qt::SHIFT | Qt::Key_R);

// The missed pairs as a dictionary of their own, each line ended so that an empty last answer
// stays a line.
PairRows missedRows(const MissedPairs &missed)
{
    return PairRows(DictionaryList::fromText(missed.lines().join(u'\n') + u'\n'));
}

} // namespace

QString TForm1::repeatKeyText()
{
    return repeatKey.toString(QKeySequence::NativeText);
}

void TForm1::connectRepeats()
{
    // Each page's button has the key. A shortcut fires only while its button is shown, and
    // clicks at once, where a button's own key would first show it pressed for a while.
    for (QToolButton *button : { repeatWriteButton, repeatChoiceButton }) {
        auto *shortcut = new QShortcut(repeatKey, button);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    connect(repeatWriteButton, &QToolButton::clicked, this, &TForm1::repeatWriteMisses);
    connect(repeatChoiceButton, &QToolButton::clicked, this, &TForm1::repeatChoiceMisses);
    // Their menus save the missed words as a dictionary of their own.
    addSaveMissesMenu(repeatWriteButton, [this] { return m_quiz.writeMisses(); });
    addSaveMissesMenu(repeatChoiceButton, [this] { return m_quiz.choiceMisses(); });
    // A right-click on them peeks, as anywhere on the question panel.
    repeatWriteButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(repeatWriteButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { Panel2ContextPopup(repeatWriteButton->mapToGlobal(pos)); });
    repeatChoiceButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        repeatChoiceButton, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { Panel6ContextPopup(repeatChoiceButton->mapToGlobal(pos)); });
}

void TForm1::addSaveMissesMenu(QToolButton *button, const std::function<MissedPairs()> &misses)
{
    auto *menu = new QMenu(button);
    QAction *save = menu->addAction(tr("Save the words to repeat…"));
    save->setShortcut(saveMissesKey);
    // The menu's key works while the button is shown, as the button's own key does.
    auto *shortcut = new QShortcut(saveMissesKey, button);
    connect(shortcut, &QShortcut::activated, save, &QAction::trigger);
    connect(save, &QAction::triggered, this,
            [this, misses] { m_saver.saveCopy(this, missedRows(misses())); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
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
    // Grows to the right, into the empty panel, when the count takes more digits.
    button->resize(qMax(button->minimumWidth(), button->sizeHint().width()), button->height());
    button->setToolTip(
        tr("Words answered wrong: %n; ask them again (%1)", nullptr, int(wordsToRepeat))
            .arg(repeatKeyText()));
    button->setAccessibleDescription(button->toolTip());
}
