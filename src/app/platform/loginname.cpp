// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/loginname.h"

#include <QCoreApplication>
#include <pwd.h>
#include <unistd.h>

namespace {
// The name had to fit a buffer of 255 bytes with its terminating NUL.
constexpr qsizetype maxNameLength = 254;
} // namespace

QString unknownLoginName()
{
    return QCoreApplication::translate("LoginName", "Unknown");
}

QString currentLoginName()
{
    const QString unknown = unknownLoginName();
    const passwd *entry = ::getpwuid(::geteuid());
    if (!entry || !entry->pw_name || entry->pw_name[0] == '\0')
        return unknown;
    const QByteArray name(entry->pw_name);
    if (name.size() > maxNameLength)
        return unknown;
    return QString::fromLocal8Bit(name);
}
