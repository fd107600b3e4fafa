// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>

// The bytes of a valid icon file: one 16 by 16 image all in the colour.
QByteArray iconBytes(const QColor &colour);
