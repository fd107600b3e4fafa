// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/pairdetails.h"
#include "quiz/answerdifference.h"
#include "quiz/answerrules.h"
#include "quiz/framecolour.h"
#include "quiz/nearmiss.h"
#include "quiz/sessionsummary.h"
#include "quiz/statisticslines.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>

// The question as its panel shows it: with the answer's blanks after it, when it has some.
inline QString questionWithBlanks(const QString &question, const QString &blankedAnswer)
{
    if (blankedAnswer.isEmpty())
        return question;
    return QCoreApplication::translate("Quiz", "%1 \u2014 %2").arg(question, blankedAnswer);
}

// Every visible fact of the Write Test page.
struct WritePage
{
    QString questionCaption = QCoreApplication::translate("Quiz", "unknown word");
    // The answer with its blanks, shown with the question, when the pair asks only the words in
    // its brackets; empty when it asks the answer whole.
    QString blankedAnswer;
    StatisticsLines statistics;
    // What the file says about the pair checked last (a KVTML comment, example, image …), until
    // the next check or start; nothing when it says nothing.
    std::optional<PairRiches> details;
    // The last wrong answer against the right one, while lines 4 and 5 carry its marks.
    std::optional<AnswerDifference> difference;
    FrameColour frame = FrameColour::Plain;
    // The rules that forgave the last answer, and the verdict that says so ("Right, ignoring
    // accents"); empty after any other answer.
    AnswerRules forgiven;
    QString verdict;
    // A wrong last answer that a rule now off would have forgiven, and what differed.
    std::optional<NearMiss> nearMiss;
    // The last answer was wrong and the learner may still overrule it.
    bool overruleEnabled = false;
    QString entryText = QCoreApplication::translate("Quiz", "type your translation here");
    bool entryEnabled = false;
    bool checkEnabled = false;
    bool lengthHintEnabled = false;
    bool firstLetterHintEnabled = false;
    bool nextEnabled = false;
    // How many pairs the test got wrong since it began, to be asked again.
    qsizetype wordsToRepeat = 0;
    // What the test came to, from its end until the next start.
    std::optional<SessionSummary> summary;
};

// Every visible fact of the Multiple Choice Test page.
struct ChoicePage
{
    static constexpr int choiceCount = 4;

    QString questionCaption = QCoreApplication::translate("Quiz", "unknown word");
    // As on the Write Test page: the answer with its blanks, when the buttons offer those.
    QString blankedAnswer;
    StatisticsLines statistics;
    // What the file says about the pair chosen for last, as on the Write Test page.
    std::optional<PairRiches> details;
    FrameColour frame = FrameColour::Plain;
    std::array<QString, choiceCount> choiceCaptions {
        QCoreApplication::translate("Quiz", "choice 1"),
        QCoreApplication::translate("Quiz", "choice 2"),
        QCoreApplication::translate("Quiz", "choice 3"),
        QCoreApplication::translate("Quiz", "choice 4"),
    };
    std::array<bool, choiceCount> choiceEnabled {};
    // How many pairs the test got wrong since it began, to be asked again.
    qsizetype wordsToRepeat = 0;
    // What the test came to, from its end until the next start.
    std::optional<SessionSummary> summary;
};
