// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/pairs.h"
#include "quiz/specialletters.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

// A million German and French pairs: most answers have a letter with a mark, some two, some none.
PairList MakeAccentedPairs(qsizetype count)
{
    const std::array<QString, 6> answers {
        QStringLiteral("die Stra\u00DFe"), QStringLiteral("l'\u00E9t\u00E9"),
        QStringLiteral("der Baum"),        QStringLiteral("le gar\u00E7on"),
        QStringLiteral("sch\u00F6n"),      QStringLiteral("\u00AB No\u00EBl \u00BB")
    };
    QString text;
    text.reserve(count * 28);
    for (qsizetype i = 0; i < count; ++i) {
        text += QStringLiteral("word%1\n").arg(i, 7, 10, QLatin1Char('0'));
        text += answers.at(std::size_t(i) % answers.size()) + QString::number(i) + u'\n';
    }
    return buildPairs(DictionaryList::fromText(text));
}

// The character bar's letters of a dictionary, counted once when the bar is first shown.
void BM_SpecialLetters(benchmark::State &state)
{
    const PairList pairs = MakeAccentedPairs(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(specialLetters(pairs));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpecialLetters)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
