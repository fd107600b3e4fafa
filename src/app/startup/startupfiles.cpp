// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startupfiles.h"

#include <QDateTime>

StartupFiles readStartupFiles(const QString &dictionaryPath, const QString &iconPath)
{
    StartupFiles files { readDictionaryFile(dictionaryPath), readWindowIconImages(iconPath) };
    // The words due, which the window counts as it starts, are counted here, beside the building
    // of the window: the count runs over every pair (some 7 ms at a million), and the window
    // takes it as counted within the last minute.
    files.dictionary.progress.recentDueCount(QDateTime::currentSecsSinceEpoch());
    return files;
}

std::future<StartupFiles> readStartupFilesInBackground(const QString &dictionaryPath,
                                                       const QString &iconPath)
{
    // With both policies the library may run it deferred instead, as when no thread can start.
    return std::async(std::launch::async | std::launch::deferred, readStartupFiles, dictionaryPath,
                      iconPath);
}
