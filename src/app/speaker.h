// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <optional>

class QTextToSpeech;

// Speaks words through Qt's default speech engine. The engine is created when first needed,
// never with the window: starting one may take a while and most runs never speak.
class Speaker : public QObject
{
    Q_OBJECT

public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    // Whether any engine is installed, from Qt's list of plugins: no engine is created, but
    // the plugins are looked up once, which start-up has no time for.
    bool engineInstalled() const;
    // Whether the lookup has found no engine; false before it.
    bool engineKnownMissing() const { return m_engineInstalled == false; }
    // Whether the engine has been created, so that its voices are known.
    bool engineStarted() const { return m_engine != nullptr; }
    // The languages the engine has a voice for; creates the engine.
    QList<QLocale::Language> languages();
    // Why words in language cannot be spoken, or empty when they can or when that is known
    // only once the engine runs.
    QString unavailableReason(QLocale::Language language) const;
    // The same from what is known so far, without looking up the plugins.
    QString knownUnavailableReason(QLocale::Language language) const;
    // Stops what is still being spoken and speaks text in language; never waits for the
    // engine to finish. Creates the engine.
    void say(const QString &text, QLocale::Language language);

signals:
    // The engine was created: its voices are now known.
    void started();
    // Speaking failed; message says why.
    void failed(const QString &message);

private:
    QTextToSpeech *engine();
    QList<QLocale> localesOf(QLocale::Language language) const;

    QTextToSpeech *m_engine = nullptr; // a child, once created
    mutable std::optional<bool> m_engineInstalled;
};
