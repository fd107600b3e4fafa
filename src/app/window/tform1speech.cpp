// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's speech: which texts its speaker controls speak.
#include "app/widgets/dictionarylistview.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

// Creates m_speech, which updateSpokenLanguages() and announceQuestion() use without a null check,
// so this has to run before them. The panels, the list and m_listMenu must exist by then, as their
// pointers are handed over here.
void TForm1::connectSpeech()
{
    SpeechPlaces places;
    places.writePanel = writeQuestionPanel;
    places.writeNeighbour = writeJokersButton;
    places.choicePanel = choiceQuestionPanel;
    places.choiceNeighbour = choiceJokersButton;
    places.optionsColumn = optionsColumn;
    places.tabOrderBefore = listView;
    places.statusBar = statusBar;
    places.listMenu = m_listMenu.get();
    places.settings = &m_settings;
    m_speech = new WindowSpeech(places, this);
    connect(m_speech, &WindowSpeech::peekRequested, this,
            [this](QWidget *panel, const QPoint &globalPos) {
                if (panel == writeQuestionPanel)
                    peekAnswer(globalPos);
                else
                    peekAnswer(globalPos);
            });
    // A word's own sound, where the dictionary has one, plays in place of speech.
    connect(m_speech, &WindowSpeech::questionRequested, this, [this] {
        // A true result means a sound took the question's place, and speech is skipped. The
        // argument picks the side: true for the question, false for the answer.
        if (playSound(soundOnDisplay(true)))
            return;
        if (const std::optional<QString> question = questionOnDisplay())
            m_speech->speakQuestion(*question, m_quiz.questionAsksListAnswer());
    });
    // Text and flag both come from the checked answer, not from the question on display, which may
    // already be the next one. An empty checked answer is not spoken.
    connect(m_speech, &WindowSpeech::answerRequested, this, [this] {
        if (playSound(soundOnDisplay(false)))
            return;
        if (!m_quiz.checkedAnswer().isEmpty())
            m_speech->speakAnswer(m_quiz.checkedAnswer(), m_quiz.checkedAsksListAnswer());
    });
    // The row is checked against the list as it is now, so a negative or outdated row is ignored.
    // No recorded sound is tried for list rows.
    connect(m_speech, &WindowSpeech::listRowRequested, this, [this](qsizetype row) {
        const DictionaryList &list = m_dictionary.list();
        if (row < 0 || row >= list.count())
            return;
        // Rows 6 and 7, for example, are the question and answer of one pair.
        const QString text = list.lineText(row);
        // Even rows are questions, odd rows their answers.
        if (row % 2 == 0)
            m_speech->speakQuestion(text);
        else
            m_speech->speakAnswer(text);
    });
}

// The tab in front decides which test's question counts. On any other page there is none, and the
// callers then stay silent.
std::optional<QString> TForm1::questionOnDisplay() const
{
    const QWidget *page = pageTabs->currentWidget();
    if (page == writeTab)
        return m_quiz.writeQuestion();
    if (page == choiceTab)
        return m_quiz.choiceQuestion();
    return std::nullopt;
}

// Format, path and list are passed together, so this needs calling again after a change to any of
// them.
void TForm1::updateSpokenLanguages()
{
    m_speech->setDictionary(m_dictionary.format(), m_dictionary.path(), m_dictionary.list());
}

// Reports the question as newly shown through questionAppeared(), not speakQuestion(), and plays
// no recorded sound itself. Call it after the quiz has moved on, since it reads the question
// current at that moment.
void TForm1::announceQuestion()
{
    if (const std::optional<QString> question = questionOnDisplay())
        m_speech->questionAppeared(*question, m_quiz.questionAsksListAnswer());
}
