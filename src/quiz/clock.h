// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <functional>

// The time answers are graded at, in seconds since 1970 UTC; tests set their own.
using Clock = std::function<qint64()>;

inline qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}
