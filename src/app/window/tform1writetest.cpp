// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The write test: its controls, keys and page, and the text an input method composes.
#include "app/widgets/displaytext.h"
#include "app/widgets/entrydetailsview.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/window/accessibletexts.h"
#include "app/window/tform1.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

void TForm1::connectWriteTest()
{
    answerEdit->installEventFilter(this);
    connect(answerEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_quiz.setEntryText(text); });
    connect(writeStartButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Write, Selection::All); });
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (pageTabs->widget(index) == writeTab)
            focusEntry();
    });
    connect(checkButton, &QPushButton::clicked, this, &TForm1::checkAnswer);
    connect(nextButton, &QPushButton::clicked, this, &TForm1::skipQuestion);
    connect(lengthHintButton, &QToolButton::clicked, this, &TForm1::showLengthHint);
    connect(firstLetterHintButton, &QToolButton::clicked, this, &TForm1::showFirstLetterHint);
    giveKey(writeStartButton, QKeySequence(Qt::CTRL | Qt::Key_B), tr("Starts the write test"));
    giveKey(lengthHintButton, QKeySequence(Qt::CTRL | Qt::Key_L),
            tr("Shows the length of the answer as a row of stars"));
    giveKey(firstLetterHintButton, QKeySequence(Qt::CTRL | Qt::Key_F),
            tr("Shows the first letter of the answer"));
    // A right-click anywhere on the question panel peeks, on its buttons too.
    for (QWidget *widget : std::initializer_list<QWidget *> { writeQuestionPanel, writeStartButton,
                                                              writeJokersButton }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint &pos) { peekAnswer(widget->mapToGlobal(pos)); });
    }
}

void TForm1::focusEntry()
{
    if (!m_quiz.writePage().entryEnabled)
        return;
    answerEdit->setFocus(Qt::OtherFocusReason);
    answerEdit->selectAll();
}

void TForm1::checkAnswer()
{
    commitComposition();
    m_quiz.checkAnswer();
    renderTests();
    showVerdict();
    announceQuestion();
    // A click leaves the keyboard in the entry, with the text selected as after Enter.
    focusEntry();
}

void TForm1::answerEntered()
{
    checkAnswer();
    answerEdit->selectAll();
}

void TForm1::skipQuestion()
{
    m_quiz.skipQuestion();
    renderTests();
    announceQuestion();
    focusEntry();
}

void TForm1::showLengthHint()
{
    m_quiz.showLengthHint();
    renderTests();
    focusEntry();
}

void TForm1::showFirstLetterHint()
{
    m_quiz.showFirstLetterHint();
    renderTests();
    // Typing goes on after the letter given.
    if (m_quiz.writePage().entryEnabled) {
        answerEdit->setFocus(Qt::OtherFocusReason);
        answerEdit->end(false);
    }
}

void TForm1::renderWritePage()
{
    const WritePage &write = m_quiz.writePage();
    const QString question
        = displayText(questionWithBlanks(write.questionCaption, write.blankedAnswer));
    m_writeQuestion->setText(question);
    writeQuestionPanel->setAccessibleName(question);
    renderRepeatButton(repeatWriteButton, write.wordsToRepeat);
    writeQuestionPanel->setAccessibleDescription(joinedSentences(
        questionPanelDescription(
            statisticsSummary(write.statistics, write.frame, StatisticsLines::count),
            keyText(writeStartButton),
            KeyboardMenuKey::shortcut().toString(QKeySequence::NativeText)),
        repeatDescription(write.wordsToRepeat, repeatKeyText())));
    answerEdit->setAccessibleName(entryName(question));
    // Keeps the cursor and the selection when the text did not change.
    if (answerEdit->text() != write.entryText)
        answerEdit->setText(write.entryText);
    answerEdit->setEnabled(write.entryEnabled);
    checkButton->setEnabled(write.checkEnabled);
    lengthHintButton->setEnabled(write.lengthHintEnabled);
    firstLetterHintButton->setEnabled(write.firstLetterHintEnabled);
    nextButton->setEnabled(write.nextEnabled);
    iWasRightButton->setVisible(write.overruleEnabled);
    iWasRightButton->setEnabled(write.overruleEnabled);
    renderFrame(writeStatisticsFrame, write.frame);
    m_writeStatistics.render(write.statistics);
    // Under the statistics, whose lines stay as they are: what the answer was, and the end.
    const QString verdict = write.nearMiss ? nearMissText(*write.nearMiss) : write.verdict;
    QStringList note;
    if (!verdict.isEmpty())
        note.append(verdict);
    if (write.summary)
        note.append(write.summary->lines());
    renderNote(writeNoteRow, writeNote, note, write.overruleEnabled);
    // The focused entry says it too: a change there is what a screen reader reads out. Its
    // description of the difference already says what a near miss's note says.
    const QString said = write.difference ? differenceDescription(*write.difference)
        : !write.verdict.isEmpty()        ? write.verdict + u'.'
                                          : QString();
    // What the dictionary knows about the word is read out with the verdict.
    const QString difference = joinedSentences(
        said,
        QString(EntryDetailsView::description(write.details)).replace(u'\n', QStringLiteral("; ")));
    if (answerEdit->accessibleDescription() != difference)
        answerEdit->setAccessibleDescription(difference);
    writeStatisticsText->setAccessibleDescription(joinedSentences(
        statisticsSummary(write.statistics, write.frame, StatisticsLines::counterLines),
        difference));
}

void TForm1::trackComposition(const QInputMethodEvent &event)
{
    m_composition = event.preeditString();
}

bool TForm1::commitComposition()
{
    if (m_composition.isEmpty())
        return false;
    QGuiApplication::inputMethod()->commit();
    // An input method that did not commit at once, or none at all: the text shown is taken.
    if (!m_composition.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(m_composition);
        QCoreApplication::sendEvent(answerEdit, &commit);
        m_composition.clear();
    }
    m_quiz.setEntryText(answerEdit->text());
    return true;
}
