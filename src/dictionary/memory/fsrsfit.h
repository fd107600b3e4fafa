// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/fsrs.h"
#include "dictionary/memory/review.h"

#include <QCoreApplication>
#include <QList>
#include <functional>

// Fits the model's parameters to one learner's answers: those of the first 80 % of the answers
// (in time) train it, by the log loss of the recall it predicts for each answer given a day or
// more after the one before; the last 20 % judge it against the defaults, and the fitted set is
// kept only if it predicts them better.
class FsrsFit
{
    Q_DECLARE_TR_FUNCTIONS(FsrsFit)

public:
    static constexpr qsizetype minimumReviews = 1000;

    struct Result
    {
        QString refusal; // why no fit was made; empty when one was
        bool cancelled = false;
        Fsrs::Parameters parameters = Fsrs::defaults; // the fitted set
        double fittedLoss = 0; // on the last 20 %
        double defaultLoss = 0;
        // Whether the fitted set predicts the last 20 % better than the defaults do.
        bool beatsDefaults() const
        {
            return refusal.isEmpty() && !cancelled && fittedLoss < defaultLoss;
        }
    };

    // progress is told the share done, from 0 to 1, and stops the fit by returning false.
    static Result fit(const QList<Review> &reviews,
                      const std::function<bool(double)> &progress = {});

    // The answers to fit on, each card's in time order, and which ones are judged.
    class Sample
    {
    public:
        // Answers from split on (seconds since 1970) are the judged ones; 0 judges none.
        Sample(const QList<Review> &reviews, qint64 split);
        // The mean log loss of the predictions for the answers of one part.
        double logLoss(const Fsrs &model, bool judged) const;
        qsizetype predictions(bool judged) const { return m_predictions[judged]; }

    private:
        struct Step
        {
            qint32 days; // since the card's answer before; -1 for its first
            quint8 rating;
            bool judged;
        };
        QList<QList<Step>> m_cards;
        qsizetype m_predictions[2] = { 0, 0 };
    };
};
