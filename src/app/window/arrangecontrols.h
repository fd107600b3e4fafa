// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The widths the resize rule reads from the window.
struct ArrangeInput
{
    int windowWidth = 0; // outer width of the window
    int answerRowWidth = 0;
    int nextWidth = 0;
    int checkWidth = 0;
    int writeJokersWidth = 0;
    int lengthHintWidth = 0;
    int firstLetterHintWidth = 0;
    int choiceJokersWidth = 0;
};

// A left edge and a width, in the parent's pixels.
struct Span
{
    int left = 0;
    int width = 0;

    friend bool operator==(const Span &, const Span &) = default;
};

// Where the resize rule puts the answer row, the two name buttons and the four choice buttons.
// Everything else follows alignment and the splitters.
struct ControlLayout
{
    Span answerEdit;
    int checkLeft = 0;
    int lengthHintLeft = 0;
    int firstLetterHintLeft = 0;
    int nextLeft = 0;
    int writeJokersLeft = 0;
    int choiceJokersLeft = 0;
    std::array<Span, 4> choices; // the four choice buttons, left to right

    friend bool operator==(const ControlLayout &, const ControlLayout &) = default;
};

ControlLayout arrangeControls(const ArrangeInput &in);

// The narrowest answer row in which the answer entry keeps a width of at least zero.
int minimumAnswerRowWidth(const ArrangeInput &in);
