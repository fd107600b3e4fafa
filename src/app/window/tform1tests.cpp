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
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    new KeyboardMenuKey(Panel2, [this](const QPoint &at) { Panel2ContextPopup(at); });
    new KeyboardMenuKey(Panel6, [this](const QPoint &at) { Panel6ContextPopup(at); });
    // For the focus frame the panels draw.
    Panel2->installEventFilter(this);
    Panel6->installEventFilter(this);
}

void TForm1::beginTest(bool (Quiz::*begin)(const qstlist &, const Progress &))
{
    if (!startTest([this, begin] {
            return (m_quiz.*begin)(m_dictionary.pairs(), m_dictionary.progress());
        }))
        m_ui.showMessage(tr("The dictionary has no word pairs."));
    renderTests();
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

void TForm1::Panel2ContextPopup(const QPoint &globalPos)
{
    PeekAnswer(globalPos);
}

void TForm1::Panel6ContextPopup(const QPoint &globalPos)
{
    PeekAnswer(globalPos);
}

void TForm1::PeekAnswer(const QPoint &globalPos)
{
    // Before any test there is no pair to peek at, and no joker to count.
    const std::optional<QString> answer = m_quiz.PeekAnswer();
    if (!answer)
        return;
    // The peek shows the answer alone, without the list's commands.
    m_listMenu->popupPeek(globalPos, *answer);
    m_quiz.useJoker();
    renderJokers();
}

void TForm1::SpeedButton3Click()
{
    m_ui.showMessage(m_quiz.ShowJokers());
}

void TForm1::renderTests()
{
    renderWritePage();
    renderCharacterBar();
    renderChoicePage();
    renderJokers();
    renderProgress();
}

void TForm1::renderJokers()
{
    for (QToolButton *button : { SpeedButton3, SpeedButton6 })
        button->setAccessibleDescription(
            tr("Shows the jokers message: %1 (%2).").arg(m_quiz.ShowJokers(), keyText(button)));
}

void TForm1::renderFrame(QGroupBox *frame, FrameColour colour)
{
    fillBackground(frame, frameBackground(colour));
}
