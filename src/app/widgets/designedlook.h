// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QWidget;

// The window's look as designed, in one place: its colours, its font and its pictures' size.

// The light green of the question panels, the answer rows and the frames; a statistics frame
// shows it again once an answer's colour is gone.
const QColor lightGreen(164, 247, 159);
// The Options page's left column.
const QColor moneyGreen(192, 220, 192);
// The caption of a statistics frame.
const QColor silver(192, 192, 192);
// A statistics frame after a right answer, and after a wrong one.
const QColor rightGreen(0, 128, 0);
const QColor wrongRed(255, 0, 0);
// The field of the start picture.
const QColor brightGreen(0, 200, 0);

// The size of the start buttons and their picture, in logical pixels.
constexpr QSize designedStartSize(61, 25);

// The designed typeface at a pixel size.
QFont designedFont(int pixelSize, bool bold = false);

// Makes the widget paint its own background in the colour.
void fillBackground(QWidget *widget, const QColor &colour);
