// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/startup/startuprequest.h"

#include <QString>
#include <QStringList>
#include <optional>

// The command line, read before the window (or any display) is needed.
struct CommandLine
{
    StartupRequest startup; // the dictionary file named, if any
    std::optional<int> exitCode; // set: print the texts and end without a window
    QString standardOutput;
    QString standardError;
};

// The program's version, from the build.
QString programVersion();

// "glosso [FILE]" with --help and --version. Qt's own options (-platform, -style, ...) are
// accepted and left for QApplication, which takes them off the command line itself.
// arguments: as the program got them, its own name first.
CommandLine parseCommandLine(const QStringList &arguments);
