// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingplugin.h"

#include "recordingengine.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Keeps one record for the whole process, which the engines add to and the plugin's methods read
// and clear. Each access holds the mutex, as the engines may run in another thread than the
// reader.
struct Record
{
    QMutex mutex;
    QStringList entries;
    int engines = 0;
};

Q_GLOBAL_STATIC(Record, theRecord)

} // namespace

QTextToSpeechEngine *RecordingPlugin::createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                               QString *) const
{
    {
        // The lock ends with this block, before the engine is made: its constructor may sleep for
        // a second, and readers of the record would wait for it.
        const QMutexLocker locker(&theRecord->mutex);
        ++theRecord->engines;
    }
    return new RecordingEngine(parent);
}

QStringList RecordingPlugin::entries() const
{
    const QMutexLocker locker(&theRecord->mutex);
    return theRecord->entries;
}

int RecordingPlugin::enginesCreated() const
{
    const QMutexLocker locker(&theRecord->mutex);
    return theRecord->engines;
}

void RecordingPlugin::clear()
{
    const QMutexLocker locker(&theRecord->mutex);
    theRecord->entries.clear();
    theRecord->engines = 0;
}

void RecordingPlugin::record(const QString &entry)
{
    const QMutexLocker locker(&theRecord->mutex);
    theRecord->entries.append(entry);
}
