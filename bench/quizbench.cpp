// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "generateddictionary.h"
#include "quiz/answerdifference.h"
#include "quiz/answerrules.h"
#include "quiz/quiz.h"

#include <QHash>
#include <array>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

constexpr quint32 seed = 1234;

// Pairs built the way the program builds them, each with a question and an answer of its own.
PairList MakePairs(qsizetype count)
{
    return buildPairs(parseDictionaryBytes(MakeDictionaryBytes(int(2 * count))));
}

// Most pairs ask the same question, the worst case for skipping the question on display.
PairList MakeDominatedPairs(qsizetype count)
{
    const PairList pairs = MakePairs(count);
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        text += i < count * 9 / 10 ? QStringLiteral("bank") : pairs.question(i).toString();
        text += u'\n' + pairs.answer(i).toString() + u'\n';
    }
    return buildPairs(DictionaryList::fromText(text));
}

const PairList &Pairs(qsizetype count)
{
    static QHash<qsizetype, PairList> cache;
    auto found = cache.find(count);
    if (found == cache.end())
        found = cache.insert(count, MakePairs(count));
    return *found;
}

QString CurrentAnswer(const Quiz &quiz)
{
    return quiz.state().pairs().at(quiz.state().currentIndex()).answer().toString();
}

int WrongSlot(const Quiz &quiz)
{
    return (quiz.state().rightSlot() + 1) % ChoicePage::choiceCount;
}

void BM_WholeWriteTest(benchmark::State &state)
{
    const PairList &pairs = Pairs(state.range(0));
    Quiz quiz { QRandomGenerator(seed) };
    for (auto _ : state) {
        quiz.begin(Quiz::Test::Write, Selection::All, pairs);
        while (quiz.writePage().checkEnabled) {
            quiz.setEntryText(CurrentAnswer(quiz));
            quiz.checkAnswer();
        }
        benchmark::DoNotOptimize(quiz.writePage().questionCaption);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WholeWriteTest)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One wrong answer and the next question; a wrong answer keeps the test size steady. The second
// argument lets nine pairs in ten ask the same question.
void BM_WriteQuestion(benchmark::State &state)
{
    const bool dominated = state.range(1) != 0;
    Quiz quiz { QRandomGenerator(seed) };
    quiz.begin(Quiz::Test::Write, Selection::All,
               dominated ? MakeDominatedPairs(state.range(0)) : Pairs(state.range(0)));
    quiz.setEntryText(QStringLiteral("?"));
    for (auto _ : state)
        quiz.checkAnswer();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(dominated ? "one question dominates" : "");
}
BENCHMARK(BM_WriteQuestion)
    ->ArgsProduct({ { 1'000, 10'000, 100'000, 1'000'000 }, { 0 } })
    ->Args({ 1'000'000, 1 });

void BM_ChoiceQuestions(benchmark::State &state)
{
    const PairList &pairs = Pairs(state.range(0));
    constexpr int questions = 100'000;
    Quiz quiz { QRandomGenerator(seed) };
    for (auto _ : state) {
        state.PauseTiming();
        quiz.begin(Quiz::Test::Choice, Selection::All, pairs);
        state.ResumeTiming();
        for (int question = 0; question < questions; ++question)
            quiz.chooseAnswer(quiz.state().rightSlot());
        benchmark::DoNotOptimize(quiz.choicePage().questionCaption);
    }
    state.SetItemsProcessed(state.iterations() * questions);
}
BENCHMARK(BM_ChoiceQuestions)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One wrong click and the next question with its choices.
void BM_ChoiceQuestion(benchmark::State &state)
{
    Quiz quiz { QRandomGenerator(seed) };
    quiz.begin(Quiz::Test::Choice, Selection::All, Pairs(state.range(0)));
    for (auto _ : state)
        quiz.chooseAnswer(WrongSlot(quiz));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChoiceQuestion)->RangeMultiplier(10)->Range(1'000, 1'000'000);

void BM_BeginTest(benchmark::State &state)
{
    const PairList &pairs = Pairs(1'000'000);
    Quiz quiz { QRandomGenerator(seed) };
    for (auto _ : state) {
        if (state.range(0) == 0)
            quiz.begin(Quiz::Test::Write, Selection::All, pairs);
        else
            quiz.begin(Quiz::Test::Choice, Selection::All, pairs);
    }
    state.SetLabel(state.range(0) == 0 ? "write" : "choice");
}
BENCHMARK(BM_BeginTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A wrong answer at the comparison's bound (0), where the alignment is largest, and one
// of a million letters past it (1), which is not compared.
// An answer of about the given length, with capitals, accents, punctuation and parts in
// brackets, and what a learner types for it with every rule needed: 1 for 1,000 characters.
std::pair<QString, QString> ForgivenAnswer(qsizetype length)
{
    const QString part = QStringLiteral("Ça (le) café, s'il vous plaît! Ἀθῆναι ёлка Łódź ");
    const QString typed = QStringLiteral("ca cafe sil vous plait αθηναι елка lodz ");
    const qsizetype parts = (length + part.size() - 1) / part.size();
    return { part.repeated(parts), typed.repeated(parts) };
}

void CheckUnderEveryRule(benchmark::State &state, qsizetype length)
{
    const auto [expected, typed] = ForgivenAnswer(length);
    AnswerRules rules;
    for (const AnswerRule &rule : answerRuleTable)
        rules.*rule.member = true;
    for (auto _ : state) {
        // What a check does with an answer the rules forgive: which rules, then the marks.
        benchmark::DoNotOptimize(forgivingRules(rules, typed, expected));
        benchmark::DoNotOptimize(compareAnswers(expected, typed));
    }
    state.SetLabel(
        QStringLiteral("%1 characters, every rule on").arg(expected.size()).toStdString());
}

void BM_CompareAnswers(benchmark::State &state)
{
    if (state.range(0) >= 2) {
        CheckUnderEveryRule(state, state.range(0) == 2 ? 1'000 : 10'000);
        return;
    }
    const qsizetype letters = state.range(0) == 0 ? maxComparedLetters : 1'000'000;
    const QString expected = QStringLiteral("abcdefghij").repeated(letters / 10);
    const QString typed = QStringLiteral("abdcefgihj").repeated(letters / 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(compareAnswers(expected, typed));
    state.SetLabel(state.range(0) == 0 ? "at the bound" : "past the bound");
}
BENCHMARK(BM_CompareAnswers)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A test at 1,000,000 pairs that got half of them wrong, made once: each repetition repeats a
// copy of it, since a repeat starts a new list of misses.
const Quiz &QuizWithHalfMissed(bool write)
{
    static std::array<std::optional<Quiz>, 2> made;
    std::optional<Quiz> &quiz = made.at(write ? 0 : 1);
    if (quiz)
        return *quiz;
    quiz.emplace(QRandomGenerator(seed));
    const PairList &pairs = Pairs(1'000'000);
    const auto misses
        = [&] { return write ? quiz->writeMisses().count() : quiz->choiceMisses().count(); };
    if (write) {
        quiz->begin(Quiz::Test::Write, Selection::All, pairs);
        quiz->setEntryText(QStringLiteral("?"));
    } else {
        quiz->begin(Quiz::Test::Choice, Selection::All, pairs);
    }
    while (misses() < pairs.size() / 2) {
        if (write)
            quiz->checkAnswer();
        else
            quiz->chooseAnswer(WrongSlot(*quiz));
    }
    return *quiz;
}

void BM_RepeatMisses(benchmark::State &state)
{
    const bool write = state.range(0) == 0;
    const Quiz &missed = QuizWithHalfMissed(write);
    for (auto _ : state) {
        state.PauseTiming();
        Quiz quiz = missed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(write ? quiz.begin(Quiz::Test::Write, Selection::Missed)
                                       : quiz.begin(Quiz::Test::Choice, Selection::Missed));
        state.PauseTiming();
        quiz = Quiz(QRandomGenerator(seed)); // not timed: freeing the copy
        state.ResumeTiming();
    }
    state.SetLabel(write ? "write" : "choice");
}
BENCHMARK(BM_RepeatMisses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
