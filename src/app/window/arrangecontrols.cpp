// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/arrangecontrols.h"

namespace {
constexpr int answerEditLeft = 8;
constexpr int answerRowReserve = 35; // the gaps around the four buttons right of the entry
constexpr int nameButtonMargin = 22;
constexpr int gap = 5;
} // namespace

int minimumAnswerRowWidth(const ArrangeInput &in)
{
    return in.nextWidth + in.firstLetterHintWidth + in.checkWidth + answerRowReserve
        + in.lengthHintWidth;
}

ControlLayout arrangeControls(const ArrangeInput &in)
{
    ControlLayout out;
    out.answerEdit = { answerEditLeft, in.answerRowWidth - minimumAnswerRowWidth(in) };
    // The 15 is the entry's left edge of 8 plus a gap of 7. With the three gaps of 5 between the
    // buttons it uses 30 of the 35 reserved pixels, so 5 stay free right of the next button.
    out.checkLeft = out.answerEdit.width + 15;
    out.lengthHintLeft = out.checkLeft + in.checkWidth + gap;
    out.firstLetterHintLeft = out.lengthHintLeft + in.lengthHintWidth + gap;
    out.nextLeft = out.firstLetterHintLeft + in.firstLetterHintWidth + gap;
    out.writeJokersLeft = in.windowWidth - in.writeJokersWidth - nameButtonMargin;
    out.choiceJokersLeft = in.windowWidth - in.choiceJokersWidth - nameButtonMargin;

    // Integer division: a window 685 wide gives 171 - 10 = 161, so the buttons start at 5, 171,
    // 337 and 503 and the last ends at 664.
    const int choiceWidth = in.windowWidth / 4 - 10;
    int left = gap;
    for (Span &choice : out.choices) {
        choice = { left, choiceWidth };
        left += choiceWidth + gap;
    }
    return out;
}
