// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/answerrules.h"

#include <QString>
#include <QStringView>
#include <optional>

// A wrong answer that a rule now off would have forgiven: those rules, and what differed in
// words ("Only capitals differ", "A space at the end"). The check itself stays as the rules
// on make it; this only explains.
struct NearMiss
{
    AnswerRules rulesOff; // the fewest rules, all off now, that would have made it right
    QString difference;
};

// Nothing when the typed text is right under the rules on, or far off even with every rule on.
std::optional<NearMiss> nearMiss(QStringView typed, QStringView expected,
                                 const AnswerRules &rulesOn);

// The rules as the learner would switch them on: "ignore capitals and accents".
QString rulesToSwitchOn(const AnswerRules &rules);
