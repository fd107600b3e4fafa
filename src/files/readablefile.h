// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// Opens file (its name already set) for reading only. Anything but a regular file is refused
// before it is opened, as a FIFO would block the program. On failure returns false and sets
// error to a message naming the full path and the reason.
bool openForReading(QFile &file, QString &error);
