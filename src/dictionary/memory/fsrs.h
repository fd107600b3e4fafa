// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>
#include <array>
#include <span>

// The Free Spaced Repetition Scheduler, version 6: a model of how a learner forgets one card.
// A card's memory is its stability (the days until its recall falls to 90 %) and its
// difficulty (1 to 10); each answer moves both, by how the answer was rated and by how much the
// card was still remembered when it was asked. Written from the published formulas.
class Fsrs
{
public:
    // The four ratings of the model; Glosso's own answers are Again (wrong) or Good (right).
    enum Rating { Again = 1, Hard, Good, Easy };

    static constexpr int parameterCount = 21;
    using Parameters = std::array<double, parameterCount>;
    // The version's published defaults, fitted on many learners.
    static const Parameters defaults;

    static constexpr double minStability = 0.001;
    static constexpr double maxStability = 36500;
    static constexpr double minDifficulty = 1;
    static constexpr double maxDifficulty = 10;

    struct Memory
    {
        float stability = 0; // days; 0 before the first answer
        float difficulty = 0;
        bool isNew() const { return stability == 0; }
        friend bool operator==(const Memory &, const Memory &) = default;
    };

    // One answer as the model needs it: when (seconds since 1970 UTC) and how it was rated.
    struct Answer
    {
        qint64 at = 0;
        Rating rating = Good;
    };

    // A card's memory after its answers, and the time of the last one.
    struct Card
    {
        Memory memory;
        qint64 lastAnswer = 0;
        bool isNew() const { return memory.isNew(); }
    };

    explicit Fsrs(const Parameters &parameters = defaults);
    const Parameters &parameters() const { return m_w; }

    // Each parameter's bounds, which fitting keeps to and a loaded set is clamped into.
    static std::array<std::pair<double, double>, parameterCount> bounds();
    static Parameters clamped(Parameters parameters);

    // The probability of recall after elapsedDays at stability.
    double recall(double elapsedDays, double stability) const;
    // The days after which recall falls to retention (0 < retention < 1).
    double intervalDays(double stability, double retention) const;

    // The memory after one more answer, given whole days after the one before; answers on the
    // same day (0 days) follow the short-term rule. A new memory takes its first state.
    Memory next(const Memory &memory, int elapsedDays, Rating rating) const;

    // Replays answers in time order; days between them are whole 24-hour periods.
    Card replay(std::span<const Answer> answers) const;
    // Card after one more answer at.
    Card answered(const Card &card, qint64 at, Rating rating) const;

    // The moment (seconds since 1970 UTC) when a card's recall falls to retention.
    qint64 dueAt(const Card &card, double retention) const;
    // The card's recall at now.
    double recallAt(const Card &card, qint64 now) const;

    static int elapsedDays(qint64 from, qint64 to);

private:
    double initialDifficulty(Rating rating) const;

    Parameters m_w;
    // Worked out once: every answer of a replay needs them.
    double m_factor;
    double m_easyDifficulty;
};
