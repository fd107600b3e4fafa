// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/arrangecontrols.h"

namespace {
constexpr int edit1Left = 8;
constexpr int answerRowReserve = 35; // the gaps around the four buttons right of Edit1
constexpr int nameButtonMargin = 22;
constexpr int gap = 5;
} // namespace

int minimumPanel3Width(const ArrangeInput &in)
{
    return in.button1Width + in.speedButton5Width + in.button3Width + answerRowReserve
        + in.speedButton4Width;
}

ControlLayout arrangeControls(const ArrangeInput &in)
{
    ControlLayout out;
    out.edit1 = { edit1Left, in.panel3Width - minimumPanel3Width(in) };
    out.button3Left = out.edit1.width + 15;
    out.speedButton4Left = out.button3Left + in.button3Width + gap;
    out.speedButton5Left = out.speedButton4Left + in.speedButton4Width + gap;
    out.button1Left = out.speedButton5Left + in.speedButton5Width + gap;
    out.speedButton3Left = in.form1Width - in.speedButton3Width - nameButtonMargin;
    out.speedButton6Left = in.form1Width - in.speedButton6Width - nameButtonMargin;

    const int choiceWidth = in.form1Width / 4 - 10;
    int left = gap;
    for (Span &choice : out.choices) {
        choice = { left, choiceWidth };
        left += choiceWidth + gap;
    }
    return out;
}
