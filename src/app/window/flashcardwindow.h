// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/statisticsmemo.h"
#include "quiz/flashcards.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QToolButton;

// The flashcard test in a window of its own, so that the main window keeps its pages. It shows
// the state of its Flashcards and forwards the learner's turn and verdicts to it; what a Begin
// takes (the dictionary, the study plan) and speech belong to the main window, which it asks.
class FlashcardWindow : public QWidget
{
    Q_OBJECT

public:
    FlashcardWindow(QRandomGenerator generator, Clock clock, QWidget *parent);

    Flashcards &cards() { return m_cards; }
    // Shows the cards' state, and after a Begin puts the focus on the card.
    void render();
    // The count of words due on the due button; none hides it.
    void renderDue(qsizetype due);

signals:
    void beginRequested(Selection::Words words);
    // A verdict was given: the dictionary's grades changed.
    void answered();
    // A new card shows its question, which may be spoken.
    void questionAppeared(const QString &question);
    void speakRequested(const QString &text, bool answerSide);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void turn();
    void giveVerdict(bool known);
    void speakShownSide();
    void renderRepeatButton();

    Flashcards m_cards;
    StatisticsMemo m_statistics;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_repeatButton = nullptr;
    QToolButton *m_dueButton = nullptr;
    QLabel *m_card = nullptr;
    QPushButton *m_turnButton = nullptr;
    QPushButton *m_knowButton = nullptr;
    QPushButton *m_dontKnowButton = nullptr;
    QShortcut *m_knowKey = nullptr;
    QShortcut *m_knowEnterKey = nullptr;
    QShortcut *m_dontKnowKey = nullptr;
    QGroupBox *m_statisticsFrame = nullptr;
    QPlainTextEdit *m_statisticsText = nullptr;
    QLabel *m_note = nullptr;
};
