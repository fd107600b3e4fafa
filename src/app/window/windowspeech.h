// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/sidelanguages.h"

#include <QObject>
#include <QString>
#include <QVariant>

class LanguageBox;
class ListMenu;
class QAction;
class QCheckBox;
class QLabel;
class QStatusBar;
class QToolButton;
class SettingsStore;
class Speaker;

// Where in the window the speech controls go, and what they sit beside.
struct SpeechPlaces
{
    QWidget *writePanel = nullptr; // gets a speaker button, left of writeNeighbour
    QWidget *writeNeighbour = nullptr;
    QWidget *choicePanel = nullptr; // the same on the multiple-choice page
    QWidget *choiceNeighbour = nullptr;
    QWidget *optionsColumn = nullptr; // gets the option and the two language boxes
    QWidget *tabOrderBefore = nullptr; // Tab goes from here to the option
    QStatusBar *statusBar = nullptr; // tells why the engine failed
    ListMenu *listMenu = nullptr; // gets "Speak"
    // Remembers "Speak each new question" and the languages chosen for each file, by its path;
    // none: they hold for this run only.
    SettingsStore *settings = nullptr;
};

// The window's speech: a speaker button beside each question panel, "Speak" in the list's
// menu, and on the Options page the option to speak each new question and the language of
// each side. The window hands it the texts to speak; it knows nothing of the tests.
// Its controls are built once the window has first been painted, so that the window opens as
// fast as without them, and they follow at once; until then it only keeps the languages.
class WindowSpeech : public QObject
{
    Q_OBJECT

public:
    // Adds its controls to the places given; none of the window's own moves.
    WindowSpeech(const SpeechPlaces &places, QWidget *window);

    // The languages of a dictionary just read from path, in the form described by format: the
    // ones the user chose for that file before, else as guessed.
    void setDictionary(const SourceFormat &format, const QString &path, const DictionaryList &list);
    // The two sides traded places.
    void swapLanguages();
    // The languages of the questions and of the answers, as guessed or chosen on the Options page.
    const SideLanguages &languages() const { return m_languages; }

    // The languages the speech boxes offer: those of the engine's voices, which it is asked
    // for by this; empty until it has come.
    QList<QLocale::Language> voiceLanguages();

    // otherSide: the text is of the other side, as a study plan may ask the answers.
    void speakQuestion(const QString &question, bool otherSide = false);
    void speakAnswer(const QString &answer, bool otherSide = false);
    // A question has just appeared: spoken when the user asked for every new one.
    void questionAppeared(const QString &question, bool otherSide = false);
    // Readies "Speak" in the list's menu for row (-1: no line there).
    void prepareMenu(qsizetype row);
    // Keeps the speaker buttons beside the name buttons.
    void place();

signals:
    // The list's menu asked to speak the row it was opened for.
    void listRowRequested(qsizetype row);
    // A speaker button or F9 asked for the question on display.
    void questionRequested();
    // Shift+F9 asked for the right answer of the question checked last.
    void answerRequested();
    // A right-click on the speaker button of panel, to peek as anywhere on it.
    void peekRequested(QWidget *panel, const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    // Shows what is known of the engine and its voices on the controls.
    void render();
    void setAvailability(QWidget *widget, const QString &reason, const QString &toolTip);
    QToolButton *speakerButton(const char *name, QWidget *panel);
    // A side's language chosen by the user, kept for the file's next load.
    void chooseLanguage(QLocale::Language SideLanguages::*side, QLocale::Language language);
    // Writes an option the user changed; a failure is said in the status bar.
    void remember(const QString &key, const QVariant &value);
    QString languagesKey() const;

    SpeechPlaces m_places;
    QWidget *m_window;
    bool m_buildRequested = false;
    SideLanguages m_languages;
    QString m_path; // the dictionary's file; empty for one not saved yet
    bool m_swapped = false; // Inverse traded the file's sides
    QString m_note; // the engine's last note on the status bar
    QString m_statusBefore; // what the status bar said before it
    qsizetype m_menuRow = -1;
    // Built with the controls:
    Speaker *m_speaker = nullptr;
    QToolButton *m_writeButton = nullptr; // speaks the write test's question
    QToolButton *m_choiceButton = nullptr; // speaks the multiple-choice test's question
    QAction *m_speakAction = nullptr; // "Speak": speaks the list's row in its side's language
    QCheckBox *m_eachQuestion = nullptr; // "Speak each new question", remembered once changed
    QLabel *m_questionLabel = nullptr; // names the questions' language box
    LanguageBox *m_questionLanguage = nullptr; // the questions' language
    QLabel *m_answerLabel = nullptr; // names the answers' language box
    LanguageBox *m_answerLanguage = nullptr; // the answers' language
};
