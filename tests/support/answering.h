// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class StartedWindow;

// Answers the question a page shows (1: write, 2: multiple choice), right or wrong, as a user
// would: typed and Enter, or a click on a choice. answers gives each question its answer.
void answerShownQuestion(StartedWindow &window, int page, const QHash<QString, QString> &answers,
                         bool right);
