// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextToSpeechPlugin>

// Serves RecordingEngine, ahead of any engine installed on the system, and keeps what its
// engines record. They run in the speaker's thread and the test reads in its own, so the
// record is guarded; the test reaches it through this plugin's instance.
class RecordingPlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recordingplugin.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &parameters, QObject *parent,
                                                  QString *errorString) const override;

    // What the engines were asked to do, oldest first.
    Q_INVOKABLE QStringList entries() const;
    // How many engines have been created.
    Q_INVOKABLE int enginesCreated() const;
    // Forgets the entries and the engines.
    Q_INVOKABLE void clear();

    // Adds entry, from any thread.
    static void record(const QString &entry);
};
