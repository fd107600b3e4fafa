// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <sys/fsuid.h>
#include <unistd.h>

// For as long as it lives, the calling thread meets file permissions as an ordinary user does,
// also when the tests run as root (as CI does): its file-system ids become those of nobody,
// and the kernel then drops root's right to override permissions for this thread alone.
class UnprivilegedFileAccess
{
public:
    static constexpr uid_t nobody = 65534;

    UnprivilegedFileAccess()
    {
        if (::geteuid() != 0)
            return; // permissions already bind
        m_savedGroup = gid_t(::setfsgid(nobody));
        m_savedUser = uid_t(::setfsuid(nobody));
        m_changed = true;
    }
    ~UnprivilegedFileAccess()
    {
        if (!m_changed)
            return;
        ::setfsuid(m_savedUser);
        ::setfsgid(m_savedGroup);
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess &) = delete;
    UnprivilegedFileAccess &operator=(const UnprivilegedFileAccess &) = delete;

    // False only when the process is root and could not give up its file rights; an invalid
    // id leaves the file-system id as it is and returns it.
    bool binds() const { return ::geteuid() != 0 || uid_t(::setfsuid(uid_t(-1))) == nobody; }

    // Lets others into the folder (it is made for its owner only), so that what they meet
    // inside is the permission of the file itself.
    static bool openFolder(const QString &path)
    {
        return QFile::setPermissions(path,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther);
    }

private:
    bool m_changed = false;
    uid_t m_savedUser = 0;
    gid_t m_savedGroup = 0;
};
