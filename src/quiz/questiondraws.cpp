// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/questiondraws.h"

#include "quiz/blanks.h"
#include "quiz/draw.h"

namespace {

// Random tries before the qualifying pairs are listed. A try fails only as often as
// non-qualifying pairs make up the whole, so listing is left to lists that are nearly all of
// one text, where it costs one pass per question.
constexpr int maxTries = 64;

template<typename Qualifies>
QList<qsizetype> qualifyingPairs(const PairList &pairs, Qualifies qualifies)
{
    QList<qsizetype> found;
    for (qsizetype index = 0; index < pairs.size(); ++index) {
        if (qualifies(index))
            found.append(index);
    }
    return found;
}

} // namespace

qsizetype drawOtherQuestion(QRandomGenerator &generator, const TestPairs &pairs,
                            UnansweredPairs &unanswered, QStringView shown)
{
    const auto asksAnother = [&](qsizetype index) { return pairs.question(index) != shown; };
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        const qsizetype index = unanswered.draw(generator);
        if (asksAnother(index))
            return index;
    }
    QList<qsizetype> others = unanswered.members();
    others.removeIf([&](qsizetype index) { return !asksAnother(index); });
    if (others.isEmpty()) // only the question on display is left: ask it again
        return unanswered.draw(generator);
    return others.at(drawIndex(generator, others.size()));
}

QStringList drawOtherAnswers(QRandomGenerator &generator, const PairList &pairs,
                             QStringView question, const QStringList &excluded, qsizetype wanted)
{
    QStringList taken;
    // Without blanks the answer is read in place, not copied, however many pairs are looked at.
    const auto answerOf = [&](qsizetype index) {
        if (pairs.marksBlanks())
            return askedAnswer(pairs, index);
        const QStringView answer = pairs.answer(index);
        return QString::fromRawData(answer.data(), answer.size());
    };
    const auto qualifies = [&](qsizetype index) {
        const QString answer = answerOf(index);
        return answer != question && !excluded.contains(answer) && !taken.contains(answer);
    };
    while (taken.size() < wanted && !pairs.isEmpty()) {
        qsizetype picked = -1;
        for (int attempt = 0; attempt < maxTries && picked < 0; ++attempt) {
            const qsizetype index = drawIndex(generator, pairs.size());
            if (qualifies(index))
                picked = index;
        }
        if (picked < 0) {
            const QList<qsizetype> candidates = qualifyingPairs(pairs, qualifies);
            if (candidates.isEmpty())
                break;
            picked = candidates.at(drawIndex(generator, candidates.size()));
        }
        // A copy of its own, to outlive the pairs.
        const QString answer = answerOf(picked);
        taken.append(QString(answer.constData(), answer.size()));
    }
    return taken;
}
