// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include <QTextToSpeech>

// Speaks text through a single QTextToSpeech that engine() creates on first demand and the other
// methods share. say() and languages() go through engine(), while localesOf() and the two reason
// methods only read what is already there, so asking why a language is unavailable creates no
// engine. Problems found here and errors from the engine both leave through failed().
Speaker::Speaker(QObject *parent)
    : QObject(parent)
{ }

Speaker::~Speaker()
{
    // Whatever is being spoken ends with the window.
    if (m_engine)
        m_engine->stop();
}

bool Speaker::engineInstalled() const
{
    // The answer is kept for this object's lifetime, so an engine installed later goes unnoticed.
    if (!m_engineInstalled)
        m_engineInstalled = !QTextToSpeech::availableEngines().isEmpty();
    return *m_engineInstalled;
}

QTextToSpeech *Speaker::engine()
{
    // Null when no engine is installed; callers must test for that.
    if (m_engine || !engineInstalled())
        return m_engine;
    // No engine named: Qt's default, so the system's choice serves.
    m_engine = new QTextToSpeech(this);
    connect(m_engine, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &reason) {
                emit failed(tr("Speaking failed: %1").arg(reason));
            });
    // m_engine is already set, so a slot calling languages() from here gets this engine, not a
    // second one.
    emit started();
    return m_engine;
}

QList<QLocale::Language> Speaker::languages()
{
    QList<QLocale::Language> result;
    if (!engine())
        return result;
    for (const QLocale &locale : m_engine->availableLocales()) {
        // Voices for en_US and en_GB yield one English entry.
        if (!result.contains(locale.language()))
            result.append(locale.language());
    }
    return result;
}

QList<QLocale> Speaker::localesOf(QLocale::Language language) const
{
    QList<QLocale> result;
    if (!m_engine)
        return result;
    for (const QLocale &locale : m_engine->availableLocales()) {
        if (locale.language() == language)
            result.append(locale);
    }
    return result;
}

QString Speaker::unavailableReason(QLocale::Language language) const
{
    engineInstalled();
    return knownUnavailableReason(language);
}

QString Speaker::knownUnavailableReason(QLocale::Language language) const
{
    // Before the lookup the optional is unset, which does not equal false, so nothing is reported
    // missing yet.
    if (m_engineInstalled == false) {
        return tr("No speech engine is installed. Install qt6-speech-speechd-plugin and "
                  "speech-dispatcher-espeak-ng to hear the words.");
    }
    if (language == QLocale::AnyLanguage)
        return tr("The language of these words is not known: choose it on the Options page.");
    // Without an engine localesOf() is empty for every language, which would prove nothing about
    // voices.
    if (m_engine && localesOf(language).isEmpty()) {
        return tr("No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.")
            .arg(QLocale::languageToString(language));
    }
    return {};
}

void Speaker::say(const QString &text, QLocale::Language language)
{
    if (!engine()) {
        emit failed(unavailableReason(language));
        return;
    }
    const QList<QLocale> locales = localesOf(language);
    if (locales.isEmpty()) {
        emit failed(unavailableReason(language));
        return;
    }
    // A new request stops the one still speaking.
    if (m_engine->state() == QTextToSpeech::Speaking)
        m_engine->stop();
    // The language's main country when the engine has it, else any of its countries.
    const QLocale preferred(language);
    // With de_AT and de_DE voices, German picks de_DE; with de_AT alone, that one.
    m_engine->setLocale(locales.contains(preferred) ? preferred : locales.first());
    m_engine->say(text);
}
