// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/listmenu.h"

#include "app/platform/uiservices.h"
#include "app/widgets/displaytext.h"
#include "app/widgets/mnemonic.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

// Builds the entries of one popup menu, gives them their keys, and moves the optional ones in and
// out as the dictionary changes. Members initialise in the order the header declares them, so the
// separator, edit, new and print entries land in the menu in that order. Progress, study plan and
// flashcards start outside the menu and are placed later relative to those entries. Both popup
// calls show this same menu; the peek hides the list's entries for its duration.
ListMenu::ListMenu(QMenu *menu, QAction *addPair, UiServices &ui, QWidget *window)
    : m_menu(menu)
    , m_addPair(addPair)
    , m_ui(ui)
    , m_progressAction(new QAction(QCoreApplication::translate("TForm1", "Progress…"), window))
    , m_editSeparator(menu->addSeparator())
    , m_editAction(menu->addAction(QCoreApplication::translate("TForm1", "Edit dictionary…")))
    , m_newAction(menu->addAction(QCoreApplication::translate("TForm1", "New dictionary…")))
    , m_printAction(menu->addAction(QCoreApplication::translate("TForm1", "Print…")))
    , m_studyPlanAction(new QAction(QCoreApplication::translate("TForm1", "Study plan…"), window))
    , m_flashcardAction(new QAction(QCoreApplication::translate("TForm1", "Flashcards…"), window))
{
    m_studyPlanAction->setObjectName(QStringLiteral("studyPlanAction"));
    m_studyPlanAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_editAction->setObjectName(QStringLiteral("editDictionaryAction"));
    m_editAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_newAction->setObjectName(QStringLiteral("newDictionaryAction"));
    m_newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_flashcardAction->setObjectName(QStringLiteral("flashcardAction"));
    m_flashcardAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    m_printAction->setObjectName(QStringLiteral("printAction"));
    m_printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_progressAction->setObjectName(QStringLiteral("progressAction"));
    m_progressAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Until setProgressShown(true) the key does nothing, matching the menu, which lacks the entry.
    m_progressAction->setEnabled(false);
    for (QAction *action : { m_progressAction, m_editAction, m_newAction, m_printAction,
                             m_flashcardAction, m_studyPlanAction }) {
        // Added to the window too, so that the keys work anywhere in it.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

void ListMenu::addFileActions(QAction *save, QAction *saveAs)
{
    m_saveAction = save;
    m_saveAsAction = saveAs;
    // Both calls insert before the same entry, so the first stays on top: New, Save, Save As,
    // Print.
    m_menu->insertAction(m_printAction, save);
    m_menu->insertAction(m_printAction, saveAs);
}

void ListMenu::addFlashcardAction()
{
    // Appends at the end, so calling this after addSpeakAction would put the entry below Speak.
    m_menu->addAction(m_flashcardAction);
}

QAction *ListMenu::addSpeakAction()
{
    // Kept as the anchor before which setLessonsShown inserts its entry.
    m_speakSeparator = m_menu->addSeparator();
    m_speakSeparator->setObjectName(QStringLiteral("speakSeparator"));
    m_speakAction = m_menu->addAction(QCoreApplication::translate("WindowSpeech", "Speak"));
    m_speakAction->setObjectName(QStringLiteral("speakAction"));
    // QMenu shows no tooltips for its actions by default.
    m_menu->setToolTipsVisible(true);
    return m_speakAction;
}

void ListMenu::setProgressShown(bool shown)
{
    // Set before the early return: the action stays attached to the window, so taking it out of
    // the menu alone would leave its key working.
    m_progressAction->setEnabled(shown);
    if (shown == m_menu->actions().contains(m_progressAction))
        return;
    if (shown)
        m_menu->insertAction(m_editSeparator, m_progressAction);
    else
        m_menu->removeAction(m_progressAction);
}

void ListMenu::setLessonsShown(bool shown)
{
    // Only menu membership changes here; the action stays enabled, so its key works with or
    // without lessons.
    if (shown == m_menu->actions().contains(m_studyPlanAction))
        return;
    if (!shown)
        m_menu->removeAction(m_studyPlanAction);
    else if (m_speakSeparator)
        m_menu->insertAction(m_speakSeparator, m_studyPlanAction);
    else
        m_menu->addAction(m_studyPlanAction);
}

void ListMenu::popupForList(const QPoint &globalPos)
{
    m_ui.popupMenu(m_menu, globalPos);
}

void ListMenu::popupPeek(const QPoint &globalPos, const QString &answer)
{
    m_addPair->setText(escapeMnemonic(displayText(answer)));
    setListEntriesVisible(false);
    m_ui.popupMenu(m_menu, globalPos);
    // Hiding an action also turns its shortcut off in Qt, so this brings back the keys along with
    // the entries.
    setListEntriesVisible(true);
}

void ListMenu::setListEntriesVisible(bool visible)
{
    for (QAction *action : { m_progressAction, m_editSeparator, m_editAction, m_newAction,
                             m_saveAction, m_saveAsAction, m_printAction, m_flashcardAction,
                             m_studyPlanAction, m_speakSeparator, m_speakAction }) {
        // The save and speak pointers are null until their entries are added.
        if (action)
            action->setVisible(visible);
    }
}
