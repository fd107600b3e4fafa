// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/dictionaryfilewatch.h"

#include <QFileInfo>

namespace {

// Long enough for a program's save of several writes and a rename to end, short enough to
// seem at once.
constexpr int settleMilliseconds = 250;

} // namespace

DictionaryFileWatch::DictionaryFileWatch(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &DictionaryFileWatch::changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DictionaryFileWatch::noticed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DictionaryFileWatch::noticed);
}

void DictionaryFileWatch::watch(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_settle.stop();
    m_path = absolute;
    if (m_path.isEmpty())
        return;
    // The folder too: a file renamed over the dictionary's is another file, which the watch
    // of the old one no longer sees.
    m_folder = QFileInfo(m_path).absolutePath();
    m_watcher.addPath(m_folder);
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void DictionaryFileWatch::noticed()
{
    if (m_path.isEmpty())
        return;
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_settle.start();
}
