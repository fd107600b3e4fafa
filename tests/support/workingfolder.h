// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/startup/startuprequest.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// What starts a window in the folder and nothing else.
StartupRequest startupIn(const QString &folder);

// A temporary folder laid out as the window expects its working folder: the default
// dictionary Res/dic.dct and the icon Glosso.ico. Everything in it goes with it.
class WorkingFolder
{
public:
    // An empty folder: no Res folder, no icon.
    WorkingFolder();
    // A folder whose default dictionary holds the lines or bytes, with an icon only if given.
    explicit WorkingFolder(const QStringList &dictionary,
                           const std::optional<QByteArray> &icon = std::nullopt);
    explicit WorkingFolder(const QByteArray &dictionary,
                           const std::optional<QByteArray> &icon = std::nullopt);

    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    QString path() const;
    QString filePath(const QString &name) const;

    // Each makes missing parent folders and returns the absolute path of what it made.
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    QString writeLines(const QString &name, const QStringList &lines) const;
    QString makeFolder(const QString &name) const;
    QString writeDictionary(const QByteArray &bytes) const;
    QString writeDictionary(const QStringList &lines) const;
    QString writeIcon(const QByteArray &bytes) const;

    // What starts a window in this folder, as main starts it in the current one.
    StartupRequest startup() const;

    static const QString dictionaryName; // "Res/dic.dct"
    static const QString iconName; // "Glosso.ico"

private:
    QTemporaryDir m_dir;
};
