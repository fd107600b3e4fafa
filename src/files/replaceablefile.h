// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file a safe save of path writes: through a chain of symbolic links, the last target, so
// that the links stay; else path itself. A full path.
QString replacedFile(const QString &path);

// Why a safe save could not replace the file at path, naming its full path with the system's
// reason; nothing when it could. Judged as the save meets it: on the file it writes (a link's
// last target) and that file's folder, with the rights the save has.
QString whyNotReplaceable(const QString &path);
