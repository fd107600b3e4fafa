// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <pwd.h>
#include <unistd.h>

// The user's login name read from the password database here, not through the program, so
// that a name stuck on its stand-in shows as wrong.
inline QString systemLoginName()
{
    const passwd *entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_name)
        qFatal("this user has no entry in the password database");
    return QString::fromLocal8Bit(entry->pw_name);
}
