// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextToSpeechEngine>
#include <QVoice>

// An engine that speaks nothing: it records each request with RecordingPlugin as
// "<locale>:<text>", and a stop of a request not yet ended as "stop". Like a real engine it
// reports Speaking a moment after a request, and stays speaking until stopped, as without a
// sound device. Its voices are the locales in the application's property "voiceLocales" when
// set, else English, German, French, Spanish and Russian; "fail" among them makes it fail at
// once, as without a speech server, and "wait" makes it take a second to start. Text "fail" makes
// it report an error, and text "slow" keeps it from ever reporting Speaking, as a busy speech
// server may.
class RecordingEngine : public QTextToSpeechEngine
{
    Q_OBJECT

public:
    explicit RecordingEngine(QObject *parent = nullptr);

    QList<QLocale> availableLocales() const override;
    QList<QVoice> availableVoices() const override;
    void say(const QString &text) override;
    void stop(QTextToSpeech::BoundaryHint boundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint boundaryHint) override;
    void resume() override;
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override;
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return m_voice; }
    bool setVoice(const QVoice &voice) override;
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_error; }
    QString errorString() const override { return m_errorString; }

private:
    void setState(QTextToSpeech::State state);

    QList<QLocale> m_locales;
    QLocale m_locale;
    QVoice m_voice;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    bool m_requested = false; // a request was made and not stopped since
    QTextToSpeech::ErrorReason m_error = QTextToSpeech::ErrorReason::NoError;
    QString m_errorString;
};
