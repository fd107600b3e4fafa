// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech/speaker.h"

#include "app/speech/speechworker.h"

#include <QTextToSpeech>
#include <QThread>

namespace {

// How long closing waits for the engine to let go.
constexpr std::chrono::seconds shutdownWait { 2 };

} // namespace

Speaker::Speaker(QObject *parent)
    : QObject(parent)
{ }

Speaker::~Speaker()
{
    if (!m_thread)
        return;
    // The worker stops what is being spoken as it is deleted, when its thread finishes.
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(shutdownWait))) {
        // Still stuck in the engine, say a speech server that does not answer. Destroying a
        // running QThread aborts the program: leave the thread to the end of the process.
        (void)m_thread.release();
    }
}

bool Speaker::engineInstalled() const
{
    if (!m_engineInstalled)
        m_engineInstalled = !QTextToSpeech::availableEngines().isEmpty();
    return *m_engineInstalled;
}

void Speaker::start()
{
    if (m_thread || !engineInstalled())
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker;
    m_worker->moveToThread(m_thread.get());
    connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::started, this, &Speaker::setEngine);
    connect(m_worker, &SpeechWorker::failed, this,
            [this](const QString &reason) { emit failed(tr("Speaking failed: %1").arg(reason)); });
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start);
}

void Speaker::setEngine(const QString &engine, const QList<QLocale> &locales, const QString &error)
{
    m_started = true;
    m_engineName = engine;
    m_locales = locales;
    m_engineError = error;
    emit started();
    const QList<Request> waiting = std::exchange(m_waiting, {});
    if (!error.isEmpty()) {
        emit failed(engineProblem());
        return;
    }
    for (const Request &request : waiting)
        say(request.text, request.language);
}

QList<QLocale::Language> Speaker::languages() const
{
    QList<QLocale::Language> result;
    for (const QLocale &locale : m_locales) {
        if (!result.contains(locale.language()))
            result.append(locale.language());
    }
    return result;
}

QList<QLocale> Speaker::localesOf(QLocale::Language language) const
{
    QList<QLocale> result;
    for (const QLocale &locale : m_locales) {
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

QString Speaker::engineProblem() const
{
    if (m_engineInstalled == false) {
        return tr("No speech engine is installed. Install qt6-speech-speechd-plugin and "
                  "speech-dispatcher-espeak-ng to hear the words.");
    }
    if (!m_engineError.isEmpty())
        return tr("The speech engine failed to start: %1").arg(m_engineError);
    return {};
}

QString Speaker::knownUnavailableReason(QLocale::Language language) const
{
    if (const QString problem = engineProblem(); !problem.isEmpty())
        return problem;
    if (language == QLocale::AnyLanguage)
        return tr("The language of these words is not known: choose it on the Options page.");
    if (m_started && localesOf(language).isEmpty()) {
        const QString name = QLocale::languageToString(language);
        // Other engines have few voices; speech-dispatcher's modules have most languages.
        if (m_engineName != QLatin1String("speechd")) {
            return tr("No voice for %1 is installed. Install qt6-speech-speechd-plugin and "
                      "speech-dispatcher-espeak-ng for one.")
                .arg(name);
        }
        return tr("No voice for %1 is installed. Install speech-dispatcher-espeak-ng for one.")
            .arg(name);
    }
    return {};
}

void Speaker::say(const QString &text, QLocale::Language language)
{
    if (const QString reason = unavailableReason(language); !reason.isEmpty()) {
        emit failed(reason);
        return;
    }
    if (!m_started) {
        // Spoken once the engine has come, each stopping the one before as usual.
        m_waiting.append(Request { text, language });
        start();
        return;
    }
    const QList<QLocale> locales = localesOf(language);
    // The language's main country when the engine has it, else any of its countries.
    const QLocale preferred(language);
    const QLocale locale = locales.contains(preferred) ? preferred : locales.first();
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, text, locale] { worker->say(text, locale); });
}
