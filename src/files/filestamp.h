// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// What a file was when the program read or wrote it: enough to tell, later, whether another
// program has written it since. Size, modification time and the file's identity are asked of
// the system; a hash of the bytes tells a file rewritten with the same bytes (a touch, a sync
// tool's copy) from one that really changed.
struct FileStamp
{
    qint64 size = -1; // -1: no file is known
    qint64 modified = 0; // nanoseconds since 1970
    quint64 device = 0;
    quint64 inode = 0;
    size_t hash = 0; // of the bytes

    bool isNull() const { return size < 0; }
    // Of the open file descriptor's file, whose bytes are given.
    static FileStamp ofDescriptor(int descriptor, QByteArrayView bytes);
    // Of the file at path now, without its hash; nothing when it cannot be asked.
    static std::optional<FileStamp> statOf(const QString &path);
    // Of the file at path, just written with bytes.
    static FileStamp ofWritten(const QString &path, QByteArrayView bytes);
    static size_t hashOf(QByteArrayView bytes);
    // The bytes of the file at path when another program has written them since this stamp
    // was taken; nothing when they are the same, or the file is gone or cannot be read (the
    // save then meets the reason itself).
    std::optional<QByteArray> changedBytes(const QString &path) const;

    // Whether the system reports the same file, unchanged: no read is needed to know.
    bool sameAsStat(const FileStamp &now) const
    {
        return size == now.size && modified == now.modified && device == now.device
            && inode == now.inode;
    }
};
