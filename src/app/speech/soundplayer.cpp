// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech/soundplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Where the module may be: installed beside the program's libraries, or in the build tree.
QStringList moduleFolders()
{
    QStringList folders;
#ifdef GLOSSO_SOUND_MODULE_DIRS
    folders = QString::fromUtf8(GLOSSO_SOUND_MODULE_DIRS).split(u':', Qt::SkipEmptyParts);
#endif
    return folders;
}

} // namespace

SoundPlayer::~SoundPlayer()
{
    using Stop = void (*)();
    if (m_module.isLoaded()) {
        if (const auto stop = reinterpret_cast<Stop>(m_module.resolve("glossoStopSounds")))
            stop();
    }
}

bool SoundPlayer::load()
{
    if (m_tried)
        return m_play != nullptr;
    m_tried = true;
    for (const QString &folder : moduleFolders()) {
        m_module.setFileName(QDir(folder).filePath(QStringLiteral("glosso_sound")));
        if (m_module.load())
            break;
    }
    if (m_module.isLoaded())
        m_play = reinterpret_cast<Play>(m_module.resolve("glossoPlaySound"));
    if (!m_play) {
        m_problem = tr("This dictionary's sounds are not played: the sound player (Qt "
                       "Multimedia, package libqt6multimedia6) is missing.");
    }
    return m_play != nullptr;
}

bool SoundPlayer::play(const QString &path)
{
    // A missing file would only fail later, inside the player, where nobody hears of it.
    if (!load() || path.isEmpty() || !QFileInfo(path).isReadable())
        return false;
    return m_play(reinterpret_cast<const char16_t *>(path.utf16()), path.size());
}
