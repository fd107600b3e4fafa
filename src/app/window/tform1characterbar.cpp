// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character bar: letters the keyboard lacks, typed into the answer field.
#include "app/widgets/characterbar.h"
#include "app/window/tform1.h"
#include "quiz/specialletters.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString shownKey = QStringLiteral("characterBar/shown");

// The first letters each get Alt and their number.
constexpr int letterKeyCount = 9;

QKeySequence letterKey(int index)
{
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index));
}

} // namespace

void TForm1::connectCharacterBar()
{
    m_characterBarAction = answerRulesButton->findChild<QAction *>(u"characterBarAction"_s);
    m_characterBarAction->setToolTip(tr("Shows a bar of the letters the answers use that a plain "
                                        "keyboard lacks"));
    // Its key works with the menu closed, wherever the keyboard is on the page.
    m_characterBarAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    writeTab->addAction(m_characterBarAction);
    m_characterBarAction->setChecked(m_settings.value(shownKey, false).toBool());
    connect(m_characterBarAction, &QAction::triggered, this, [this](bool checked) {
        m_settings.setValue(shownKey, checked);
        if (!m_settings.problem().isEmpty())
            statusBar->showMessage(m_settings.problem());
        renderCharacterBar();
    });
    // The letters are counted when the page is first seen with the bar on, never before.
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] { renderCharacterBar(); });
}

void TForm1::forgetCharacterBarLetters()
{
    m_barLettersCounted = false;
    renderCharacterBar();
}

void TForm1::renderCharacterBar()
{
    const bool wanted = m_characterBarAction && m_characterBarAction->isChecked();
    if (wanted && !m_barLettersCounted && pageTabs->currentWidget() == writeTab) {
        if (!m_characterBar) {
            m_characterBar = new CharacterBar(writeStatisticsFrame);
            connect(m_characterBar, &CharacterBar::letterChosen, this, &TForm1::typeLetter);
            // Made with the bar, so that a window that never shows it has none of them.
            for (int index = 0; index < letterKeyCount; ++index) {
                auto *key = new QShortcut(letterKey(index), writeTab);
                key->setContext(Qt::WidgetWithChildrenShortcut);
                key->setEnabled(false);
                connect(key, &QShortcut::activated, this,
                        [this, index] { typeLetter(m_characterBar->shownLetter(index)); });
                m_letterKeys.append(key);
            }
        }
        m_characterBar->setLetters(specialLetters(m_dictionary.pairs()));
        m_barLettersCounted = true;
    }
    const bool shown = wanted && m_characterBar && !m_characterBar->letters().isEmpty();
    if (m_characterBar) {
        m_characterBar->setVisible(shown);
        m_characterBar->setEnabled(m_quiz.writePage().entryEnabled);
        QStringList keys;
        for (int index = 0; index < letterKeyCount; ++index)
            keys.append(letterKey(index).toString(QKeySequence::NativeText));
        m_characterBar->setKeyTexts(keys);
    }
    for (QShortcut *key : std::as_const(m_letterKeys))
        key->setEnabled(shown && m_quiz.writePage().entryEnabled);
}

void TForm1::typeLetter(const QString &letter)
{
    if (letter.isEmpty() || !m_quiz.writePage().entryEnabled)
        return;
    answerEdit->insert(letter);
    m_quiz.setEntryText(answerEdit->text());
    answerEdit->setFocus(Qt::OtherFocusReason);
}
