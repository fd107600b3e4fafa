// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The program's languages besides English: one for each file in translations/.
QStringList sourceLanguages();
