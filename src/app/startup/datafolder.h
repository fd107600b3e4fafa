// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Where an installed program keeps its fixed files: <prefix>/share/glosso for an executable in
// <prefix>/bin; empty for one anywhere else, such as a build tree, which then looks in its
// working folder only.
QString installedDataFolder(const QString &executableDir);

// Where a fixed file, named relative to the working folder, is read from: the working folder
// when it has the file, else the data folder when that has it, else the working folder again,
// so that the failure names the file there as it always did.
QString locateFixedFile(const QString &relativePath, const QString &workingDir,
                        const QString &dataFolder,
                        const std::function<bool(const QString &path)> &exists);
