// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QtGlobal>

// Makes an imported field one line a learner can type: every line break (CR LF, LF or CR)
// becomes one space, no-break spaces become plain ones, and white space around it goes.
// Works in place on size characters at data and returns the new size, never larger.
qsizetype cleanImportedField(QChar *data, qsizetype size);

// Turns an HTML field into its text in place: <br> and the starts and ends of block elements become
// a space, other tags go, character references are decoded. Returns the new size, never larger.
qsizetype htmlFieldText(QChar *data, qsizetype size);
