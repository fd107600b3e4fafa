// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/memoryroom.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <optional>
#include <sys/resource.h>
#include <utility>

namespace {

// A cgroup without a limit reports one near the largest number, or the word max.
constexpr qint64 noGroupLimit = qint64(1) << 60;

// A file that cannot be opened and an empty one look alike to callers: both give an empty array,
// which numberIn turns into -1.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// Gives -1 for text that is empty, not a whole number or too large for 64 bits.
qint64 numberIn(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

// The value of a "Name:   123 kB" line of a /proc file, in bytes.
qint64 kilobyteField(const QByteArray &text, QByteArrayView name)
{
    for (const QByteArray &line : text.split('\n')) {
        // The colon must follow at once, so a longer field name with the same beginning does not
        // match. The size test keeps at() within the line.
        if (line.startsWith(name) && line.size() > name.size() && line.at(name.size()) == ':') {
            const QByteArray value = line.mid(name.size() + 1).trimmed();
            // "VmSize:   2048 kB" is cut to "2048 kB", then to "2048", and returned as 2097152
            // bytes.
            const qint64 kilobytes = numberIn(value.left(value.indexOf(' ')));
            return kilobytes < 0 ? -1 : kilobytes * 1024;
        }
    }
    return -1;
}

qint64 addressSpaceLimitOfThisProcess()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    // rlim_t is unsigned; capping the value at 2^60 before the conversion keeps it from turning
    // negative, which would read as no limit.
    return qint64(qMin<rlim_t>(limit.rlim_cur, rlim_t(noGroupLimit)));
}

// A cgroup's limit and use from the files of one of its folders; nothing when absent.
std::optional<std::pair<qint64, qint64>> groupFiles(const QString &folder, const QString &limitFile,
                                                    const QString &useFile)
{
    // The limit file alone decides whether the group exists here. A limit of "max" still counts as
    // found, with -1 for the limit, and so ends the caller's search.
    const QByteArray limit = readSmallFile(folder + u'/' + limitFile).trimmed();
    if (limit.isEmpty())
        return std::nullopt;
    const qint64 bytes = limit == "max" ? -1 : numberIn(limit);
    return std::pair { bytes >= noGroupLimit ? -1 : bytes,
                       numberIn(readSmallFile(folder + u'/' + useFile)) };
}

} // namespace

MemoryFacts MemoryFacts::ofThisProcess()
{
    MemoryFacts facts;
    facts.addressSpaceLimit = addressSpaceLimitOfThisProcess();
    facts.addressSpaceUsed
        = kilobyteField(readSmallFile(QStringLiteral("/proc/self/status")), "VmSize");
    std::tie(facts.groupLimit, facts.groupUsed) = groupLimitAndUse();
    facts.available = kilobyteField(readSmallFile(QStringLiteral("/proc/meminfo")), "MemAvailable");
    return facts;
}

// Version 2's files, else those of version 1's memory controller. Inside a container the
// group's path may not show under the mount, whose root is then the group itself.
std::pair<qint64, qint64> groupLimitAndUse(const QString &root)
{
    const QString v2Limit = QStringLiteral("memory.max");
    const QString v2Use = QStringLiteral("memory.current");
    const QString v1Limit = QStringLiteral("memory.limit_in_bytes");
    const QString v1Use = QStringLiteral("memory.usage_in_bytes");
    const QByteArray lines = readSmallFile(root + QStringLiteral("/proc/self/cgroup"));
    for (const QByteArray &line : lines.split('\n')) {
        // hierarchy-id:controllers:path
        const QList<QByteArray> fields = line.split(':');
        // "0::/user.slice" splits into "0", an empty field and "/user.slice". The empty piece
        // after the last line end has one field and is skipped.
        if (fields.size() != 3)
            continue;
        const QString path = QString::fromUtf8(fields.at(2));
        QList<std::optional<std::pair<qint64, qint64>>> found;
        // An empty controller field marks the version 2 hierarchy.
        if (fields.at(1).isEmpty()) {
            for (const QString &mount : { root + QStringLiteral("/sys/fs/cgroup"),
                                          root + QStringLiteral("/sys/fs/cgroup/unified") }) {
                // The group's own folder goes before the mount's root, because the first one found
                // below wins.
                found << groupFiles(mount + path, v2Limit, v2Use)
                      << groupFiles(mount, v2Limit, v2Use);
            }
        } else if (fields.at(1).split(',').contains("memory")) {
            const QString mount = root + QStringLiteral("/sys/fs/cgroup/memory");
            found << groupFiles(mount + path, v1Limit, v1Use) << groupFiles(mount, v1Limit, v1Use);
        }
        // When none of the folders has a limit file, the search goes on with the next line of the
        // cgroup list.
        for (const auto &limitAndUse : std::as_const(found)) {
            if (limitAndUse)
                return *limitAndUse;
        }
    }
    return { -1, -1 };
}

qint64 memoryRoom(const MemoryFacts &facts)
{
    qint64 room = -1;
    const auto limitBy = [&room](qint64 limit, qint64 used) {
        if (limit < 0)
            return;
        // An unknown use of -1 counts as 0. Use beyond the limit leaves 0 rather than a negative
        // number, which would read as "no limit known".
        const qint64 left = qMax<qint64>(0, limit - qMax<qint64>(0, used));
        // The first known limit replaces the -1 and later ones can only lower it: rooms of 600, 50
        // and 300 give 50.
        room = room < 0 ? left : qMin(room, left);
    };
    limitBy(facts.addressSpaceLimit, facts.addressSpaceUsed);
    limitBy(facts.groupLimit, facts.groupUsed);
    limitBy(facts.available, 0);
    return room;
}

QString mebibyteText(qint64 bytes)
{
    // Adding one byte less than a mebibyte before dividing rounds up: 1 byte shows as 1 MiB and
    // 1048577 bytes as 2 MiB, while 0 and negative sizes show as 0 MiB.
    constexpr qint64 mebibyte = 1024 * 1024;
    return QCoreApplication::translate("DictionaryFile", "%1 MiB")
        .arg((qMax<qint64>(0, bytes) + mebibyte - 1) / mebibyte);
}
