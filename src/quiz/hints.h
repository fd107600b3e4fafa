// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The write test's hints. Characters are counted as a reader sees them (grapheme clusters), so
// a letter with a combining accent or a character outside the BMP counts once.
QString lengthHint(QStringView answer);
QString firstLetterHint(QStringView answer);
