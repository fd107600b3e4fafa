// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingengine.h"

#include "recordingplugin.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

// Turns requests for speech into lines of RecordingPlugin's record and makes no sound. The
// constructor either ends in the Error state without locales or takes the first locale, whose name
// say() puts before each text. say() opens a request and reports Speaking later from the event
// loop; stop() closes an open request and goes back to Ready. After construction the state changes
// through setState(), which signals real changes only.
RecordingEngine::RecordingEngine(QObject *parent)
    : QTextToSpeechEngine(parent)
{
    // Set by the test before the speaker asked for the engine.
    const QVariant set = qApp->property("voiceLocales");
    const QStringList names = set.isValid()
        ? set.toStringList()
        : QStringList { QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"),
                        QStringLiteral("es_ES"), QStringLiteral("ru_RU") };
    if (names.contains(QLatin1String("fail"))) {
        m_error = QTextToSpeech::ErrorReason::Initialization;
        m_errorString = QStringLiteral("no speech server");
        // Set directly, without a signal, as nobody can be connected to an engine still being
        // made. Its creator has to ask for the state.
        m_state = QTextToSpeech::Error;
        return;
    }
    // Like a speech server that has to be started first.
    if (names.contains(QLatin1String("wait")))
        QThread::sleep(1);
    // "wait" is no locale: { "en_US", "wait" } gives one locale.
    for (const QString &name : names) {
        if (name != QLatin1String("wait"))
            m_locales.append(QLocale(name));
    }
    if (!m_locales.isEmpty())
        setLocale(m_locales.constFirst());
}

QList<QLocale> RecordingEngine::availableLocales() const
{
    return m_locales;
}

QList<QVoice> RecordingEngine::availableVoices() const
{
    return m_locales.contains(m_locale) ? QList<QVoice> { m_voice } : QList<QVoice> {};
}

void RecordingEngine::say(const QString &text)
{
    if (text == QLatin1String("fail")) {
        m_error = QTextToSpeech::ErrorReason::Playback;
        m_errorString = QStringLiteral("no sound device");
        setState(QTextToSpeech::Error);
        emit errorOccurred(m_error, m_errorString);
        return;
    }
    RecordingPlugin::record(m_locale.name() + QLatin1Char(':') + text);
    // Set before the return for "slow", so that a stop is recorded even for a request that never
    // reported Speaking.
    m_requested = true;
    if (text == QLatin1String("slow"))
        return;
    // Runs when control is back in the event loop. A stop() before then clears m_requested, and
    // Speaking is not reported.
    QTimer::singleShot(0, this, [this] {
        if (m_requested)
            setState(QTextToSpeech::Speaking);
    });
}

void RecordingEngine::stop(QTextToSpeech::BoundaryHint)
{
    // Thus "stop" is recorded once for a request, and never without one.
    if (!m_requested)
        return;
    m_requested = false;
    RecordingPlugin::record(QStringLiteral("stop"));
    setState(QTextToSpeech::Ready);
}

void RecordingEngine::pause(QTextToSpeech::BoundaryHint) { }

void RecordingEngine::resume() { }

bool RecordingEngine::setLocale(const QLocale &locale)
{
    // A locale not offered leaves the locale and voice as they were.
    if (!m_locales.contains(locale))
        return false;
    m_locale = locale;
    m_voice = createVoice(locale.name(), locale, QVoice::Female, QVoice::Adult, QVariant());
    return true;
}

bool RecordingEngine::setVoice(const QVoice &voice)
{
    m_voice = voice;
    return true;
}

void RecordingEngine::setState(QTextToSpeech::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
