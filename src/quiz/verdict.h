// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/answerrules.h"
#include "quiz/teststate.h"

#include <QString>
#include <QStringView>

// Whether an answer was right, and what forgave it if rules did.
struct Verdict
{
    bool right = false;
    // When rules forgave it: which, and the translation they made it.
    AnswerRules forgiven;
    QString forgivenAnswer;
};

// Judges the given text against the current pair's answer and those of every other pair asking
// the same question, as asked (the words in its blanks, where it has some) (a word with several
// translations takes each of them). An answer right as typed is right without any rule, whichever
// translation it matches; only then do the rules come in.
Verdict judgeAnswer(const TestState &state, QStringView given, const AnswerRules &rules);
