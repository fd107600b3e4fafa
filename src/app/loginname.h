// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The login name of the process's owner, at most 254 characters; "Unknown" on any failure.
QString GetLoginName();
