// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What one directory entry looks like on disk: enough to tell whether anything wrote to it.
struct FileState
{
    QString kind; // "file", "folder", "fifo", "device", "socket" or "link to <target>"
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time in nanoseconds
    QByteArray sha256; // of regular files only: reading anything else could block

    friend bool operator==(const FileState &, const FileState &) = default;
};

// Every entry under a folder and the folder itself, by path relative to it. Links are
// recorded, never followed.
using TreeSnapshot = QMap<QString, FileState>;

TreeSnapshot SnapshotTree(const QString &root);

// Empty when both are alike, else one line per entry that appeared, vanished or changed.
QString DescribeChanges(const TreeSnapshot &before, const TreeSnapshot &after);
