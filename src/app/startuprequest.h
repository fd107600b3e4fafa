// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the window starts with besides its working folder. Left empty, it starts as it always
// did: the default dictionary and the icon from the working folder alone.
struct StartupRequest
{
    QString dictionaryFile; // read instead of the default dictionary; empty: none named
    QString dataFolder; // where the fixed files are found when the working folder lacks them
};
