// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The write test: its controls, keys and page.
#include "app/widgets/displaytext.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/window/accessibletexts.h"
#include "app/window/tform1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The statistics lines holding the right, wrong and total counts.
constexpr int countLines = 3;

} // namespace

void TForm1::connectWriteTest()
{
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_quiz.setEntryText(text); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet2)
            focusEntry();
    });
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    giveKey(SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_B), tr("Starts the write test"));
    giveKey(SpeedButton4, QKeySequence(Qt::CTRL | Qt::Key_L),
            tr("Shows the length of the answer as a row of stars"));
    giveKey(SpeedButton5, QKeySequence(Qt::CTRL | Qt::Key_F),
            tr("Shows the first letter of the answer"));
    // A right-click anywhere on the question panel peeks, on its buttons too.
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel2, SpeedButton1, SpeedButton3 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint &pos) { Panel2ContextPopup(widget->mapToGlobal(pos)); });
    }
}

void TForm1::SpeedButton1Click()
{
    beginTest(&Quiz::BeginWriteTest);
    focusEntry();
    announceQuestion();
}

void TForm1::focusEntry()
{
    if (!m_quiz.writePage().entryEnabled)
        return;
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TForm1::Button3Click()
{
    commitComposition();
    m_quiz.CheckAnswer();
    renderTests();
    showVerdict();
    announceQuestion();
    // A click leaves the keyboard in the entry, with the text selected as after Enter.
    focusEntry();
}

void TForm1::Edit1KeyDown()
{
    Button3Click();
    Edit1->selectAll();
}

void TForm1::Button1Click()
{
    m_quiz.SkipQuestion();
    renderTests();
    announceQuestion();
    focusEntry();
}

void TForm1::SpeedButton4Click()
{
    m_quiz.ShowLengthHint();
    renderTests();
    focusEntry();
}

void TForm1::SpeedButton5Click()
{
    m_quiz.ShowFirstLetterHint();
    renderTests();
    // Typing goes on after the letter given.
    if (m_quiz.writePage().entryEnabled) {
        Edit1->setFocus(Qt::OtherFocusReason);
        Edit1->end(false);
    }
}

void TForm1::renderWritePage()
{
    const WritePage &write = m_quiz.writePage();
    const QString question
        = displayText(questionWithBlanks(write.questionCaption, write.blankedAnswer));
    m_writeQuestion->setText(question);
    Panel2->setAccessibleName(question);
    renderRepeatButton(repeatWriteButton, write.wordsToRepeat);
    Panel2->setAccessibleDescription(joinedSentences(
        questionPanelDescription(
            statisticsSummary(write.statistics, write.frame, StatisticsLines::count),
            keyText(SpeedButton1), KeyboardMenuKey::shortcut().toString(QKeySequence::NativeText)),
        repeatDescription(write.wordsToRepeat, repeatKeyText())));
    Edit1->setAccessibleName(entryName(question));
    // Keeps the cursor and the selection when the text did not change.
    if (Edit1->text() != write.entryText)
        Edit1->setText(write.entryText);
    Edit1->setEnabled(write.entryEnabled);
    Button3->setEnabled(write.checkEnabled);
    SpeedButton4->setEnabled(write.lengthHintEnabled);
    SpeedButton5->setEnabled(write.firstLetterHintEnabled);
    Button1->setEnabled(write.nextEnabled);
    iWasRightButton->setVisible(write.overruleEnabled);
    iWasRightButton->setEnabled(write.overruleEnabled);
    renderFrame(GroupBox2, write.frame);
    m_memo1.render(write.statistics);
    // The focused entry says it too: a change there is what a screen reader reads out.
    const QString difference = write.difference ? differenceDescription(*write.difference)
        : !write.verdict.isEmpty()              ? write.verdict + u'.'
                                                : QString();
    if (Edit1->accessibleDescription() != difference)
        Edit1->setAccessibleDescription(difference);
    Memo1->setAccessibleDescription(
        joinedSentences(statisticsSummary(write.statistics, write.frame, countLines), difference));
}
