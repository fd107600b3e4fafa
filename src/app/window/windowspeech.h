// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/sidelanguages.h"

#include <QObject>
#include <QString>

class LanguageBox;
class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class Speaker;
struct Form1Controls;

// The window's speech: a speaker button beside each question panel, "Speak" in the list's
// menu, and on the Options page the option to speak each new question and the language of
// each side. The window hands it the texts to speak; it knows nothing of the tests.
class WindowSpeech : public QObject
{
    Q_OBJECT

public:
    // Adds its controls to the window's; none of these moves.
    WindowSpeech(const Form1Controls &form, QWidget *window);

    // The languages of a dictionary just read from path, in the form described by format.
    void setDictionary(const SourceFormat &format, const QString &path, const DictionaryList &list);
    // The two sides traded places.
    void swapLanguages();
    const SideLanguages &languages() const { return m_languages; }

    void speakQuestion(const QString &question);
    void speakAnswer(const QString &answer);
    // A question has just appeared: spoken when the user asked for every new one.
    void questionAppeared(const QString &question);
    // Readies the list's menu for row (-1: no line there), or hides its speech entry when the
    // menu serves the peek.
    void prepareMenu(bool forList, qsizetype row = -1);
    // Keeps the speaker buttons beside the name buttons.
    void place();

signals:
    // The list's menu asked to speak the row it was opened for.
    void listRowRequested(qsizetype row);
    // A speaker button or F9 asked for the question on display.
    void questionRequested();
    // Shift+F9 asked for the right answer of the question checked last.
    void answerRequested();

private:
    // Shows what is known of the engine and its voices on the controls.
    void render();
    // Looks up the installed engines, then shows what can be spoken.
    void checkEngine();
    void setAvailability(QWidget *widget, const QString &reason, const QString &toolTip);
    QToolButton *speakerButton(const char *name, QWidget *panel);

    const Form1Controls &m_form;
    Speaker *m_speaker;
    SideLanguages m_languages;
    qsizetype m_menuRow = -1;
    QToolButton *m_writeButton; // speaks the write test's question
    QToolButton *m_choiceButton; // speaks the multiple-choice test's question
    QAction *m_menuSeparator; // parts "Speak" from the list's own entry
    QAction *m_speakAction; // "Speak": speaks the list's row in its side's language
    QCheckBox *m_eachQuestion; // "Speak each new question", for this run only
    QLabel *m_questionLabel; // names the questions' language box
    LanguageBox *m_questionLanguage; // the questions' language
    QLabel *m_answerLabel; // names the answers' language box
    LanguageBox *m_answerLanguage; // the answers' language
};
