// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activewindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QTemporaryDir;

// The window's speech through an engine that records what it is given (QT_PLUGIN_PATH): what the
// speech tests share. Their init() calls start() and their cleanup() finish().
class SpeechFixture
{
protected:
    SpeechFixture();
    ~SpeechFixture();

    static const QByteArray pairs;

    // The test engine's plugin: the instance that Qt's speech loaded through QT_PLUGIN_PATH, as
    // a library is loaded once.
    static QObject *recorder();
    // What the test engines were asked to do, oldest first.
    static QStringList spoken();
    static int enginesCreated();

    void start();
    void finish();

    // The window on the pairs, loaded from a starter list's folder: English, then German.
    void openStarter(const QString &folder = QStringLiteral("en-de"),
                     const QByteArray &lines = pairs);
    void load(const QString &path);
    void speakRow(int row);
    QAction *speakAction() const;
    QString statusMessage() const;

    std::unique_ptr<ActiveWindow> m_window;
    // Each test's own, since a choice is remembered.
    std::unique_ptr<QTemporaryDir> m_config;
};
