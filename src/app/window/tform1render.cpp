// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's rendering: the quiz's state shown on the test pages.
#include "app/widgets/background.h"
#include "app/widgets/displaytext.h"
#include "app/widgets/mnemonic.h"
#include "app/window/accessibletexts.h"
#include "app/window/memolines.h"
#include "app/window/tform1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The statistics lines holding the right, wrong and total counts.
constexpr int countLines = 3;

// There is no default label, so a compiler that checks switches can report a colour added to
// FrameColour and not handled here. Plain breaks out to the last return, which also catches any
// value outside the enumerators.
QColor frameBackground(FrameColour colour)
{
    switch (colour) {
    case FrameColour::Right:
        return QColor(0, 128, 0);
    case FrameColour::Wrong:
        return QColor(255, 0, 0);
    case FrameColour::Plain:
        break;
    }
    return lightGreen;
}

} // namespace

// NativeText spells the key as the platform's menus do. A button without a shortcut gives an empty
// string.
QString TForm1::keyText(const QAbstractButton *button)
{
    return button->shortcut().toString(QKeySequence::NativeText);
}

void TForm1::renderStatistics(QPlainTextEdit *memo, const StatisticsLines &lines,
                              std::array<quint64, 6> &shownRevisions)
{
    // Only the lines the last operation wrote: the user may have typed into the others.
    for (int index = 0; index < StatisticsLines::count; ++index) {
        // An equal revision leaves the line alone, with whatever was typed into it, until an
        // operation writes that line again.
        if (lines.revision(index) == shownRevisions.at(index))
            continue;
        setMemoLine(memo, index, displayText(lines.line(index)));
        shownRevisions.at(index) = lines.revision(index);
    }
}

// Both pages are rendered whichever tab is in front, so switching tabs needs no rendering of its
// own.
void TForm1::renderTests()
{
    renderWritePage();
    renderChoicePage();
    renderJokers();
}

// State flows one way here, from the quiz to the widgets. Edit1's setText() emits no textEdited,
// the signal that hands typing to the quiz, so rendering is never taken for the user's input.
void TForm1::renderWritePage()
{
    const WritePage &write = m_quiz.writePage();
    Panel2->setText(displayText(write.questionCaption));
    Panel2->setAccessibleName(displayText(write.questionCaption));
    renderRepeatButton(repeatWriteButton, write.wordsToRepeat);
    // The panel describes every statistics line, while Memo1 below describes only the counts and
    // the difference.
    Panel2->setAccessibleDescription(
        joinedSentences(questionPanelDescription(statisticsSummary(write.statistics, write.frame,
                                                                   StatisticsLines::count),
                                                 keyText(SpeedButton1)),
                        repeatDescription(write.wordsToRepeat, repeatKeyText())));
    Edit1->setAccessibleName(entryName(displayText(write.questionCaption)));
    // Keeps the cursor and the selection when the text did not change.
    if (Edit1->text() != write.entryText)
        Edit1->setText(write.entryText);
    Edit1->setEnabled(write.entryEnabled);
    Button3->setEnabled(write.checkEnabled);
    SpeedButton4->setEnabled(write.lengthHintEnabled);
    SpeedButton5->setEnabled(write.firstLetterHintEnabled);
    Button1->setEnabled(write.nextEnabled);
    fillBackground(GroupBox2, frameBackground(write.frame));
    // The lines are written before the marks are rendered on the same memo from the same
    // statistics.
    renderStatistics(Memo1, write.statistics, m_memo1Revisions);
    m_memo1Marks.render(Memo1, write.statistics);
    // The focused entry says it too: a change there is what a screen reader reads out.
    const QString difference
        = write.difference ? differenceDescription(*write.difference) : QString();
    // Set only on a change, so rendering the same state again gives a screen reader nothing new to
    // read. Without a difference the text is empty, which clears the previous one.
    if (Edit1->accessibleDescription() != difference)
        Edit1->setAccessibleDescription(difference);
    Memo1->setAccessibleDescription(
        joinedSentences(statisticsSummary(write.statistics, write.frame, countLines), difference));
}

// Follows the same pattern as the write page, without an entry, marks or a difference.
void TForm1::renderChoicePage()
{
    const ChoicePage &choice = m_quiz.choicePage();
    Panel6->setText(displayText(choice.questionCaption));
    Panel6->setAccessibleName(displayText(choice.questionCaption));
    renderRepeatButton(repeatChoiceButton, choice.wordsToRepeat);
    Panel6->setAccessibleDescription(
        joinedSentences(questionPanelDescription(statisticsSummary(choice.statistics, choice.frame,
                                                                   StatisticsLines::count),
                                                 keyText(SpeedButton2)),
                        repeatDescription(choice.wordsToRepeat, repeatKeyText())));
    const std::array<QPushButton *, 4> buttons = choiceButtons();
    // One slot number ties together button, caption and enabled flag, and the shortcut keys count
    // from it too: slot 0 answers to key 1, slot 3 to key 4. Reordering choiceButtons() therefore
    // moves all of them.
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        QPushButton *button = buttons.at(slot);
        const QString &caption = choice.choiceCaptions.at(slot);
        // A button reads an ampersand in its text as a mnemonic marker, so the caption is escaped
        // here, while the accessible name below takes it unescaped. setText() also replaces the
        // button's own shortcut; the number keys are separate QShortcut objects and stay.
        button->setText(escapeMnemonic(displayText(caption)));
        button->setEnabled(choice.choiceEnabled.at(slot));
        button->setAccessibleName(displayText(caption));
        button->setAccessibleDescription(
            choiceDescription(int(slot), displayText(choice.questionCaption)));
    }
    fillBackground(GroupBox1, frameBackground(choice.frame));
    renderStatistics(Memo2, choice.statistics, m_memo2Revisions);
    Memo2->setAccessibleDescription(statisticsSummary(choice.statistics, choice.frame, countLines));
}

// The message is copied into the descriptions, so this has to run again whenever the message
// changes. The two-argument arg() fills both places in one pass, so a percent sign and digit
// inside the message is not replaced.
void TForm1::renderJokers()
{
    for (QToolButton *button : { SpeedButton3, SpeedButton6 })
        button->setAccessibleDescription(
            tr("Shows the jokers message: %1 (%2).").arg(m_quiz.ShowJokers(), keyText(button)));
}
