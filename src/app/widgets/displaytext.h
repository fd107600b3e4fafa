// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The most characters a list row, caption or statistics line shows of one text.
inline constexpr qsizetype maxDisplayLength = 1000;

// A text as a control shows it: a line longer than any control can show is cut and marked
// with an ellipsis, since laying out a line of megabytes would freeze every paint. The full
// text stays in the core, where answers are compared.
QString displayText(QStringView text);

// How many leading code units of the text displayText keeps before its ellipsis.
qsizetype shownLength(QStringView text);
