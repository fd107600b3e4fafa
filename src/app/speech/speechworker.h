// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>

class QTextToSpeech;

// Runs the speech engine in the speaker's thread: creating one may start a daemon and list
// the voices of all its modules, and a daemon that does not answer would hang the window.
class SpeechWorker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechWorker() override;

    // Creates Qt's default engine, once, and reports its voices.
    void start();
    // Stops what is still being spoken and speaks text in locale.
    void say(const QString &text, const QLocale &locale);

signals:
    // The engine named engine was created with voices for locales; error says why it does
    // not work, or is empty.
    void started(const QString &engine, const QList<QLocale> &locales, const QString &error);
    // Speaking failed; reason is the engine's.
    void failed(const QString &reason);

private:
    QTextToSpeech *m_engine = nullptr; // a child, created in the worker's thread
};
