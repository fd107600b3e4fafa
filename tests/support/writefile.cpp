// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "writefile.h"

#include <QFile>

// Writes test input in binary mode, so line ends stay as given, and ends the run if opening fails
// or fewer bytes are accepted than were passed.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return path;
}

QString writeLines(const QString &path, const QStringList &lines)
{
    return writeFile(path, lines.join(QLatin1Char('\n')).toUtf8());
}
