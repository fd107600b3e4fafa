// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/datafolder.h"

#include <QDir>

// Works out where fixed files are read from, using path text and the caller's exists test:
// /usr/bin gives /usr/share/glosso, which locateFixedFile() can take as its dataFolder.
QString installedDataFolder(const QString &executableDir)
{
    if (executableDir.isEmpty() || QDir(executableDir).dirName() != QLatin1String("bin"))
        return {};
    return QDir::cleanPath(executableDir + QLatin1String("/../share/glosso"));
}

QString locateFixedFile(const QString &relativePath, const QString &workingDir,
                        const QString &dataFolder,
                        const std::function<bool(const QString &path)> &exists)
{
    const QString working = QDir(workingDir).filePath(relativePath);
    // With no data folder the working path is returned without calling exists.
    if (dataFolder.isEmpty() || exists(working))
        return working;
    const QString installed = QDir(dataFolder).filePath(relativePath);
    return exists(installed) ? installed : working;
}
