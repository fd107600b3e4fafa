// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <memory>
#include <optional>

class QThread;
class SpeechWorker;

// Speaks words through Qt's default speech engine. The engine is created when first needed,
// never with the window, and runs in a thread of its own: starting one may take a while, a
// speech server that does not answer must not hang the window, and most runs never speak.
class Speaker : public QObject
{
    Q_OBJECT

public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    // Whether any engine is installed, from Qt's list of plugins: no engine is created, but
    // the plugins are looked up once, which start-up has no time for.
    bool engineInstalled() const;
    // Why no engine can speak (none installed, or it failed to start), or empty when that is
    // not known so far.
    QString engineProblem() const;
    // Asks for the engine in the background, once; started() tells when it has come.
    void start();
    // The languages the engine has a voice for; empty until it has started.
    QList<QLocale::Language> languages() const;
    // Why words in language cannot be spoken, or empty when they can or when that is known
    // only once the engine runs.
    QString unavailableReason(QLocale::Language language) const;
    // The same from what is known so far, without looking up the plugins.
    QString knownUnavailableReason(QLocale::Language language) const;
    // Stops what is still being spoken and speaks text in language; never waits for the
    // engine. Requests made before the engine has come wait for it, in order.
    void say(const QString &text, QLocale::Language language);

signals:
    // The engine was created: its voices are now known.
    void started();
    // Speaking failed; message says why.
    void failed(const QString &message);

private:
    struct Request
    {
        QString text;
        QLocale::Language language;
    };

    void setEngine(const QString &engine, const QList<QLocale> &locales, const QString &error);
    QList<QLocale> localesOf(QLocale::Language language) const;

    std::unique_ptr<QThread> m_thread; // runs the engine, once asked for
    SpeechWorker *m_worker = nullptr; // lives in m_thread, deleted as that finishes
    bool m_started = false;
    QString m_engineName;
    QString m_engineError; // why the engine does not work, or empty
    QList<QLocale> m_locales; // the engine's voices
    QList<Request> m_waiting; // asked for before the engine came
    mutable std::optional<bool> m_engineInstalled;
};
