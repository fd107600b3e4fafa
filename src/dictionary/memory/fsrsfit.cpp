// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/fsrsfit.h"

#include <QHash>
#include <cmath>

namespace {

// Each round replays the answers card by card through a candidate model, turns its predictions
// into one loss, and moves the parameters a little against that loss's slope. Sample is built
// once, with every answer marked as training or judged, so all candidates are scored on the same
// steps. The descent sees the training loss only; the judged part is scored after it ends, which
// keeps the comparison with the defaults fair. A refused or cancelled fit returns early and leaves
// the default parameters in the result.
constexpr int maxRounds = 300;

} // namespace

// Each card's answers must come in time order, since a step's days are counted from the answer
// read just before it; different cards may be interleaved.
FsrsFit::Sample::Sample(const QList<Review> &reviews, qint64 split)
{
    QHash<qint64, qsizetype> cardOf;
    QHash<qint64, qint64> lastAt;
    for (const Review &review : reviews) {
        const bool isNew = !cardOf.contains(review.card);
        if (isNew) {
            cardOf.insert(review.card, m_cards.size());
            m_cards.append(QList<Step>());
        }
        // Taken only after the append above, which may move the lists and leave an earlier
        // reference dangling.
        QList<Step> &steps = m_cards[cardOf.value(review.card)];
        const qint64 before = lastAt.value(review.card);
        const qint32 days = isNew ? -1 : Fsrs::elapsedDays(before, review.at);
        const bool judged = split > 0 && review.at >= split;
        steps.append({ days, quint8(review.rating), judged });
        lastAt.insert(review.card, review.at);
        if (days > 0)
            ++m_predictions[judged];
    }
}

// Both parts are replayed whichever is scored, so a judged answer is predicted from a memory that
// the training answers built. Answers on the same day (days 0) update the memory but are not
// scored.
double FsrsFit::Sample::logLoss(const Fsrs &model, bool judged) const
{
    double sum = 0;
    for (const QList<Step> &steps : m_cards) {
        Fsrs::Memory memory;
        for (const Step &step : steps) {
            if (step.days > 0 && step.judged == judged && !memory.isNew()) {
                // Kept off 0 and 1, where the logarithm would be infinite; one answer thus costs
                // at most about 13.8. At recall 0.9 a right answer costs 0.105 and a wrong one
                // 2.303.
                const double recall
                    = std::clamp(model.recall(step.days, memory.stability), 1e-6, 1 - 1e-6);
                sum -= step.rating > Fsrs::Again ? std::log(recall) : std::log(1 - recall);
            }
            memory = model.next(memory, std::max(step.days, 0), Fsrs::Rating(step.rating));
        }
    }
    const qsizetype count = m_predictions[judged];
    return count > 0 ? sum / double(count) : 0;
}

FsrsFit::Result FsrsFit::fit(const QList<Review> &reviews,
                             const std::function<bool(double)> &progress)
{
    Result result;
    if (reviews.size() < minimumReviews) {
        result.refusal = tr("Fitting needs at least %1 answers in the review log; it holds %2.")
                             .arg(minimumReviews)
                             .arg(reviews.size());
        return result;
    }
    QList<qint64> times;
    times.reserve(reviews.size());
    for (const Review &review : reviews)
        times.append(review.at);
    std::sort(times.begin(), times.end());
    // With 1000 answers the split is the time at index 800; answers sharing that very second are
    // all judged.
    const Sample sample(reviews, times.at(times.size() * 4 / 5));
    if (sample.predictions(false) == 0 || sample.predictions(true) == 0) {
        result.refusal = tr("The answers in the review log are all from one day or so; fitting "
                            "needs answers given days apart.");
        return result;
    }

    // Adam on the parameters scaled to their bounds, with gradients by finite differences.
    const auto bounds = Fsrs::bounds();
    // Scaled values run from 0 to 1, so one learning rate suits parameters of very different
    // ranges: with bounds 1 and 10, a value of 4 would become 1/3.
    std::array<double, Fsrs::parameterCount> u {}, m {}, v {};
    for (int i = 0; i < Fsrs::parameterCount; ++i)
        u[i] = (Fsrs::defaults[i] - bounds[i].first) / (bounds[i].second - bounds[i].first);
    const auto parametersOf = [&](const std::array<double, Fsrs::parameterCount> &scaled) {
        Fsrs::Parameters w;
        for (int i = 0; i < Fsrs::parameterCount; ++i)
            w[i] = bounds[i].first
                + std::clamp(scaled[i], 0.0, 1.0) * (bounds[i].second - bounds[i].first);
        return w;
    };
    const auto trainingLoss = [&](const std::array<double, Fsrs::parameterCount> &scaled) {
        return sample.logLoss(Fsrs(parametersOf(scaled)), false);
    };
    constexpr double rate = 0.003, beta1 = 0.9, beta2 = 0.999, step = 1e-5;
    double best = trainingLoss(u);
    std::array<double, Fsrs::parameterCount> bestU = u;
    int sinceBest = 0;
    for (int round = 1; round <= maxRounds && sinceBest < 30; ++round) {
        if (progress && !progress(double(round) / maxRounds)) {
            result.cancelled = true;
            return result;
        }
        const double loss = trainingLoss(u);
        // Gains of 1e-7 or less count as none, so a flat stretch of 30 rounds ends the fit before
        // maxRounds.
        if (loss < best - 1e-7) {
            best = loss;
            bestU = u;
            sinceBest = 0;
        } else {
            ++sinceBest;
        }
        std::array<double, Fsrs::parameterCount> gradient {};
        for (int i = 0; i < Fsrs::parameterCount; ++i) {
            std::array<double, Fsrs::parameterCount> moved = u;
            // Inside the bounds: a step out of them would see no change at all.
            const double h = moved[i] + step > 1 ? -step : step;
            moved[i] += h;
            gradient[i] = (trainingLoss(moved) - loss) / h;
        }
        for (int i = 0; i < Fsrs::parameterCount; ++i) {
            m[i] = beta1 * m[i] + (1 - beta1) * gradient[i];
            v[i] = beta2 * v[i] + (1 - beta2) * gradient[i] * gradient[i];
            // Round starts at 1 because a power of 0 would make this divisor zero. In round 1 mHat
            // is the gradient itself, so each parameter moves by about the rate, 0.003, however
            // steep the slope.
            const double mHat = m[i] / (1 - std::pow(beta1, round));
            const double vHat = v[i] / (1 - std::pow(beta2, round));
            u[i] = std::clamp(u[i] - rate * mHat / (std::sqrt(vHat) + 1e-8), 0.0, 1.0);
        }
    }
    // The loop scores a point before stepping away from it, so the last step's result has not been
    // compared yet.
    if (const double last = trainingLoss(u); last < best)
        bestU = u;
    result.parameters = parametersOf(bestU);
    result.fittedLoss = sample.logLoss(Fsrs(result.parameters), true);
    result.defaultLoss = sample.logLoss(Fsrs(), true);
    return result;
}
