// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safesave.h"

#include "files/replaceablefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

// Large enough that a million pairs go in a few calls, small enough to stop soon on a fault.
constexpr qint64 chunkSize = 4 * 1024 * 1024;

QString saveError(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SavedFile", "Cannot save file \"%1\". %2")
        .arg(path, reason);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString saveFileSafely(const QString &path, QByteArrayView bytes)
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const QString target = replacedFile(fullPath);
    if (QFileInfo(target).isDir())
        return saveError(fullPath, systemReason(EISDIR));

    // Unbuffered, each write reaches the system at once and its count is the file's.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saveError(fullPath, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        // A short count with no error (as under a file-size limit) is retried: the next write
        // then fails and says why. Committing after a short count would replace the old file
        // with a cut one.
        const qint64 count
            = file.write(bytes.data() + written, qMin(chunkSize, bytes.size() - written));
        if (count <= 0) {
            const QString reason
                = file.error() != QFileDevice::NoError ? file.errorString() : systemReason(EIO);
            file.cancelWriting();
            return saveError(fullPath, reason);
        }
        written += count;
    }
    if (!file.commit())
        return saveError(fullPath, file.errorString());
    return {};
}
