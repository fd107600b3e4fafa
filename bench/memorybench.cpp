// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/memory/dictionarycards.h"
#include "dictionary/memory/fsrsfit.h"
#include "dictionary/memory/history.h"
#include "dictionary/pairs.h"
#include "generateddictionary.h"
#include "quiz/testgrading.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A fixed time rather than the clock's: review times and due counts are reckoned from it, so they
// don't shift from run to run.
constexpr qint64 now = 1'800'000'000;
constexpr qsizetype cardCount = 100'000;
constexpr qsizetype reviewCount = 1'000'000;

// One dictionary and one review log on disk, shared by the benchmarks below. Each opens the log by
// path, and those that change a Progress make their own, so the one here stays unpractised.
struct Fixture
{
    // Declared first and so destroyed last; its directory holds the log that path() names.
    QTemporaryDir folder;
    PairList pairs = buildPairs(parseDictionaryBytes(MakeDictionaryBytes(int(2 * cardCount))));
    Progress progress = Progress::notPractised(cardCount);
    SourceFormat format;
    QList<Review> reviews;

    Fixture()
    {
        format.questionLocale = QStringLiteral("en");
        format.answerLocale = QStringLiteral("de");
        const DictionaryCards cards(pairs, progress, format);
        QRandomGenerator random(7);
        // Ten answers to each card, a few days apart, over the last year.
        for (qsizetype i = 0; i < reviewCount; ++i) {
            Review review;
            // The argument is odd and repeats every 100,000 reviews: i = 100,003 gives 2 * 3 + 1 =
            // 7, the same card as i = 3.
            review.card = cards.key(2 * (i % cardCount) + 1);
            // Each pass over the cards starts 30 days after the one before. For i = 250,000 the
            // pass is 2, so the answer falls 365 - 60 = 305 days before now, plus less than a day.
            // The last pass, 9, is still some 95 days back, so no review lies in the future.
            review.at = now - 365LL * 86400 + (i / cardCount) * 30 * 86400 + random.bounded(86400);
            review.rating = random.bounded(10) < 8 ? Fsrs::Good : Fsrs::Again;
            reviews.append(review);
        }
        ReviewLog(path()).append(reviews);
    }
    QString path() const { return folder.filePath(QStringLiteral("reviews.sqlite")); }
};

Fixture &fixture()
{
    // Built on the first call, which each benchmark makes ahead of its timed loop.
    static Fixture shared;
    return shared;
}

// What opening a 100,000-entry KVTML adds: every card's memory replayed from the log.
void BM_RecallMemories(benchmark::State &state)
{
    Fixture &f = fixture();
    ReviewLog log(f.path());
    const auto plan = std::make_shared<Schedule>();
    for (auto _ : state) {
        // Starts unpractised on each iteration, so that recall never works on memories it has
        // already filled in.
        Progress progress = Progress::notPractised(cardCount);
        DictionaryCards(f.pairs, progress, f.format).recall(progress, log, plan);
        benchmark::DoNotOptimize(progress.answerMemory(0));
    }
}
BENCHMARK(BM_RecallMemories)->Unit(benchmark::kMillisecond);

// One answer graded and kept for the log, the word's memory moved, on 100,000 known words.
void BM_AnswerWithMemory(benchmark::State &state)
{
    Fixture &f = fixture();
    ReviewLog log(f.path());
    Progress progress = Progress::notPractised(cardCount);
    DictionaryCards(f.pairs, progress, f.format)
        .recall(progress, log, std::make_shared<Schedule>());
    // Called once ahead of the loop, so that any cost of a first count stays out of the timings.
    progress.recentDueCount(now);
    TestGrading grading;
    grading.begin(progress);
    qsizetype pair = 0;
    for (auto _ : state) {
        grading.answer(pair, pair % 3 != 0, now);
        // 7919 shares no factor with 100,000, so every pair comes up once before any repeats, in
        // scattered order: 0, 7919, 15838 and so on, with 95028 followed by 2947.
        pair = (pair + 7919) % cardCount;
        benchmark::DoNotOptimize(progress.recentDueCount(now));
    }
}
BENCHMARK(BM_AnswerWithMemory)->Unit(benchmark::kMicrosecond);

// A save's 1,000 answers appended to a log of a million.
void BM_AppendReviews(benchmark::State &state)
{
    Fixture &f = fixture();
    ReviewLog log(f.path());
    const QList<Review> batch = f.reviews.mid(0, 1000);
    for (auto _ : state)
        log.append(batch);
}
BENCHMARK(BM_AppendReviews)->Unit(benchmark::kMillisecond);

// Opening the history view: the log read and the figures of 100,000 words.
void BM_HistoryFigures(benchmark::State &state)
{
    Fixture &f = fixture();
    ReviewLog log(f.path());
    Progress progress = Progress::notPractised(cardCount);
    DictionaryCards(f.pairs, progress, f.format)
        .recall(progress, log, std::make_shared<Schedule>());
    for (auto _ : state) {
        const QList<Review> all = log.reviews();
        benchmark::DoNotOptimize(History::of(all, progress, now, 0, 0.9));
    }
}
BENCHMARK(BM_HistoryFigures)->Unit(benchmark::kMillisecond);

// "Fit to my answers" on 100,000 answers of 10,000 cards.
void BM_Fit(benchmark::State &state)
{
    const QList<Review> sample = fixture().reviews;
    QList<Review> some;
    // Picking by key, not by position, takes a card's answers together, until the size limit cuts
    // the sample off.
    for (const Review &review : sample)
        if (some.size() < 100'000 && qAbs(review.card) % 10 == 0)
            some.append(review);
    // Within a pass the reviews are in card order with random times of day, so they need sorting
    // by time.
    std::sort(some.begin(), some.end(),
              [](const Review &a, const Review &b) { return a.at < b.at; });
    for (auto _ : state)
        benchmark::DoNotOptimize(FsrsFit::fit(some));
}
BENCHMARK(BM_Fit)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
