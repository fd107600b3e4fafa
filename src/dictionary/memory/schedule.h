// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"
#include "dictionary/memory/fsrs.h"

#include <optional>

// When a word is due, the one rule the due button, the progress view and the study plan ask:
// by its memory in the model when the learner's answers to it are known, else by Parley's
// waits from its grade.
struct Schedule
{
    static constexpr double defaultRetention = 0.9;
    static constexpr double minRetention = 0.7;
    static constexpr double maxRetention = 0.97;

    Fsrs model;
    double retention = defaultRetention;

    // Nothing for a word never practised, which is due at once.
    std::optional<qint64> dueAt(const Grade &grade, const Fsrs::Card *card) const
    {
        if (card && !card->isNew())
            return model.dueAt(*card, retention);
        return grade.dueAt();
    }
};
