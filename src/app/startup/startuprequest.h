// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/clock.h"

#include <QString>

// What the window starts with. Only the working folder set, it starts as it always did: the
// default dictionary and the icon from the working folder alone.
struct StartupRequest
{
    // Where Res/dic.dct and Glosso.ico are looked for first, relative paths start and Load's
    // dialog opens; empty: the process's current folder, as for any relative path.
    QString workingFolder;
    QString dictionaryFile; // read instead of the default dictionary; empty: none named
    QString dataFolder; // where the fixed files are found when the working folder lacks them
    Clock clock = systemClock; // the time answers are graded at and words fall due by
};
