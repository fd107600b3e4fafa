// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player, a module of its own so that Qt Multimedia and what it pulls in (FFmpeg,
// GStreamer, PulseAudio) are loaded only when a dictionary has sounds to play.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QUrl>
#include <memory>

namespace {

struct Player
{
    QAudioOutput output;
    QMediaPlayer player;
    Player() { player.setAudioOutput(&output); }
};

std::unique_ptr<Player> &player()
{
    static std::unique_ptr<Player> instance;
    return instance;
}

} // namespace

// Plays the file from its start, stopping what played before; false when it cannot be opened.
extern "C" Q_DECL_EXPORT bool glossoPlaySound(const char16_t *path, qsizetype length)
{
    if (!player())
        player() = std::make_unique<Player>();
    QMediaPlayer &media = player()->player;
    media.stop();
    media.setSource(QUrl::fromLocalFile(QString(reinterpret_cast<const QChar *>(path), length)));
    if (media.error() != QMediaPlayer::NoError)
        return false;
    media.play();
    return true;
}

// Called before the module is unloaded, while the application still runs.
extern "C" Q_DECL_EXPORT void glossoStopSounds()
{
    player().reset();
}
