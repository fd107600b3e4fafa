// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replaceablefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Asked with the effective rights, which the save has (QFileInfo asks with the real user's).
int accessError(const QString &path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    return faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

QString replacedFile(const QString &path)
{
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // A link to no file yet: the save creates its target.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString whyNotReplaceable(const QString &path)
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const QFileInfo target(replacedFile(fullPath));
    int error = 0;
    if (target.isDir())
        error = EISDIR;
    // The new file is made beside the old one and renamed over it.
    if (!error)
        error = accessError(target.absolutePath(), W_OK | X_OK);
    // A file that may not be written is not replaced, though its folder would allow it.
    if (!error && target.exists())
        error = accessError(target.absoluteFilePath(), W_OK);
    if (!error)
        return {};
    return QCoreApplication::translate("SavedFile", "Cannot save file \"%1\". %2")
        .arg(fullPath, QString::fromLocal8Bit(std::strerror(error)));
}
