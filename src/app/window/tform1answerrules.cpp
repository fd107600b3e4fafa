// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer rules of the write test, "I was right", and the verdict in the status bar.
#include "app/window/tform1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

void TForm1::connectAnswerRules()
{
    for (std::size_t i = 0; i < answerRuleTable.size(); ++i) {
        const AnswerRule &rule = answerRuleTable.at(i);
        auto *action = answerRulesButton->findChild<QAction *>(QLatin1String(rule.actionName));
        const bool on = m_settings.flag(QLatin1String(rule.settingsKey), false);
        action->setChecked(on);
        // Only the user's own change is written.
        connect(action, &QAction::triggered, this, [this, i](bool checked) {
            m_settings.setValue(QLatin1String(answerRuleTable.at(i).settingsKey), checked);
            answerRulesChanged();
        });
        m_ruleActions.at(i) = action;
    }
    // The menu opens from the keyboard too; the button takes no focus, like the speed buttons.
    // From any page: the rules belong to the write test, whose page then shows.
    auto *rulesShortcut = new QShortcut(answerRulesKey(), this);
    connect(rulesShortcut, &QShortcut::activated, this, [this] {
        pageTabs->setCurrentWidget(writeTab);
        answerRulesButton->showMenu();
    });
    // A press opens the menu and would toggle the checked look, which is the rules' own.
    connect(answerRulesButton->menu(), &QMenu::aboutToHide, this, &TForm1::renderAnswerRules);
    connect(answerRulesButton, &QToolButton::toggled, this, &TForm1::renderAnswerRules,
            Qt::QueuedConnection);

    // A key of its own, far from Enter, so that no answer is overruled by a slip.
    giveKey(iWasRightButton, iWasRightKey(), tr("Counts the last answer as right"));
    connect(iWasRightButton, &QToolButton::clicked, this, &TForm1::overruleVerdict);
    // The rules read, and any note on the settings file.
    answerRulesChanged();
}

void TForm1::answerRulesChanged()
{
    AnswerRules rules;
    for (std::size_t i = 0; i < answerRuleTable.size(); ++i)
        rules.*answerRuleTable.at(i).member = m_ruleActions.at(i)->isChecked();
    m_quiz.setAnswerRules(rules);
    renderAnswerRules();
    showSettingsProblem();
}

void TForm1::showSettingsProblem()
{
    if (!m_settings.problem().isEmpty())
        statusBar->showMessage(m_settings.problem());
}

void TForm1::renderAnswerRules()
{
    QStringList on;
    for (std::size_t i = 0; i < answerRuleTable.size(); ++i) {
        if (m_ruleActions.at(i)->isChecked())
            on.append(QCoreApplication::translate("AnswerRules", answerRuleTable.at(i).caption));
    }
    answerRulesButton->setChecked(!on.isEmpty());
    const QString key = answerRulesKey().toString(QKeySequence::NativeText);
    const QString state = on.isEmpty() ? tr("Every rule is off: the check is exact.")
                                       : tr("On: %1.").arg(on.join(QStringLiteral(", ")));
    answerRulesButton->setToolTip(tr("Answer rules: what a check forgives (%1)").arg(key) + u'\n'
                                  + state);
    answerRulesButton->setAccessibleDescription(tr("Chooses what a check forgives (%1).").arg(key)
                                                + u' ' + state);
}

void TForm1::overruleVerdict()
{
    if (!m_quiz.overruleLastAnswer())
        return;
    renderTests();
    showVerdict();
    focusEntry();
}

void TForm1::placeAnswerRules()
{
    // Left of the speaker button, which is left of the name button.
    answerRulesButton->move(writeJokersButton->x() - panelButtonGap - speakerButtonWidth
                                - panelButtonGap - answerRulesButton->width(),
                            answerRulesButton->y());
}

void TForm1::showVerdict()
{
    const QString &verdict = m_quiz.writePage().verdict;
    if (!verdict.isEmpty()) {
        statusBar->showMessage(verdict);
        m_showsVerdict = true;
    } else if (m_showsVerdict) {
        statusBar->showMessage(m_dictionaryStatus);
        m_showsVerdict = false;
    }
}
