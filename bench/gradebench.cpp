// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/pairs.h"
#include "generateddictionary.h"
#include "quiz/quiz.h"

#include <benchmark/benchmark.h>

namespace {

// Times grading an answer, finding the words due, summing up progress, and reading and writing
// KVTML with grades, all on generated data. The random seed and the clock are fixed, so that runs
// draw from the same sequence and the same pairs stay due whatever the day. Each benchmark builds
// its own pairs, grades or file before its timed loop, sized by its first argument.
constexpr quint32 seed = 1234;
constexpr qint64 now = 1'700'000'000;

// A pair takes two lines, so a million pairs need two million lines. The line count is an int,
// which keeps count below 2^30.
PairList MakePairs(qsizetype count)
{
    return buildPairs(parseDictionaryBytes(MakeDictionaryBytes(int(2 * count))));
}

// Grades of every level, a third of them due now.
Progress MakeProgress(qsizetype count)
{
    Progress progress = Progress::kept();
    for (qsizetype pair = 0; pair < count; ++pair) {
        Grade grade;
        grade.grade = int(pair % 8);
        grade.count = 3;
        // Pairs 0, 3, 6 and so on are dated 70 days, or 6,048,000 seconds, before now, the others
        // now itself. As 3 and 8 share no factor, each level meets both ages, and the pattern
        // repeats every 24 pairs.
        grade.date = now - (pair % 3 == 0 ? 70 : 0) * 24 * 60 * 60;
        // One append per pair, in pair order, with the same grade for both directions.
        progress.append(grade, grade);
    }
    return progress;
}

// One answer checked and graded, and the next question drawn.
void BM_GradeAnswer(benchmark::State &state)
{
    const PairList pairs = MakePairs(state.range(0));
    const Progress progress = MakeProgress(state.range(0));
    Quiz quiz(QRandomGenerator(seed), [] { return now; });
    quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress);
    // No generated answer is a question mark, so this is a wrong answer. It is set once, outside
    // the loop, to keep typing out of the figure.
    quiz.setEntryText(QStringLiteral("?"));
    for (auto _ : state)
        quiz.checkAnswer();
}
BENCHMARK(BM_GradeAnswer)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

void BM_DueCount(benchmark::State &state)
{
    const Progress progress = MakeProgress(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.dueCount(now));
}
BENCHMARK(BM_DueCount)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// What the due button does before the window renders: finding the pairs due and beginning.
void BM_DueBegin(benchmark::State &state)
{
    const PairList pairs = MakePairs(state.range(0));
    const Progress progress = MakeProgress(state.range(0));
    Quiz quiz(QRandomGenerator(seed), [] { return now; });
    // The same quiz begins anew in each iteration, so its construction is not timed but the search
    // for due pairs is.
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz.begin(Quiz::Test::Write, Selection::Due, pairs, progress));
}
BENCHMARK(BM_DueBegin)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The figures of the progress view, both directions.
void BM_ProgressSummary(benchmark::State &state)
{
    const Progress progress = MakeProgress(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(progress.summary(now));
        // The cost of inverted() itself is part of this figure.
        benchmark::DoNotOptimize(progress.inverted().summary(now));
    }
}
BENCHMARK(BM_ProgressSummary)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A KVTML file of entries with a grade each.
QByteArray GradedKvtml(qsizetype entries)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                       "<identifiers><identifier id=\"0\"><name>English</name></identifier>"
                       "<identifier id=\"1\"><name>German</name></identifier></identifiers>"
                       "<entries>\n";
    for (qsizetype entry = 0; entry < entries; ++entry) {
        const QByteArray number = QByteArray::number(entry);
        // Only the second translation carries a grade, so the file holds grades for one direction.
        // Entry 7 pairs word7 with Wort7.
        bytes += "<entry id=\"" + number + "\"><translation id=\"0\"><text>word" + number
            + "</text></translation><translation id=\"1\"><text>Wort" + number
            + "</text><grade><pregrade>0</pregrade><currentgrade>3</currentgrade><count>4"
              "</count><errorcount>1</errorcount><date>2020-01-02T03:04:05</date></grade>"
              "</translation></entry>\n";
    }
    bytes += "</entries></kvtml>\n";
    return bytes;
}

void BM_ReadGradedKvtml(benchmark::State &state)
{
    const QByteArray bytes = GradedKvtml(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(KvtmlReader::read(bytes));
}
BENCHMARK(BM_ReadGradedKvtml)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The file above with every answer graded, written back; without grades to write for the floor.
void BM_SaveGradedKvtml(benchmark::State &state)
{
    const DictionaryReadResult read = KvtmlReader::read(GradedKvtml(state.range(0)));
    Progress progress = read.progress;
    Grade answered;
    // One step above the grade 3 and count 4 that GradedKvtml() puts in the file, as after one
    // more answer, and dated now instead of 2020.
    answered.grade = 4;
    answered.count = 5;
    answered.date = now;
    for (qsizetype pair = 0; pair < progress.size(); ++pair) {
        progress.setAnswerGrade(pair, answered);
        progress.inverted().setAnswerGrade(pair, answered);
    }
    const PairRows rows(read.list, read.format.kvtml.pairEntries);
    // The second argument picks the grades: 1 passes the progress filled above, 0 an empty
    // Progress. Rows and format are the same in both runs, so the difference between the two
    // figures is what the grades cost.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            KvtmlWriter::write(read.format.kvtml, rows, state.range(1) ? progress : Progress()));
}
BENCHMARK(BM_SaveGradedKvtml)
    ->Args({ 100000, 0 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond);

} // namespace
