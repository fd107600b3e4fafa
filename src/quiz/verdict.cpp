// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/verdict.h"

#include "quiz/blanks.h"
#include "quiz/samewords.h"

#include <optional>

namespace {

// Whether accepts takes the current pair's answer or that of any other pair asking the same
// question, each as asked.
template<typename Accepts> bool anyTranslation(const TestState &state, Accepts accepts)
{
    const WordPair current = state.currentPair();
    if (accepts(askedAnswer(state.currentSide(), state.currentSidePair())))
        return true;
    bool found = false;
    const PairList &side = state.currentSide();
    side.forEachPairAsking(current.question(), [&](qsizetype pair) {
        found = found || accepts(askedAnswer(side, pair));
    });
    return found;
}

} // namespace

Verdict judgeAnswer(const TestState &state, QStringView given, const AnswerRules &rules)
{
    if (anyTranslation(state, [&](QStringView answer) { return sameWords(given, answer); }))
        return { true, {}, {} };
    Verdict verdict;
    if (!rules.isEmpty()) {
        verdict.right = anyTranslation(state, [&](QStringView answer) {
            const std::optional<AnswerRules> forgiving = forgivingRules(rules, given, answer);
            if (forgiving) {
                verdict.forgiven = *forgiving;
                verdict.forgivenAnswer = answer.toString();
            }
            return forgiving.has_value();
        });
    }
    return verdict;
}
