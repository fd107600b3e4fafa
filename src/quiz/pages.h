// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answerdifference.h"
#include "framecolour.h"
#include "statisticslines.h"

#include <QString>
#include <array>
#include <optional>

// Every visible fact of the Write Test page.
struct WritePage
{
    QString questionCaption = QStringLiteral("unknown word");
    StatisticsLines statistics;
    // The last wrong answer against the right one, while lines 4 and 5 carry its marks.
    std::optional<AnswerDifference> difference;
    FrameColour frame = FrameColour::Plain;
    QString entryText = QStringLiteral("type your translation here");
    bool entryEnabled = false;
    bool checkEnabled = false;
    bool lengthHintEnabled = false;
    bool firstLetterHintEnabled = false;
    bool nextEnabled = false;
};

// Every visible fact of the Multiple Choice Test page.
struct ChoicePage
{
    static constexpr int choiceCount = 4;

    QString questionCaption = QStringLiteral("unknown word");
    StatisticsLines statistics;
    FrameColour frame = FrameColour::Plain;
    std::array<QString, choiceCount> choiceCaptions { QStringLiteral("choice 1"),
                                                      QStringLiteral("choice 2"),
                                                      QStringLiteral("choice 3"),
                                                      QStringLiteral("choice 4") };
    std::array<bool, choiceCount> choiceEnabled {};
};
