// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"
#include "dictionary/progress.h"
#include "quiz/selection.h"
#include "quiz/studyplan.h"

#include <QBitArray>
#include <QList>
#include <QRandomGenerator>

// What a test is to ask of the dictionary's pairs.
struct SessionRequest
{
    qsizetype pairCount = 0;
    QBitArray inPractice; // the pairs of lessons in practice; empty: every pair
    StudyPlan plan;
    // The grades of the words asked for, as the test asks (inverted when answers are asked);
    // with the mixed direction, also those of the other way. Not kept: no due and no new words.
    Progress grades;
    Progress otherGrades;
    bool dueOnly = false; // the due button: only what is due at now
    qint64 now = 0;
};

// The questions a test asks. With one direction, question k asks pair k; with both, questions
// 0 to n - 1 ask the pairs as the test asks them and n to 2n - 1 the other way.
struct SessionChoice
{
    bool everyQuestion = false; // all of them, listed nowhere
    QList<qsizetype> questions; // else these, each once
    qsizetype pairCount = 0; // the words among them

    bool isEmpty() const { return !everyQuestion && questions.isEmpty(); }
};

// Chooses a session. Without a limit it takes every question of the pairs in practice (those
// due, for the due button). With one it takes the words due first, most overdue first; then
// words never practised, up to the plan's new words; then, unless only the due are asked, the
// rest at random; at most the session's size of them. Without kept grades only the size
// applies, the words drawn at random.
SessionChoice chooseSession(const SessionRequest &request, QRandomGenerator &generator);

// The request of a Begin over the selection's words of dictPairs, graded in progress: the
// lessons in practice less the entries deactivated, the plan, and the grades as asked.
SessionRequest sessionRequest(const Selection &selection, const PairList &dictPairs,
                              const Progress &progress, qint64 now);
