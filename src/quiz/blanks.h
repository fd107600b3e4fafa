// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairlist.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// KWordQuiz's fill-in-the-blank: in an answer such as "der Rechtsanwalt liest [die Zeitung]"
// only the words in square brackets are asked; the rest is shown beside the question.
struct Blanks
{
    QString shown; // the answer with each bracketed part as "…"
    QStringList parts; // what is asked, in order
};

// The blanks of an answer; nothing when it has no square bracket, or one that is not closed,
// closed twice, nested or empty: such an answer is asked whole.
std::optional<Blanks> findBlanks(QStringView answer);

// What a test asks of a pair: its bracketed parts joined by "; " when the list marks blanks,
// else the answer as written.
QString askedAnswer(const PairList &pairs, qsizetype pair);

// The answer with blanks as shown beside the question; empty when the pair asks it whole.
QString blankedAnswer(const PairList &pairs, qsizetype pair);

// The answer as a sentence: without its brackets when the list marks blanks.
QString wholeAnswer(const PairList &pairs, qsizetype pair);

// The typed text as compared with an answer of several blanks: the parts between ';' without
// the spaces around them, joined as the asked answer joins them. One blank takes it as typed.
QString typedBlanks(const PairList &pairs, qsizetype pair, const QString &typed);
