// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the bytes to the file, replacing it, and returns its path; a test that cannot write
// its own input cannot go on.
QString writeFile(const QString &path, const QByteArray &bytes);

// Writes the lines in UTF-8, one '\n' between two of them, and returns the file's path.
QString writeLines(const QString &path, const QStringList &lines);
