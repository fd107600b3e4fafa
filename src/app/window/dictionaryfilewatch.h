// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when the dictionary's file may have been written by another program: written over, or
// replaced by a file renamed onto it, as many programs and sync tools save. Whether it really
// changed is for the receiver to ask (the program's own saves are heard too).
class DictionaryFileWatch : public QObject
{
    Q_OBJECT

public:
    explicit DictionaryFileWatch(QObject *parent = nullptr);

    // Watches the file at path from now on; empty: none.
    void watch(const QString &path);

signals:
    // A while after the last of a burst of events, so that a save in several steps is one.
    void changed();

private:
    void noticed();

    QFileSystemWatcher m_watcher;
    QString m_path;
    QString m_folder;
    QTimer m_settle;
};
