// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

// Plays a dictionary's sound files. The player is a module loaded at the first sound, never
// before: a dictionary without sounds, and start-up, never load Qt Multimedia.
class SoundPlayer
{
    Q_DECLARE_TR_FUNCTIONS(SoundPlayer)

public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;
    ~SoundPlayer();

    // Loads the player if it is not yet; false, with the reason in problem(), when it cannot be.
    bool load();
    // Plays the file; false when the player cannot be had or the file cannot be read.
    bool play(const QString &path);
    // Why sounds cannot be played, for the status bar; empty while they can.
    const QString &problem() const { return m_problem; }

private:
    using Play = bool (*)(const char16_t *, qsizetype);
    QLibrary m_module;
    Play m_play = nullptr;
    bool m_tried = false;
    QString m_problem;
};
