// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filestamp.h"

#include "files/readablefile.h"

#include <QFile>
#include <QHashFunctions>
#include <sys/stat.h>

namespace {

// Leaves hash at 0, since the system knows nothing of the bytes; callers that have them fill it
// in.
FileStamp fromStat(const struct stat &status)
{
    FileStamp stamp;
    stamp.size = status.st_size;
    // Widened before multiplying, so the nanoseconds are computed in 64 bits: 2 s and 5 ns become
    // 2000000005.
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    return stamp;
}

} // namespace

size_t FileStamp::hashOf(QByteArrayView bytes)
{
    // The same seed in every run: stamps are only ever compared within one.
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

FileStamp FileStamp::ofDescriptor(int descriptor, QByteArrayView bytes)
{
    struct stat status
    {
    };
    // A failed query gives the null stamp, with size -1, for which changedBytes reports nothing.
    if (fstat(descriptor, &status) != 0)
        return {};
    FileStamp stamp = fromStat(status);
    stamp.hash = hashOf(bytes);
    return stamp;
}

std::optional<FileStamp> FileStamp::statOf(const QString &path)
{
    struct stat status
    {
    };
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return fromStat(status);
}

std::optional<QByteArray> FileStamp::changedBytes(const QString &path) const
{
    if (isNull())
        return std::nullopt;
    // The cheap query comes first: the file is read only when its size, time or identity differs.
    const std::optional<FileStamp> now = statOf(path);
    if (!now || sameAsStat(*now))
        return std::nullopt;
    QFile file(path);
    QString error;
    if (!openForReading(file, error)) // never a FIFO put in its place
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // Equal sizes are required before the hash is worked out. A merely touched file ends here as
    // unchanged, but the stamp keeps its old time, so the next call reads the file again.
    if (file.error() != QFileDevice::NoError || (bytes.size() == size && hashOf(bytes) == hash))
        return std::nullopt;
    return bytes;
}

FileStamp FileStamp::ofWritten(const QString &path, QByteArrayView bytes)
{
    std::optional<FileStamp> stamp = statOf(path);
    if (!stamp)
        return {};
    stamp->hash = hashOf(bytes);
    return *stamp;
}
