// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/windowicon.h"
#include "dictionary/formats/dictionaryfile.h"

#include <QString>
#include <future>

// The files the window reads when it opens: the default dictionary and the icon.
struct StartupFiles
{
    DictionaryReadResult dictionary;
    WindowIconImages icon;
};

StartupFiles readStartupFiles(const QString &dictionaryPath, const QString &iconPath);

// Reads them beside the building of the window, which they do not need: loading Qt's image
// plugins for the icon alone takes about a millisecond. Where the library runs it deferred, as
// when no thread can be started, they are read when the result is asked for.
std::future<StartupFiles> readStartupFilesInBackground(const QString &dictionaryPath,
                                                       const QString &iconPath);
