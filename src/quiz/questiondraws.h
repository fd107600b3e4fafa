// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"
#include "quiz/testpairs.h"
#include "quiz/unansweredpairs.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <QStringView>

// The draws of the two tests. Each first tries plain random picks, which almost always succeed
// at once; only when they keep missing does it list what qualifies and pick from that, so every
// draw is uniform over what qualifies and always ends.

// The write test's next question: an open pair whose question differs from the one on display;
// when every open pair asks that question, any open pair.
qsizetype drawOtherQuestion(QRandomGenerator &generator, const TestPairs &pairs,
                            UnansweredPairs &unanswered, QStringView shown);

// Up to `wanted` different answers of the pairs, as asked, none equal to the question on display
// or to one of the excluded texts (the right answers); each pick is uniform over the pairs whose
// answer qualifies. Fewer only when the pairs give no more such answers.
QStringList drawOtherAnswers(QRandomGenerator &generator, const PairList &pairs,
                             QStringView question, const QStringList &excluded, qsizetype wanted);
