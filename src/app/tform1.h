// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary.h"
#include "dictionarysaver.h"
#include "form1controls.h"
#include "memomarks.h"
#include "qstlist.h"
#include "quiz.h"
#include "startuprequest.h"
#include "uiservices.h"

#include <QRandomGenerator>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class DictionaryModel;
class PairModel;
class QAction;
class QAbstractButton;
class QModelIndex;
class StatisticsLines;
class WindowSpeech;
struct ArrangeInput;
struct StartupFiles;

// The program's one window: the Options, Write Test, Multiple Choice Test and Help pages, a
// status bar and a popup menu. Its handlers forward to the dictionary core or the quiz and then
// show their state. Its controls are its own members, declared and built by Form1Controls.
class TForm1 : public QWidget, private Form1Controls
{
    Q_OBJECT

public:
    // Builds every control, then runs FormCreate in the request's working folder. The
    // generator, seeded once by the caller, serves every draw of the tests. The request may
    // also name a dictionary to start with and where else the fixed files may be.
    TForm1(UiServices &ui, QRandomGenerator generator, const StartupRequest &startup,
           QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectOptions();
    void connectTests();
    void connectKeyboard();
    void connectEditing();
    void connectRepeats();
    void addSaveMissesMenu(QToolButton *button);
    // Saves the missed words of the button's test as a dictionary of their own.
    void saveMisses(const QToolButton *button);

    void FormCreate(const StartupRequest &startup, const StartupFiles &files);
    void FormResize();
    void Button8Click();
    void SpeedButton7Click();
    // The list's menu and the peek open at globalPos: the pointer, or the control when asked
    // for from the keyboard.
    void ListBox1ContextPopup(const QPoint &globalPos);
    // The list's menu at globalPos, about row (invalid: no line).
    void popupListMenu(const QPoint &globalPos, const QModelIndex &row);

    void SpeedButton1Click();
    void Button3Click();
    void Edit1KeyDown();
    void Button1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Panel2ContextPopup(const QPoint &globalPos);
    void Panel6ContextPopup(const QPoint &globalPos);
    void SpeedButton3Click();
    void repeatWriteMisses();
    void repeatChoiceMisses();

    ArrangeInput arrangeInput() const;
    std::array<QPushButton *, 4> choiceButtons() const;
    OpenFileRequest openDialogRequest() const;
    // Load and a dropped file: the file read, shown and any failure reported the same way.
    void loadFile(const QString &path);
    void renderDictionary(const DictionaryUpdate &update);
    // Opens the editor on the dictionary, or on no pairs for a new one; once it closes, its
    // pairs are the program's.
    void editDictionary(bool startNew);
    // The editor's Save: the program takes the rows, then writes them.
    bool saveEdited(PairModel &pairs, bool saveAs, bool startedNew);
    // With edits not saved, asks whether to save them; true when they may be replaced.
    bool maySetAsideEdits();
    // Typing replaces the entry's text at once, while a write test runs.
    void focusEntry();
    // Begins a test on the dictionary's pairs, or says why it cannot begin.
    void beginTest(bool (Quiz::*begin)(const qstlist &, const Progress &));
    // Runs a test's start and gives what it returned. A start that cannot get its memory
    // leaves the last test as it was and is reported here; that counts as handled (true).
    bool startTest(const std::function<bool()> &start);
    void PeekAnswer(const QPoint &globalPos);
    // The question on a test's page while it is asked, so that it can be spoken.
    std::optional<QString> questionOnDisplay() const;
    // Speaks the question that has just appeared, when the user asked for every new one.
    void announceQuestion();
    // Keeps the right answer of the question about to be checked, for Shift+F9.
    void keepAnswerBeingChecked();
    // The languages the dictionary just taken is spoken in, as far as it tells.
    void takeSpokenLanguages();
    void connectSpeech();
    void renderTests();
    void renderWritePage();
    void renderChoicePage();
    void renderJokers();
    void renderRepeatButton(QToolButton *button, qsizetype wordsToRepeat);
    // A button's key as a screen reader reads it out.
    static QString keyText(const QAbstractButton *button);
    // The key that asks a test's missed words again, as a screen reader reads it out.
    static QString repeatKeyText();
    static void renderStatistics(QPlainTextEdit *memo, const StatisticsLines &lines,
                                 std::array<quint64, 6> &shownRevisions);

    UiServices &m_ui;
    QString m_workingFolder; // where Load's dialog opens its Res folder
    Dictionary m_dictionary; // the dictionary list, its pairs and the path confirmed last
    DictionarySaver m_saver; // writes the dictionary when asked to
    QAction *m_editAction = nullptr; // "Edit dictionary…" in the list's menu and on Ctrl+E
    QAction *m_newAction = nullptr; // "New dictionary…" in the list's menu and on Ctrl+N
    QAction *m_editSeparator = nullptr; // sets the two apart from the menu's first entry
    DictionaryModel *m_listModel = nullptr; // the dictionary list, as ListBox1 shows it
    bool m_shownBefore = false;
    Quiz m_quiz; // the shared test state and both tests
    std::array<quint64, 6> m_memo1Revisions {}; // the statistics lines Memo1 shows
    MemoMarks m_memo1Marks; // the marks of a wrong answer on them
    std::array<quint64, 6> m_memo2Revisions {}; // the statistics lines Memo2 shows
    WindowSpeech *m_speech = nullptr; // the speaker buttons, "Speak" and the spoken languages
    bool m_speechRequested = false; // the speech controls are on their way
    QString m_checkedAnswer; // the right answer of the question checked last
};
