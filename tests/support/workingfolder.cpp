// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workingfolder.h"

#include "writefile.h"

#include <QDir>
#include <QFileInfo>

// Lays out files in a temporary directory that lives as long as the object. The dictionary and
// icon writers supply the fixed names, and all writing passes through writeFile, which resolves
// the name against the directory and makes the parent folder first.
const QString WorkingFolder::dictionaryName = QStringLiteral("Res/dic.dct");
const QString WorkingFolder::iconName = QStringLiteral("Glosso.ico");

WorkingFolder::WorkingFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary folder: %s", qPrintable(m_dir.errorString()));
}

// Delegating first makes sure that the directory exists before anything is written.
WorkingFolder::WorkingFolder(const QStringList &dictionary, const std::optional<QByteArray> &icon)
    : WorkingFolder()
{
    writeDictionary(dictionary);
    if (icon)
        writeIcon(*icon);
}

WorkingFolder::WorkingFolder(const QByteArray &dictionary, const std::optional<QByteArray> &icon)
    : WorkingFolder()
{
    writeDictionary(dictionary);
    if (icon)
        writeIcon(*icon);
}

QString WorkingFolder::path() const
{
    return m_dir.path();
}

QString WorkingFolder::filePath(const QString &name) const
{
    // A relative name is placed under the directory; an absolute path comes back unchanged.
    return QDir(m_dir.path()).absoluteFilePath(name);
}

QString WorkingFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = filePath(name);
    // For "Res/dic.dct" this makes Res. The path is already absolute, so makeFolder keeps it, and
    // a folder that exists counts as success.
    makeFolder(QFileInfo(path).path());
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::writeFile(path, bytes);
}

QString WorkingFolder::writeLines(const QString &name, const QStringList &lines) const
{
    return writeFile(name, lines.join(QLatin1Char('\n')).toUtf8());
}

QString WorkingFolder::makeFolder(const QString &name) const
{
    const QString path = filePath(name);
    if (!QDir().mkpath(path))
        qFatal("cannot make the folder %s", qPrintable(path));
    return path;
}

QString WorkingFolder::writeDictionary(const QByteArray &bytes) const
{
    return writeFile(dictionaryName, bytes);
}

QString WorkingFolder::writeDictionary(const QStringList &lines) const
{
    return writeLines(dictionaryName, lines);
}

QString WorkingFolder::writeIcon(const QByteArray &bytes) const
{
    return writeFile(iconName, bytes);
}

StartupRequest WorkingFolder::startup() const
{
    return startupIn(m_dir.path());
}

// Sets the folder alone and leaves the rest of the request at its defaults.
StartupRequest startupIn(const QString &folder)
{
    StartupRequest request;
    request.workingFolder = folder;
    return request;
}
