// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/framecolour.h"

#include <QString>

class StatisticsLines;
struct AnswerDifference;

// What a screen reader reads out about the test pages besides the visible captions. The window
// refreshes these texts each time it renders the quiz.

// Whether the last answer was right or wrong (the frame's colour) and the first lineCount
// statistics lines as one sentence, empty lines left out.
QString statisticsSummary(const StatisticsLines &lines, FrameColour frame, int lineCount);

// A question panel: the state of the test and the keys that begin a test and peek.
QString questionPanelDescription(const QString &summary, const QString &beginKey);

// How many missed words the repeat key asks again; empty when there are none.
QString repeatDescription(qsizetype words, const QString &repeatKey);

// A choice button: which of the four it is, the question it answers and its key.
QString choiceDescription(int slot, const QString &question);

// The answer entry of the write test, named after the question it answers.
QString entryName(const QString &question);

// What a wrong typed answer got wrong, letter by letter, e.g. "Wrong at letters 3 and 4: typed
// o, s, s; expected ö, ß.", led by what alone it differs in when that is case, accents or
// spaces; empty when nothing differs.
QString differenceDescription(const AnswerDifference &difference);

// Two sentences of a description, either of which may be empty.
QString joinedSentences(const QString &first, const QString &second);
