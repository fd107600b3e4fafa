// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A caption for a button or menu entry that shows the text as written: every '&' is doubled
// so that none becomes a shortcut marker.
QString escapeMnemonic(const QString &text);
