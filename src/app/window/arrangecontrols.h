// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The widths the resize rule reads from the window.
struct ArrangeInput
{
    int form1Width = 0; // outer width of the window
    int panel3Width = 0;
    int button1Width = 0;
    int button3Width = 0;
    int speedButton3Width = 0;
    int speedButton4Width = 0;
    int speedButton5Width = 0;
    int speedButton6Width = 0;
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
    Span edit1;
    int button3Left = 0;
    int speedButton4Left = 0;
    int speedButton5Left = 0;
    int button1Left = 0;
    int speedButton3Left = 0;
    int speedButton6Left = 0;
    std::array<Span, 4> choices; // Button4 to Button7

    friend bool operator==(const ControlLayout &, const ControlLayout &) = default;
};

ControlLayout arrangeControls(const ArrangeInput &in);

// The narrowest answer row in which Edit1 keeps a width of at least zero.
int minimumPanel3Width(const ArrangeInput &in);
