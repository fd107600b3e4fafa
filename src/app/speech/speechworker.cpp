// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech/speechworker.h"

#include <QTextToSpeech>

SpeechWorker::~SpeechWorker()
{
    // Whatever is being spoken ends with the window.
    if (m_engine)
        m_engine->stop();
}

void SpeechWorker::start()
{
    if (m_engine)
        return;
    // No engine named: Qt's default, so the system's choice serves.
    m_engine = new QTextToSpeech(this);
    connect(m_engine, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString &reason) { emit failed(reason); });
    // An engine that cannot reach its speech server says so at once.
    if (m_engine->state() == QTextToSpeech::Error)
        emit started(m_engine->engine(), {}, m_engine->errorString());
    else
        emit started(m_engine->engine(), m_engine->availableLocales(), QString());
}

void SpeechWorker::say(const QString &text, const QLocale &locale)
{
    if (!m_engine)
        return;
    // A new request stops the old one, even one the engine has not begun yet.
    m_engine->stop();
    m_engine->setLocale(locale);
    m_engine->say(text);
}
