// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A dictionary of lineCount lines, question and answer in turn, each ten characters long.
QByteArray MakeDictionaryBytes(int lineCount);
