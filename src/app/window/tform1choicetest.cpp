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

namespace {

// The statistics lines holding the right, wrong and total counts.
constexpr int countLines = 3;

} // namespace

void TForm1::connectChoiceTest()
{
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    giveKey(SpeedButton2, QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Starts the multiple choice test"));
    // A right-click anywhere on the question panel peeks, on its buttons too.
    for (QWidget *widget :
         std::initializer_list<QWidget *> { Panel6, SpeedButton2, SpeedButton6 }) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint &pos) { Panel6ContextPopup(widget->mapToGlobal(pos)); });
    }
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet3)
            renderChoiceCaptions();
    });
    // Keys 1 to 4 choose; a shortcut only fires while its button is shown and enabled.
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        auto *shortcut = new QShortcut(QKeySequence(QString::number(slot + 1)), buttons.at(slot));
        connect(shortcut, &QShortcut::activated, buttons.at(slot), &QPushButton::click);
    }
}

std::array<QPushButton *, 4> TForm1::choiceButtons() const
{
    return { Button4, Button5, Button6, Button7 };
}

void TForm1::SpeedButton2Click()
{
    beginTest(&Quiz::BeginChoiceTest);
    announceQuestion();
}

void TForm1::Button4Click()
{
    m_quiz.ChooseAnswer(0);
    renderTests();
    announceQuestion();
}

void TForm1::Button5Click()
{
    m_quiz.ChooseAnswer(1);
    renderTests();
    announceQuestion();
}

void TForm1::Button6Click()
{
    m_quiz.ChooseAnswer(2);
    renderTests();
    announceQuestion();
}

void TForm1::Button7Click()
{
    m_quiz.ChooseAnswer(3);
    renderTests();
    announceQuestion();
}

void TForm1::renderChoiceCaptions()
{
    // Measuring loads the buttons' font, which start-up on another page would wait for: a
    // hidden page holds its answers whole, and they are cut to fit once it is shown.
    const bool measured = TabSheet3->isVisibleTo(this);
    const ChoicePage &choice = m_quiz.choicePage();
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString answer = displayText(choice.choiceCaptions.at(slot));
        bool fits = true;
        QString shown = answer;
        if (measured) {
            const int margins = 2
                * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                   + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
            const QFontMetrics metrics(button->font());
            const int room = button->width() - margins;
            fits = metrics.horizontalAdvance(answer) <= room;
            if (!fits)
                shown = metrics.elidedText(answer, Qt::ElideRight, room);
        }
        button->setText(escapeMnemonic(shown));
        // The whole answer where it is cut, above the button's key.
        const QString keyTip = Form1Controls::tr("Key %1 chooses this answer").arg(slot + 1);
        button->setToolTip(fits ? keyTip : answer + u'\n' + keyTip);
    }
}

void TForm1::renderChoicePage()
{
    const ChoicePage &choice = m_quiz.choicePage();
    const QString question
        = displayText(questionWithBlanks(choice.questionCaption, choice.blankedAnswer));
    m_choiceQuestion->setText(question);
    Panel6->setAccessibleName(question);
    renderRepeatButton(repeatChoiceButton, choice.wordsToRepeat);
    Panel6->setAccessibleDescription(joinedSentences(
        questionPanelDescription(
            statisticsSummary(choice.statistics, choice.frame, StatisticsLines::count),
            keyText(SpeedButton2), KeyboardMenuKey::shortcut().toString(QKeySequence::NativeText)),
        repeatDescription(choice.wordsToRepeat, repeatKeyText())));
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString &caption = choice.choiceCaptions.at(slot);
        button->setEnabled(choice.choiceEnabled.at(slot));
        button->setAccessibleName(displayText(caption));
        button->setAccessibleDescription(choiceDescription(int(slot), question));
    }
    renderChoiceCaptions();
    renderFrame(GroupBox1, choice.frame);
    m_memo2.render(choice.statistics);
    Memo2->setAccessibleDescription(statisticsSummary(choice.statistics, choice.frame, countLines));
}
