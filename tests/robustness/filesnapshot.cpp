// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesnapshot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <sys/stat.h>

namespace {

// Lends the owner read permission for as long as it lives; a mode change leaves the
// modification time alone.
class OwnerReadAccess
{
public:
    // Lends only when the owner's read bit is missing and chmod succeeds. Mode 0200, for example,
    // becomes 0600 for the time being.
    OwnerReadAccess(const QByteArray &path, mode_t mode)
        : m_path(path)
        , m_mode(mode)
        , m_lent((mode & S_IRUSR) == 0 && ::chmod(path.constData(), mode | S_IRUSR) == 0)
    { }
    // Puts the old mode back only if it was changed. The file's change time does move, but
    // FileState does not record it.
    ~OwnerReadAccess()
    {
        if (m_lent)
            ::chmod(m_path.constData(), m_mode);
    }
    // A copy would restore the mode as soon as it was destroyed, while the original still counts
    // on being able to read.
    OwnerReadAccess(const OwnerReadAccess &) = delete;
    OwnerReadAccess &operator=(const OwnerReadAccess &) = delete;

private:
    QByteArray m_path;
    mode_t m_mode;
    bool m_lent;
};

// Returns the digest in hex, or the reason the file could not be opened. That text stands in the
// digest's place, so a file that is unreadable for the same reason both times compares as equal.
QByteArray sha256Of(const QString &path, mode_t mode)
{
    // Declared before the file, so permission is lent before the open and taken back only after
    // the file has been closed.
    const OwnerReadAccess access(QFile::encodeName(path), mode);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("unreadable: ") + file.errorString().toUtf8();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// The mode must come from lstat, or a link would be reported as whatever it points to. The target
// is part of the kind, so a link pointed elsewhere counts as changed.
QString kindOf(const QString &path, mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("file");
    if (S_ISDIR(mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("device");
    if (S_ISLNK(mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    return QStringLiteral("socket");
}

FileState stateOf(const QString &path)
{
    struct stat info = {};
    // An entry may disappear between being listed and being examined. It is then recorded as
    // "gone" and the snapshot continues.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return { QStringLiteral("gone"), 0, 0, {} };
    FileState state;
    state.kind = kindOf(path, info.st_mode);
    state.size = info.st_size;
    // Whole seconds are scaled and the rest added, so 1.5 s is kept as 1500000000 and two writes
    // within one second can be told apart.
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    if (S_ISREG(info.st_mode))
        state.sha256 = sha256Of(path, info.st_mode);
    return state;
}

QString describe(const FileState &state)
{
    return QStringLiteral("%1, %2 bytes, modified %3 ns, sha256 %4")
        .arg(state.kind)
        .arg(state.size)
        .arg(state.modifiedNs)
        .arg(QString::fromLatin1(state.sha256));
}

} // namespace

TreeSnapshot SnapshotTree(const QString &root)
{
    TreeSnapshot snapshot;
    const QDir dir(root);
    snapshot.insert(QStringLiteral("."), stateOf(root));
    // QDir::System is what makes Qt list FIFOs, sockets, devices and broken links. Without it such
    // entries would be missing from the snapshot and their changes would go unnoticed.
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        snapshot.insert(dir.relativeFilePath(path), stateOf(path));
    }
    return snapshot;
}

// The first pass finds what vanished or changed, the second what appeared. Within each pass the
// lines are in path order, because the snapshots are sorted maps.
QString DescribeChanges(const TreeSnapshot &before, const TreeSnapshot &after)
{
    QStringList changes;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changes.append(QStringLiteral("%1 vanished").arg(it.key()));
        else if (after.value(it.key()) != it.value())
            changes.append(
                QStringLiteral("%1 changed from %2 to %3")
                    .arg(it.key(), describe(it.value()), describe(after.value(it.key()))));
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changes.append(QStringLiteral("%1 appeared").arg(it.key()));
    }
    return changes.join(QLatin1Char('\n'));
}
