// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes a dictionary's bytes to text and names the encoding it chose (when asked):
// - a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE and is dropped;
// - otherwise valid UTF-8 is UTF-8;
// - otherwise the single-byte code page is detected, falling back to Windows-1252.
// A NUL character ends the text (for UTF-16 after decoding, so its zero bytes are no end).
QString decodeDictionaryBytes(QByteArrayView bytes, QString *encoding = nullptr);
