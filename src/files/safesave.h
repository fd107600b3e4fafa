// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Writes bytes to path so that the old file is either replaced whole or left byte for byte
// as it was: the bytes go to a temporary file in the same folder, which replaces the old one
// only once complete. The old file's permissions stay; through a symbolic link, the link stays
// and its target is replaced. Returns why it failed, naming the full path, or nothing.
QString saveFileSafely(const QString &path, QByteArrayView bytes);
