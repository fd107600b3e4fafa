// Runs a number of questions on a test of a given size, for counting under callgrind what one
// question costs: instructions and simulated cache misses. Only the measured questions are
// collected; everything before them runs uninstrumented. Run natively, it prints the time per
// question instead, for sizes beyond what the per-question benchmark covers.
//
//   valgrind --tool=callgrind --instr-atstart=no --cache-sim=yes
//            glosso_questioncount write|choice PAIRS QUESTIONS

#include "dictionaryfile.h"
#include "generateddictionary.h"
#include "pairs.h"
#include "quiz.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

namespace {

constexpr quint32 seed = 1234;
// Enough questions to fill the simulated caches before counting starts.
constexpr int warmUpQuestions = 5'000;

// The same question step as the per-question benchmark: one wrong answer, so that the test
// keeps its size, and the next question.
void AskQuestions(Quiz &quiz, bool write, int questions)
{
    for (int i = 0; i < questions; ++i) {
        if (write)
            quiz.CheckAnswer();
        else
            quiz.ChooseAnswer((quiz.rightSlot() + 1) % ChoicePage::choiceCount);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "choice") != 0)) {
        std::fprintf(stderr, "usage: %s write|choice PAIRS QUESTIONS\n", argv[0]);
        return 2;
    }
    const bool write = std::strcmp(argv[1], "write") == 0;
    const int pairCount = std::atoi(argv[2]);
    const int questions = std::atoi(argv[3]);

    const qstlist pairs = BuildPairs(ParseDictionaryBytes(MakeDictionaryBytes(2 * pairCount)));
    Quiz quiz { QRandomGenerator(seed) };
    if (write) {
        quiz.BeginWriteTest(pairs);
        quiz.setEntryText(QStringLiteral("?"));
    } else {
        quiz.BeginChoiceTest(pairs);
    }

    CALLGRIND_START_INSTRUMENTATION;
    AskQuestions(quiz, write, warmUpQuestions);
    CALLGRIND_ZERO_STATS;
    const auto start = std::chrono::steady_clock::now();
    AskQuestions(quiz, write, questions);
    const std::chrono::duration<double, std::nano> elapsed
        = std::chrono::steady_clock::now() - start;
    CALLGRIND_DUMP_STATS_AT("questions");
    CALLGRIND_STOP_INSTRUMENTATION;

    if (!RUNNING_ON_VALGRIND)
        std::printf("ns_per_question=%.1f\n", elapsed.count() / questions);
    std::printf("questions=%d total=%d\n", questions, quiz.totalCount());
    return 0;
}
