// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The login name of the process's owner, at most 254 characters; unknownLoginName() on any
// failure.
QString currentLoginName();

// What stands in for a login name that cannot be read: "Unknown".
QString unknownLoginName();
