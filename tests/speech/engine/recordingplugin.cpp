// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingplugin.h"

#include "recordingengine.h"

// Each call makes a new engine, which the parent owns if there is one; the parameters go unused.
QTextToSpeechEngine *RecordingPlugin::createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                               QString *) const
{
    return new RecordingEngine(parent);
}
