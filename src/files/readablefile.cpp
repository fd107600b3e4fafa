// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/readablefile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString openError(const QFile &file, const QString &reason)
{
    return QCoreApplication::translate("ReadableFile", "Cannot open file \"%1\". %2")
        .arg(QFileInfo(file.fileName()).absoluteFilePath(), reason);
}

// Empty when opening the path may go ahead (a regular file, or nothing there: the open then
// gives the system's reason), else why it is refused.
QString refusalReason(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QCoreApplication::translate("ReadableFile", "It is a folder, not a file.");
    return QCoreApplication::translate("ReadableFile",
                                       "It is not a regular file (a pipe, socket or device).");
}

} // namespace

bool openForReading(QFile &file, QString &error)
{
    if (const QString reason = refusalReason(file.fileName()); !reason.isEmpty()) {
        error = openError(file, reason);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = openError(file, file.errorString());
        return false;
    }
    // The name may have been swapped for something else since it was looked at.
    if (file.isSequential()) {
        file.close();
        error = openError(file,
                          QCoreApplication::translate("ReadableFile", "It is not a regular file."));
        return false;
    }
    return true;
}
