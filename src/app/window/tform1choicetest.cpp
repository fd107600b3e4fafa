// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The multiple-choice test: its controls, keys and page.
#include "app/widgets/displaytext.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/widgets/mnemonic.h"
#include "app/window/accessibletexts.h"
#include "app/window/tform1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

// Wires the page's controls to the handlers both tests share. The start button, by click or by its
// key, goes to begin() with every pair selected, and the answer buttons end in chooseAnswer(),
// whether clicked or reached by a number key.
void TForm1::connectChoiceTest()
{
    connect(choiceStartButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Choice, Selection::All); });
    giveKey(choiceStartButton, QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Starts the multiple choice test"));
    // A right-click anywhere on the question panel peeks, on its buttons too.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             choiceQuestionPanel, choiceStartButton, choiceJokersButton }) {
        // Without this policy Qt does not emit customContextMenuRequested. The signal's position
        // is relative to the widget that was clicked, hence the mapping by that same widget.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint &pos) { peekAnswer(widget->mapToGlobal(pos)); });
    }
    // Answers rendered while the page was hidden were left whole, so they are measured and cut
    // when the page comes up.
    connect(pageTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (pageTabs->widget(index) == choiceTab)
            renderChoiceCaptions();
    });
    // Keys 1 to 4 choose; a shortcut only fires while its button is shown and enabled.
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        connect(buttons.at(slot), &QPushButton::clicked, this,
                [this, slot] { chooseAnswer(int(slot)); });
        // Slots count from 0 and keys from 1, so slot 0 answers to "1" and slot 3 to "4". The key
        // clicks the button rather than calling chooseAnswer() itself, so both ways run the same
        // handler.
        auto *shortcut = new QShortcut(QKeySequence(QString::number(slot + 1)), buttons.at(slot));
        connect(shortcut, &QShortcut::activated, buttons.at(slot), &QPushButton::click);
    }
}

std::array<QPushButton *, 4> TForm1::choiceButtons() const
{
    return { choiceButton1, choiceButton2, choiceButton3, choiceButton4 };
}

// The quiz takes the answer first, since the rendering and the spoken question both read the state
// it leaves behind.
void TForm1::chooseAnswer(int slot)
{
    m_quiz.chooseAnswer(slot);
    renderTests();
    announceQuestion();
}

// Starts from the quiz's captions each time, not from the buttons' text, so an answer cut earlier
// comes back whole once it fits. isVisibleTo() asks about the page within this window, so the
// current page is measured even before the window itself is shown.
void TForm1::renderChoiceCaptions()
{
    // Measuring loads the buttons' font, which start-up on another page would wait for: a
    // hidden page holds its answers whole, and they are cut to fit once it is shown.
    const bool measured = choiceTab->isVisibleTo(this);
    const ChoicePage &choice = m_quiz.choicePage();
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString answer = displayText(choice.choiceCaptions.at(slot));
        bool fits = true;
        QString shown = answer;
        if (measured) {
            // Margin and frame count on both sides: with a margin of 6 and a frame of 2, a button
            // 200 wide leaves 200 - 16 = 184 for the text.
            const int margins = 2
                * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                   + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
            const QFontMetrics metrics(button->font());
            const int room = button->width() - margins;
            fits = metrics.horizontalAdvance(answer) <= room;
            if (!fits)
                shown = metrics.elidedText(answer, Qt::ElideRight, room);
        }
        // Escaped only after measuring and cutting, so that the escapes neither count towards the
        // width nor get cut apart.
        button->setText(escapeMnemonic(shown));
        // The whole answer where it is cut, above the button's key.
        const QString keyTip = choiceKeyTip(int(slot));
        button->setToolTip(fits ? keyTip : answer + u'\n' + keyTip);
    }
}

void TForm1::renderChoicePage()
{
    const ChoicePage &choice = m_quiz.choicePage();
    const QString question
        = displayText(questionWithBlanks(choice.questionCaption, choice.blankedAnswer));
    m_choiceQuestion->setText(question);
    choiceQuestionPanel->setAccessibleName(question);
    renderRepeatButton(repeatChoiceButton, choice.wordsToRepeat);
    choiceQuestionPanel->setAccessibleDescription(joinedSentences(
        questionPanelDescription(
            statisticsSummary(choice.statistics, choice.frame, StatisticsLines::count),
            keyText(choiceStartButton),
            KeyboardMenuKey::shortcut().toString(QKeySequence::NativeText)),
        repeatDescription(choice.wordsToRepeat, repeatKeyText())));
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString &caption = choice.choiceCaptions.at(slot);
        button->setEnabled(choice.choiceEnabled.at(slot));
        // The accessible name keeps the whole answer, even where the button's visible text is cut.
        button->setAccessibleName(displayText(caption));
        button->setAccessibleDescription(choiceDescription(int(slot), question));
    }
    renderChoiceCaptions();
    renderFrame(choiceStatisticsFrame, choice.frame);
    m_choiceStatistics.render(choice.statistics);
    // Without a summary the list is empty, and as the row is not to be kept, the note is then
    // hidden.
    renderNote(choiceNoteRow, choiceNote, choice.summary ? choice.summary->lines() : QStringList(),
               false);
    choiceStatisticsText->setAccessibleDescription(
        statisticsSummary(choice.statistics, choice.frame, StatisticsLines::counterLines));
}
