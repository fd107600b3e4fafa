// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingengine.h"

#include <QCoreApplication>

// A speech engine that makes no sound and instead writes what it is asked to do into the
// application's spokenTexts property, where code outside the engine can read it. The voiceLocales
// property, read once at construction, sets the locales offered, and the first becomes the current
// one. Speech doesn't finish by itself: after say() the state stays at Speaking until stop()
// brings it back to Ready.
RecordingEngine::RecordingEngine(QObject *parent)
    : QTextToSpeechEngine(parent)
{
    const QVariant set = qApp->property("voiceLocales");
    // An unset property gives the five defaults, while one set to an empty list gives no locales
    // and so no voices.
    const QStringList names = set.isValid()
        ? set.toStringList()
        : QStringList { QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR"),
                        QStringLiteral("es_ES"), QStringLiteral("ru_RU") };
    for (const QString &name : names)
        m_locales.append(QLocale(name));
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
    // This text reports a playback error and returns before record(), so it leaves no entry.
    if (text == QLatin1String("fail")) {
        m_error = QTextToSpeech::ErrorReason::Playback;
        m_errorString = QStringLiteral("no sound device");
        setState(QTextToSpeech::Error);
        emit errorOccurred(m_error, m_errorString);
        return;
    }
    // With en_US current, "hello" is recorded as "en_US:hello".
    record(m_locale.name() + QLatin1Char(':') + text);
    // Stays speaking until stopped, like an engine without a sound device.
    setState(QTextToSpeech::Speaking);
}

void RecordingEngine::stop(QTextToSpeech::BoundaryHint)
{
    if (m_state != QTextToSpeech::Speaking)
        return;
    record(QStringLiteral("stop"));
    setState(QTextToSpeech::Ready);
}

void RecordingEngine::pause(QTextToSpeech::BoundaryHint) { }

void RecordingEngine::resume() { }

bool RecordingEngine::setLocale(const QLocale &locale)
{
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

void RecordingEngine::record(const QString &entry)
{
    // property() hands out a copy, so the list is read, extended and written back whole.
    qApp->setProperty("spokenTexts", qApp->property("spokenTexts").toStringList() << entry);
}

void RecordingEngine::setState(QTextToSpeech::State state)
{
    // A second say() while speaking adds an entry but emits no further stateChanged.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
