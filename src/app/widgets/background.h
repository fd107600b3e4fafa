// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// The light green of the question panels, the answer rows and the frames as designed; a
// statistics frame shows it again once an answer's colour is gone.
const QColor lightGreen(164, 247, 159);

// Makes the widget paint its own background in the colour.
void fillBackground(QWidget *widget, const QColor &colour);
