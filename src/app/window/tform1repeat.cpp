// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asking a test's missed words again: the repeat buttons beside the start buttons, and Ctrl+R.
#include "app/window/tform1.h"
#include "dictionary/editing/pairrows.h"

#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace {

const QKeySequence repeatKey(Qt::CTRL | Qt::Key_R);
const QKeySequence saveMissesKey(Qt::CTRL | Qt::SHIFT | Qt::Key_R);

// The missed pairs as the rows of a dictionary of their own, in the order first missed.
PairRows missedRows(const MissedPairs &missed)
{
    PairRows rows;
    QList<PairRows::Row> missedPairs;
    missedPairs.reserve(missed.count());
    for (const qsizetype index : missed.indexes()) {
        missedPairs.append({ rows.cellFor(missed.pairs().question(index).toString()),
                             rows.cellFor(missed.pairs().answer(index).toString()) });
    }
    rows.insert(0, missedPairs);
    return rows;
}

} // namespace

QString TForm1::repeatKeyText()
{
    return repeatKey.toString(QKeySequence::NativeText);
}

void TForm1::connectRepeats()
{
    // One key from any page for both buttons; a shortcut clicks at once, where a button's own
    // key would first show it pressed for a while. Saving the missed words goes with the
    // button shown.
    clickFromAnyPage(repeatKey, repeatWriteButton, repeatChoiceButton);
    for (QToolButton *button : { repeatWriteButton, repeatChoiceButton }) {
        auto *save = new QShortcut(saveMissesKey, button);
        connect(save, &QShortcut::activated, this, [this, button] { saveMisses(button); });
    }
    connect(repeatWriteButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Write, Selection::Missed); });
    connect(repeatChoiceButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Choice, Selection::Missed); });
    // A right-click on them peeks, as anywhere on the question panel.
    repeatWriteButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(repeatWriteButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { peekAnswer(repeatWriteButton->mapToGlobal(pos)); });
    repeatChoiceButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(repeatChoiceButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { peekAnswer(repeatChoiceButton->mapToGlobal(pos)); });
}

void TForm1::addSaveMissesMenu(QToolButton *button)
{
    auto *menu = new QMenu(button);
    // The key is the shortcut's, shown after a tab as a menu shows keys.
    QAction *save = menu->addAction(tr("Save the words to repeat…") + u'\t'
                                    + saveMissesKey.toString(QKeySequence::NativeText));
    connect(save, &QAction::triggered, this, [this, button] { saveMisses(button); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void TForm1::saveMisses(const QToolButton *button)
{
    const MissedPairs &misses
        = button == repeatWriteButton ? m_quiz.writeMisses() : m_quiz.choiceMisses();
    if (!misses.isEmpty())
        m_saver.saveCopy(this, missedRows(misses));
}

void TForm1::renderRepeatButton(QToolButton *button, qsizetype wordsToRepeat)
{
    button->setVisible(wordsToRepeat > 0);
    if (wordsToRepeat == 0)
        return;
    // The button's menu is added when the first word is missed, not when the window is built:
    // until then the window holds exactly its designed controls.
    if (!button->menu())
        addSaveMissesMenu(button);
    giveRepeatIcon(button);
    button->setText(QString::number(wordsToRepeat));
    // Grows to the right, into the empty panel, when the count takes more digits.
    button->resize(qMax(button->minimumWidth(), button->sizeHint().width()), button->height());
    button->setToolTip(
        tr("Words answered wrong: %n; ask them again (%1)", nullptr, int(wordsToRepeat))
            .arg(repeatKeyText()));
    button->setAccessibleDescription(button->toolTip());
}
