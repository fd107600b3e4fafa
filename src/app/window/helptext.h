// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Help page's text, lines joined by '\n'; some lines keep a leading or trailing space.
QString helpText();
