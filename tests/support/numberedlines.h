// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// "word 0" to "word count-1": a dictionary of any size whose every line is told apart.
QStringList numberedLines(int count);
