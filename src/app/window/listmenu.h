// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QString;
class QWidget;
class UiServices;

// PopupMenu1 and every entry in it: the designed Addpair1, "Progress…" for a dictionary that
// keeps progress, then the editor's two entries, Save, Save As…, "Print…", "Flashcards…",
// "Study plan…" for a dictionary with lessons and, once speech is ready, Speak. Over the list it
// shows them all; as the peek it shows the answer alone, as the designed menu did. The areas
// that act on the entries connect to them here.
class ListMenu
{
public:
    // menu and addPair are the designed ones; the editor's entries are added at once, and their
    // keys work anywhere in window.
    ListMenu(QMenu *menu, QAction *addPair, UiServices &ui, QWidget *window);

    QAction *editAction() const { return m_editAction; }
    QAction *newAction() const { return m_newAction; }
    // "Print…", also Ctrl+Shift+P, after the editor's entries.
    QAction *printAction() const { return m_printAction; }
    // "Study plan…", also Ctrl+T, which works for every dictionary; in the menu, after the
    // editor's entries, only while lessonsShown.
    QAction *studyPlanAction() const { return m_studyPlanAction; }
    void setLessonsShown(bool shown);
    // "Flashcards…", also Ctrl+Shift+F; in the menu once added, after Save As….
    QAction *flashcardAction() const { return m_flashcardAction; }
    void addFlashcardAction();
    // "Progress…", also Ctrl+P; in the menu and on its key only while progressShown.
    QAction *progressAction() const { return m_progressAction; }
    void setProgressShown(bool shown);
    // Adds the window's Save and Save As… after the editor's entries, before "Print…",
    // their keys shown.
    void addFileActions(QAction *save, QAction *saveAs);
    // Adds "Speak" after a separator of its own.
    QAction *addSpeakAction();

    void popupForList(const QPoint &globalPos);
    // Shows answer as the menu's one entry.
    void popupPeek(const QPoint &globalPos, const QString &answer);

private:
    // The entries that belong to the list, not to the peek.
    void setListEntriesVisible(bool visible);

    QMenu *m_menu;
    QAction *m_addPair;
    UiServices &m_ui;
    QAction *m_progressAction; // "Progress…", after the designed entry
    QAction *m_editSeparator; // sets the editor's entries apart from the designed one
    QAction *m_editAction; // "Edit dictionary…", also Ctrl+E
    QAction *m_newAction; // "New dictionary…", also Ctrl+N
    QAction *m_printAction; // "Print…", also Ctrl+Shift+P
    QAction *m_studyPlanAction; // "Study plan…", after the editor's entries
    QAction *m_saveAction = nullptr; // the window's "Save", also Ctrl+S
    QAction *m_saveAsAction = nullptr; // the window's "Save As…", also Ctrl+Shift+S
    QAction *m_flashcardAction; // "Flashcards…", after "Print…"
    QAction *m_speakSeparator = nullptr;
    QAction *m_speakAction = nullptr; // "Speak" the line the menu is about
};
