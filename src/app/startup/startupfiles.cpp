// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startupfiles.h"

StartupFiles readStartupFiles(const QString &dictionaryPath, const QString &iconPath)
{
    return { readDictionaryFile(dictionaryPath), readWindowIconImages(iconPath) };
}

std::future<StartupFiles> readStartupFilesInBackground(const QString &dictionaryPath,
                                                       const QString &iconPath)
{
    // With both policies the library may run it deferred instead, as when no thread can start.
    return std::async(std::launch::async | std::launch::deferred, readStartupFiles, dictionaryPath,
                      iconPath);
}
