// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

// Replaces the text of one line of a memo, adding empty lines first when the user has removed
// some; every other line keeps whatever it holds.
void setMemoLine(QPlainTextEdit *memo, int index, const QString &text);
