// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both tests share: their start, the peek, the jokers and the statistics frame.
#include "app/widgets/designedlook.h"
#include "app/widgets/displaytext.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/widgets/mnemonic.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <new>

namespace {

QColor frameBackground(FrameColour colour)
{
    switch (colour) {
    case FrameColour::Right:
        return rightGreen;
    case FrameColour::Wrong:
        return wrongRed;
    case FrameColour::Plain:
        break;
    }
    return lightGreen;
}

} // namespace

void TForm1::connectTests()
{
    connect(writeJokersButton, &QToolButton::clicked, this, &TForm1::showJokers);
    connect(choiceJokersButton, &QToolButton::clicked, this, &TForm1::showJokers);
    new KeyboardMenuKey(writeQuestionPanel, [this](const QPoint &at) { peekAnswer(at); });
    new KeyboardMenuKey(choiceQuestionPanel, [this](const QPoint &at) { peekAnswer(at); });
    // For the focus frame the panels draw.
    writeQuestionPanel->installEventFilter(this);
    choiceQuestionPanel->installEventFilter(this);
}

void TForm1::begin(Quiz::Test test, const Selection &selection)
{
    Selection planned = selection;
    if (selection.words != Selection::Missed) {
        planned.inPractice = pairsInPractice();
        planned.plan = m_studyPlan;
    }
    const bool begun = startTest([this, test, &planned] {
        return m_quiz.begin(test, planned, m_dictionary.pairs(), m_dictionary.progress());
    });
    if (!begun && selection.words == Selection::All) {
        m_ui.showMessage(m_dictionary.pairs().isEmpty()
                             ? tr("The dictionary has no word pairs.")
                             : tr("Every word pair of the dictionary is deactivated, so none "
                                  "is asked."));
    }
    renderTests();
    if (test == Quiz::Test::Write)
        focusEntry();
    announceQuestion();
}

bool TForm1::startTest(const std::function<bool()> &start)
{
    // A test that cannot get its memory leaves the last one as it was.
    try {
        return start();
    } catch (const std::bad_alloc &) {
        m_ui.showError(this, tr("There is not enough memory to begin the test."));
        return true;
    }
}

void TForm1::peekAnswer(const QPoint &globalPos)
{
    // Before any test there is no pair to peek at, and no joker to count.
    const std::optional<QString> answer = m_quiz.peekAnswer();
    if (!answer)
        return;
    // The peek shows the answer alone, without the list's commands.
    m_listMenu->popupPeek(globalPos, *answer);
    m_quiz.useJoker();
    renderJokers();
}

void TForm1::showJokers()
{
    m_ui.showMessage(m_quiz.jokersMessage());
}

void TForm1::renderTests()
{
    renderWritePage();
    renderCharacterBar();
    renderChoicePage();
    renderEntryDetails();
    renderJokers();
    renderProgress();
}

void TForm1::renderJokers()
{
    for (QToolButton *button : { writeJokersButton, choiceJokersButton })
        button->setAccessibleDescription(
            tr("Shows the jokers message: %1 (%2).").arg(m_quiz.jokersMessage(), keyText(button)));
}

void TForm1::renderNote(QWidget *row, QLabel *note, const QStringList &lines, bool keepRow)
{
    const QString text = displayText(lines.join(u'\n'));
    if (note->text() != text)
        note->setText(text);
    // Read out as it changes, where a screen reader looks.
    note->setAccessibleName(lines.join(u' '));
    row->setVisible(keepRow || !lines.isEmpty());
}

QString TForm1::nearMissText(const NearMiss &miss)
{
    return tr("%1 — %2: %3")
        .arg(miss.difference, answerRulesKey().toString(QKeySequence::NativeText),
             rulesToSwitchOn(miss.rulesOff));
}

void TForm1::renderFrame(QGroupBox *frame, FrameColour colour)
{
    fillBackground(frame, frameBackground(colour));
}
