// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one question costs at a given test size.
//
// With one size, under callgrind: instructions and simulated cache misses of the counted
// questions only; everything before them runs uninstrumented.
//
//   valgrind --tool=callgrind --instr-atstart=no --cache-sim=yes
//            glosso_questioncount write|choice|planned PAIRS QUESTIONS
//
// planned: the write test under a study plan, both ways mixed, over every other pair (the
// lessons in practice).
//
// With several sizes (comma-separated), natively: CPU time per question for each size, from
// blocks of questions that take turns between the tests, so that a busy machine slows every
// size alike. Prints ns_per_question_PAIRS=median of the blocks.

#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "generateddictionary.h"
#include "quiz/quiz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

constexpr quint32 seed = 1234;
// Enough questions to fill the caches, real or simulated, before counting starts.
constexpr int warmUpQuestions = 5'000;
constexpr int blocks = 9;

// The same question step as the per-question benchmark: one wrong answer, so that the test
// keeps its size, and the next question.
void AskQuestions(Quiz &quiz, bool write, int questions)
{
    for (int i = 0; i < questions; ++i) {
        if (write)
            quiz.checkAnswer();
        else
            quiz.chooseAnswer((quiz.state().rightSlot() + 1) % ChoicePage::choiceCount);
    }
}

struct Test
{
    int pairCount = 0;
    PairList pairs;
    std::unique_ptr<Quiz> quiz;
    std::vector<double> blockNanoseconds;
};

std::unique_ptr<Test> StartTest(bool write, bool planned, int pairCount)
{
    auto test = std::make_unique<Test>();
    test->pairCount = pairCount;
    test->pairs = buildPairs(parseDictionaryBytes(MakeDictionaryBytes(2 * pairCount)));
    test->quiz = std::make_unique<Quiz>(QRandomGenerator(seed));
    if (planned) {
        Selection selection;
        selection.plan.direction = StudyPlan::Direction::Mixed;
        selection.inPractice = QBitArray(pairCount);
        for (int pair = 0; pair < pairCount; pair += 2)
            selection.inPractice.setBit(pair);
        test->quiz->begin(Quiz::Test::Write, selection, test->pairs);
        test->quiz->setEntryText(QStringLiteral("?"));
    } else if (write) {
        test->quiz->begin(Quiz::Test::Write, Selection::All, test->pairs);
        test->quiz->setEntryText(QStringLiteral("?"));
    } else {
        test->quiz->begin(Quiz::Test::Choice, Selection::All, test->pairs);
    }
    return test;
}

double CpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool planned = argc == 4 && std::strcmp(argv[1], "planned") == 0;
    if (argc != 4
        || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "choice") != 0
            && !planned)) {
        std::fprintf(stderr, "usage: %s write|choice|planned PAIRS[,PAIRS...] QUESTIONS\n",
                     argv[0]);
        return 2;
    }
    const bool write = std::strcmp(argv[1], "write") == 0 || planned;
    const int questions = std::atoi(argv[3]);
    std::vector<std::unique_ptr<Test>> tests;
    for (char *size = std::strtok(argv[2], ","); size; size = std::strtok(nullptr, ","))
        tests.push_back(StartTest(write, planned, std::atoi(size)));

    if (tests.size() == 1) {
        Quiz &quiz = *tests.front()->quiz;
        CALLGRIND_START_INSTRUMENTATION;
        AskQuestions(quiz, write, warmUpQuestions);
        CALLGRIND_ZERO_STATS;
        AskQuestions(quiz, write, questions);
        CALLGRIND_DUMP_STATS_AT("questions");
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("questions=%d total=%d\n", questions, quiz.state().totalCount());
        return 0;
    }

    const int perBlock = std::max(1, questions / blocks);
    for (int block = -1; block < blocks; ++block) {
        for (const auto &test : tests) {
            const double start = CpuNanoseconds();
            AskQuestions(*test->quiz, write, block < 0 ? warmUpQuestions : perBlock);
            if (block >= 0)
                test->blockNanoseconds.push_back((CpuNanoseconds() - start) / perBlock);
        }
    }
    for (const auto &test : tests)
        std::printf("ns_per_question_%d=%.1f\n", test->pairCount, Median(test->blockNanoseconds));
    return 0;
}
