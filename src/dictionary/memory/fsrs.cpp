// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/fsrs.h"

#include <cmath>

namespace {

// Models a card's memory as a stability and a difficulty, and works out from them its recall and
// when it is due. answered() counts the whole days since the last answer and hands them to next();
// replay() takes a history through the same steps. The parameters and the two values derived from
// them are set at construction and only read afterwards.
constexpr qint64 secondsPerDay = 24 * 60 * 60;

} // namespace

const Fsrs::Parameters Fsrs::defaults
    = { 0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542 };

// initialDifficulty() reads m_w, so m_w must stay declared before m_easyDifficulty in the class.
Fsrs::Fsrs(const Parameters &parameters)
    : m_w(parameters)
    // Chosen so that recall is 0.9 after as many days as the stability.
    , m_factor(std::pow(0.9, -1 / parameters[20]) - 1)
    , m_easyDifficulty(initialDifficulty(Easy))
{ }

std::array<std::pair<double, double>, Fsrs::parameterCount> Fsrs::bounds()
{
    // The first four are the stabilities after a first answer, at most 100 days; the rest
    // keep each formula's sign and growth sensible.
    return { { { minStability, 100 },
               { minStability, 100 },
               { minStability, 100 },
               { minStability, 100 },
               { minDifficulty, maxDifficulty },
               { 0.001, 4 },
               { 0.001, 4 },
               { 0.001, 0.75 },
               { 0, 4.5 },
               { 0, 0.8 },
               { 0.001, 3.5 },
               { 0.001, 5 },
               { 0.001, 0.25 },
               { 0.001, 0.9 },
               { 0, 4 },
               { 0, 1 },
               { 1, 6 },
               { 0, 2 },
               { 0, 2 },
               { 0.01, 0.8 },
               { 0.1, 0.8 } } };
}

Fsrs::Parameters Fsrs::clamped(Parameters parameters)
{
    const auto limits = bounds();
    for (int i = 0; i < parameterCount; ++i)
        parameters[i] = std::clamp(parameters[i], limits[i].first, limits[i].second);
    return parameters;
}

double Fsrs::recall(double elapsedDays, double stability) const
{
    // When elapsedDays equals stability, the base is 0.9 to the power -1 / w[20], so the result is
    // 0.9. A negative time counts as 0 and gives 1.
    return std::pow(1 + m_factor * std::max(0.0, elapsedDays) / stability, -m_w[20]);
}

double Fsrs::intervalDays(double stability, double retention) const
{
    // The inverse of recall(): a retention of 0.9 gives back the stability.
    return stability / m_factor * (std::pow(retention, -1 / m_w[20]) - 1);
}

double Fsrs::initialDifficulty(Rating rating) const
{
    // Not clamped here: with the defaults Easy gives about -4.77, which next() uses as it is for
    // the reversion, while a first state is clamped to 1.
    return m_w[4] - std::exp(m_w[5] * (rating - 1)) + 1;
}

Fsrs::Memory Fsrs::next(const Memory &memory, int elapsedDays, Rating rating) const
{
    const auto &w = m_w;
    if (memory.isNew()) {
        return { float(std::clamp(w[rating - 1], minStability, maxStability)),
                 float(std::clamp(initialDifficulty(rating), minDifficulty, maxDifficulty)) };
    }
    const double s = std::clamp(double(memory.stability), minStability, maxStability);
    const double d = std::clamp(double(memory.difficulty), minDifficulty, maxDifficulty);
    double stability;
    if (elapsedDays <= 0) {
        // Again on the same day lowers the stability, a right answer never does.
        double growth = std::exp(w[17] * (rating - 3 + w[18])) * std::pow(s, -w[19]);
        // With the defaults, Good at stability 2.3065 gives a growth of about 0.92, which is
        // raised to 1.
        if (rating >= Hard)
            growth = std::max(growth, 1.0);
        stability = s * growth;
    } else if (const double r = recall(elapsedDays, s); rating == Again) {
        const double forgotten = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1)
            * std::exp(w[14] * (1 - r));
        // The second value caps what a lapse leaves, with the defaults at about 0.95 of s.
        stability = std::min(forgotten, s / std::exp(w[17] * w[18]));
    } else {
        const double hardPenalty = rating == Hard ? w[15] : 1;
        const double easyBonus = rating == Easy ? w[16] : 1;
        // The lower the recall r was, the larger the growth; at r = 1 the product is 0 and s
        // stays.
        stability = s
            * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1)
                   * hardPenalty * easyBonus
               + 1);
    }

    // The step shrinks as the difficulty nears 10, and reverts a little towards an easy card's.
    const double step = -w[6] * (rating - 3) * (10 - d) / 9;
    // With the defaults, Again at difficulty 5 has a step of about 3.35; Good has none, so only
    // the reversion moves it.
    const double difficulty = w[7] * m_easyDifficulty + (1 - w[7]) * (d + step);
    return { float(std::clamp(stability, minStability, maxStability)),
             float(std::clamp(difficulty, minDifficulty, maxDifficulty)) };
}

int Fsrs::elapsedDays(qint64 from, qint64 to)
{
    // 23 hours give 0 days, as do times out of order; the bound keeps the result within int.
    return to > from ? int(std::min<qint64>((to - from) / secondsPerDay, 1 << 30)) : 0;
}

Fsrs::Card Fsrs::answered(const Card &card, qint64 at, Rating rating) const
{
    const int days = card.isNew() ? 0 : elapsedDays(card.lastAnswer, at);
    // An answer dated before the last one does not move lastAnswer back.
    return { next(card.memory, days, rating), std::max(at, card.lastAnswer) };
}

Fsrs::Card Fsrs::replay(std::span<const Answer> answers) const
{
    Card card;
    for (const Answer &answer : answers)
        card = answered(card, answer.at, answer.rating);
    return card;
}

qint64 Fsrs::dueAt(const Card &card, double retention) const
{
    if (card.isNew())
        return card.lastAnswer;
    // A retention below 0.9 gives an interval longer than the stability, so the limit is applied
    // again.
    const double days = std::min(intervalDays(card.memory.stability, retention), maxStability);
    return card.lastAnswer + qint64(std::llround(days * secondsPerDay));
}

double Fsrs::recallAt(const Card &card, qint64 now) const
{
    // A new card's stability is 0, which recall() would divide by.
    if (card.isNew())
        return 0;
    return recall(double(now - card.lastAnswer) / secondsPerDay, card.memory.stability);
}
