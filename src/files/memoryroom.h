// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>

// What the system says about the memory this process may still take, in bytes; -1 where
// nothing is known or nothing limits.
struct MemoryFacts
{
    qint64 addressSpaceLimit = -1; // RLIMIT_AS
    qint64 addressSpaceUsed = -1; // VmSize
    qint64 groupLimit = -1; // the cgroup's memory.max (or memory.limit_in_bytes)
    qint64 groupUsed = -1; // its memory.current (or memory.usage_in_bytes)
    qint64 available = -1; // MemAvailable

    // Reads them for this process.
    static MemoryFacts ofThisProcess();
};

// The limit and use of this process's memory cgroup as /proc/self/cgroup and the cgroup files
// under root (empty: the system's own) give them; -1 for each that is not known.
std::pair<qint64, qint64> groupLimitAndUse(const QString &root = QString());

// The most the process can still allocate: the least of the room under each limit that is
// known; -1 when none is.
qint64 memoryRoom(const MemoryFacts &facts);

// A size in mebibytes, rounded up, as an error text gives it.
QString mebibyteText(qint64 bytes);
