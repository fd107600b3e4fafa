// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flashcard test: its window, built when first asked for, begun over the words the other
// tests take, and spoken as they are.
#include "app/window/flashcardwindow.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"

#include <QAction>

void TForm1::connectFlashcards()
{
    m_listMenu->addFlashcardAction();
    connect(m_listMenu->flashcardAction(), &QAction::triggered, this, &TForm1::showFlashcards);
}

// The window is built on the first call and kept; later calls only show it and bring it forward.
// The connections stand inside the same check, since making them again would run each slot twice
// for one signal.
void TForm1::showFlashcards()
{
    if (!m_flashcardWindow) {
        m_flashcardWindow = new FlashcardWindow(QRandomGenerator(m_flashcardSeed), m_clock, this);
        // Closing the main window ends the program, this one open or not.
        m_flashcardWindow->setAttribute(Qt::WA_QuitOnClose, false);
        connect(m_flashcardWindow, &FlashcardWindow::beginRequested, this,
                &TForm1::beginFlashcards);
        connect(m_flashcardWindow, &FlashcardWindow::answered, this, &TForm1::renderProgress);
        connect(m_flashcardWindow, &FlashcardWindow::questionAppeared, this,
                [this](const QString &question) { m_speech->questionAppeared(question); });
        connect(m_flashcardWindow, &FlashcardWindow::speakRequested, this,
                [this](const QString &text, bool answerSide) {
                    if (answerSide)
                        m_speech->speakAnswer(text);
                    else
                        m_speech->speakQuestion(text);
                });
        // Earlier calls of renderProgress passed the window over while its pointer was null, so
        // the due count reaches it here, before it is first shown.
        renderProgress();
    }
    m_flashcardWindow->show();
    m_flashcardWindow->raise();
    m_flashcardWindow->activateWindow();
}

void TForm1::beginFlashcards(Selection::Words words)
{
    Selection planned(words);
    // Only the other choices get the pairs in practice and the study plan; for Missed both fields
    // stay as the constructor left them.
    if (words != Selection::Missed) {
        planned.inPractice = pairsInPractice();
        planned.plan = m_studyPlan;
    }
    Flashcards &cards = m_flashcardWindow->cards();
    const bool begun = startTest([this, &cards, &planned] {
        return cards.begin(planned, m_dictionary.pairs(), m_dictionary.progress());
    });
    // Only a start over all words explains why it failed. For Due or Missed nothing is said here,
    // and the window is still drawn afresh below.
    if (!begun && words == Selection::All) {
        m_ui.showMessage(m_dictionary.pairs().isEmpty()
                             ? tr("The dictionary has no word pairs.")
                             : tr("Every word pair of the dictionary is deactivated, so none "
                                  "is asked."));
    }
    m_flashcardWindow->render();
    renderProgress();
    // With no current question there is nothing to hand to the speech.
    if (const std::optional<QString> question = cards.question())
        m_speech->questionAppeared(*question);
}
