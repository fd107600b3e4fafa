// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "quizfixtures.h"

#include <string>

using namespace Qt::StringLiterals;

// Covers what the write test and the choice test have in common inside one Quiz: refusing to
// begin, jokers, peeking, switching between the two pages and running to the end. The helpers
// below play a whole test and check it at each step. They use QTest macros, which on failure leave
// only the function they stand in, so callers look at QTest::currentTestFailed() before going on.
class TestQuizShared : public QObject
{
    Q_OBJECT

private slots:
    void refusesEmptyDictionary_data();
    void refusesEmptyDictionary();
    void countsJokers();
    void peekShowsTheTestStartedLast();
    void peekAfterTheEndShowsTheLastAnswer_data();
    void peekAfterTheEndShowsTheLastAnswer();
    void startingOneTestDisablesTheOther();
    void degenerateDictionariesFinish_data();
    void degenerateDictionariesFinish();
    void pagesOutliveTheirDictionary();
};

namespace {

// Names the test a data row wants under way. Nothing means that begin() has not been called yet.
enum class Running { Nothing, WriteTest, ChoiceTest };

// Plays the running write test to its end in cycles of three steps. It must be called with a write
// test under way, since an end is recognised by the check button being disabled.
void FinishWriteTest(Quiz &quiz)
{
    const qsizetype pairs = quiz.state().pairs().size();
    // A wrong answer, a skip and a right answer in turn, with both hints in between.
    for (int step = 0; quiz.writePage().checkEnabled; ++step) {
        // One step in three is a right answer, and each of those strikes a pair. Two pairs
        // therefore end at step 5, the last one below 3 * 2; reaching the bound means a right
        // answer struck nothing.
        QVERIFY(step < 3 * pairs);
        quiz.showLengthHint();
        quiz.showFirstLetterHint();
        // Kept as a copy, because answering or skipping replaces the caption, and the check of the
        // next draw needs the question that came before it.
        const QString shown = quiz.writePage().questionCaption;
        if (step % 3 == 1) {
            quiz.skipQuestion();
        } else {
            const QString answer = *quiz.peekAnswer();
            // The added question mark makes the text wrong for an empty answer as well: "" becomes
            // "?". Setting the text also replaces what the hints left in the entry.
            quiz.setEntryText(step % 3 == 0 ? answer + u'?' : answer);
            quiz.checkAnswer();
        }
        // After the last right answer there is no further draw to check, only the end caption.
        if (quiz.writePage().checkEnabled)
            VerifyWriteDraw(quiz, shown);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(quiz.writePage().questionCaption, u"Start over!"_s);
    QCOMPARE(quiz.state().rightCount(), pairs);
}

// Plays the running choice test to its end, which shows as all choices being disabled.
void FinishChoiceTest(Quiz &quiz)
{
    const qsizetype pairs = quiz.state().pairs().size();
    // A wrong answer where there is one, then a right answer.
    for (int step = 0;
         quiz.choicePage().choiceEnabled != std::array<bool, ChoicePage::choiceCount> {}; ++step) {
        // Every odd step is a right answer, so two pairs need at most four steps. Where no wrong
        // choice exists, the even steps are right too and the test ends sooner.
        QVERIFY(step < 2 * pairs);
        VerifyChoices(quiz);
        if (QTest::currentTestFailed())
            return;
        // ChoiceSlot() gives a negative number when there is no such choice, as when every pair
        // has the same answer. The right slot is taken then, so that the test still moves on.
        const int wrong = step % 2 == 0 ? ChoiceSlot(quiz, false) : -1;
        quiz.chooseAnswer(wrong >= 0 ? wrong : ChoiceSlot(quiz, true));
    }
    QCOMPARE(quiz.choicePage().questionCaption, u"Start over!"_s);
    QCOMPARE(quiz.state().rightCount(), pairs);
}

// The characters, read in this file: the address sanitizer does not see reads inside Qt.
std::u16string Characters(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.constData()),
                          std::size_t(text.size()));
}

// Triggers the actions of both pages, whichever test ran last. useJoker() is left out because it
// still counts after the end of a test.
void PokeEverything(Quiz &quiz)
{
    quiz.checkAnswer();
    quiz.skipQuestion();
    quiz.showLengthHint();
    quiz.showFirstLetterHint();
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
        quiz.chooseAnswer(slot);
}

} // namespace

void TestQuizShared::refusesEmptyDictionary_data()
{
    QTest::addColumn<Running>("running");

    QTest::newRow("before any test") << Running::Nothing;
    QTest::newRow("during the write test") << Running::WriteTest;
    QTest::newRow("during the choice test") << Running::ChoiceTest;
}

void TestQuizShared::refusesEmptyDictionary()
{
    QFETCH(Running, running);

    Quiz quiz = SeededQuiz();
    if (running == Running::WriteTest)
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    if (running == Running::ChoiceTest)
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    // Once a test runs, this brings its joker count to 1. A begin() that succeeds sets the count
    // back to 0, so the refused calls below have something they could wrongly reset.
    quiz.useJoker();
    const QString before = Describe(quiz);
    const qsizetype pairs = quiz.state().pairs().size();

    // A refused begin() must leave the running test as it was, so the empty list has to be noticed
    // before anything is changed.
    QVERIFY(!quiz.begin(Quiz::Test::Write, Selection::All, {}));
    QVERIFY(!quiz.begin(Quiz::Test::Choice, Selection::All, {}));
    QCOMPARE(Describe(quiz), before);
    QCOMPARE(quiz.state().pairs().size(), pairs);
}

void TestQuizShared::countsJokers()
{
    Quiz quiz = SeededQuiz();
    QCOMPARE(quiz.peekAnswer(), std::nullopt);
    // Without a test there is no answer to reveal, so this joker is not counted.
    quiz.useJoker();
    QCOMPARE(quiz.jokersMessage(), u"Jokers used:0"_s);

    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    for (int peek = 0; peek < 2; ++peek) {
        // Peeking alone does not count: two peeks and two useJoker() calls give 2, not 4.
        QCOMPARE(quiz.peekAnswer(), CurrentPair(quiz).answer().toString());
        quiz.useJoker();
    }
    QCOMPARE(quiz.jokersMessage(), u"Jokers used:2"_s);
    // A joker is no answer, so the right and wrong counts do not move.
    QCOMPARE(quiz.state().totalCount(), 0);

    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    QCOMPARE(quiz.jokersMessage(), u"Jokers used:0"_s);
}

void TestQuizShared::peekShowsTheTestStartedLast()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    // Dictionaries of a single pair make the drawn question, and so the expected answer, certain.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, Pairs({ { u"sun"_s, u"Sonne"_s } })));
    QCOMPARE(quiz.peekAnswer(), u"Sonne"_s);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, Pairs({ { u"moon"_s, u"Mond"_s } })));
    QCOMPARE(quiz.peekAnswer(), u"Mond"_s);
}

void TestQuizShared::peekAfterTheEndShowsTheLastAnswer_data()
{
    QTest::addColumn<Running>("test");

    QTest::newRow("write test") << Running::WriteTest;
    QTest::newRow("choice test") << Running::ChoiceTest;
}

void TestQuizShared::peekAfterTheEndShowsTheLastAnswer()
{
    QFETCH(Running, test);

    Quiz quiz = SeededQuiz();
    QString lastAnswer;
    if (test == Running::WriteTest) {
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
        while (quiz.writePage().checkEnabled) {
            // Read before answering. When the loop ends, this still holds the answer of the pair
            // that finished the test.
            lastAnswer = CurrentPair(quiz).answer().toString();
            quiz.setEntryText(lastAnswer);
            quiz.checkAnswer();
        }
    } else {
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
        // DogCat() has two pairs, so two right answers finish the test.
        while (quiz.state().rightCount() < 2) {
            lastAnswer = CurrentPair(quiz).answer().toString();
            quiz.chooseAnswer(ChoiceSlot(quiz, true));
        }
    }
    // The last pair stays current after the end, and a joker spent on it is still counted.
    QCOMPARE(quiz.peekAnswer(), lastAnswer);
    quiz.useJoker();
    QCOMPARE(quiz.jokersMessage(), u"Jokers used:1"_s);
}

void TestQuizShared::startingOneTestDisablesTheOther()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    quiz.setEntryText(u"Hund"_s);
    quiz.checkAnswer();
    // This refers to the quiz's own page and so follows later changes, while the caption and lines
    // taken from it are copies to compare with.
    const WritePage &write = quiz.writePage();
    const QString writeCaption = write.questionCaption;
    const QStringList writeLines = Lines(write.statistics);

    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    // Starting the other test empties the entry and disables the controls, but leaves the last
    // question and the statistics readable.
    QCOMPARE(write.entryText, QString());
    QVERIFY(!write.entryEnabled && !write.checkEnabled && !write.nextEnabled);
    QVERIFY(!write.lengthHintEnabled && !write.firstLetterHintEnabled);
    QCOMPARE(write.questionCaption, writeCaption);
    QCOMPARE(Lines(write.statistics), writeLines);
    // Counts are not negative, so a sum of 0 means that each of them was reset.
    QCOMPARE(quiz.state().rightCount() + quiz.state().wrongCount() + quiz.state().totalCount(), 0);

    quiz.chooseAnswer(ChoiceSlot(quiz, true));
    const ChoicePage &choice = quiz.choicePage();
    const QString choiceCaption = choice.questionCaption;
    const auto choiceCaptions = choice.choiceCaptions;
    const QStringList choiceLines = Lines(choice.statistics);

    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    // The braces give an array of false, so this compares all the choices at once.
    QCOMPARE(choice.choiceEnabled, (std::array<bool, ChoicePage::choiceCount> {}));
    QCOMPARE(choice.questionCaption, choiceCaption);
    QCOMPARE(choice.choiceCaptions, choiceCaptions);
    QCOMPARE(Lines(choice.statistics), choiceLines);
    QCOMPARE(write.entryText, QString());
    QVERIFY(write.entryEnabled && write.checkEnabled && write.nextEnabled);
    QCOMPARE(quiz.state().rightCount() + quiz.state().wrongCount() + quiz.state().totalCount(), 0);
}

void TestQuizShared::degenerateDictionariesFinish_data()
{
    QTest::addColumn<PairList>("pairs");

    QTest::newRow("one pair") << Pairs({ { u"dog"_s, u"Hund"_s } });
    // The second translation of the same word may not be offered as a wrong choice, so the right
    // answer stands alone here.
    QTest::newRow("two pairs, one question")
        << Pairs({ { u"bank"_s, u"Bank"_s }, { u"bank"_s, u"Ufer"_s } });
    QTest::newRow("three pairs") << Pairs(
        { { u"a"_s, u"1"_s }, { u"b"_s, u"2"_s }, { u"c"_s, u"3"_s } });
    // With x as the only answer there is no wrong choice to pick, and each step of the choice test
    // has to be right.
    QTest::newRow("four pairs, one answer") << Pairs(
        { { u"a"_s, u"x"_s }, { u"b"_s, u"x"_s }, { u"c"_s, u"x"_s }, { u"d"_s, u"x"_s } });
    // The word NULL is ordinary text and must not be taken for a missing question.
    QTest::newRow("question NULL")
        << Pairs({ { u"NULL"_s, u"nichts"_s }, { u"dog"_s, u"Hund"_s } });
    QTest::newRow("answer is the other question")
        << Pairs({ { u"a"_s, u"b"_s }, { u"b"_s, u"a"_s } });
    // Null strings stand on either side and on both, so no code may rely on a question or an
    // answer having a first character.
    QTest::newRow("empty texts") << Pairs(
        { { QString(), QString() }, { QString(), u"x"_s }, { u"y"_s, QString() } });
    QTest::newRow("one question dominates") << Pairs(Dominated(20));
}

void TestQuizShared::degenerateDictionariesFinish()
{
    QFETCH(PairList, pairs);

    Quiz quiz = SeededQuiz();
    // Several runs, as each start draws a different order.
    for (int run = 0; run < 20 && !QTest::currentTestFailed(); ++run) {
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
        FinishWriteTest(quiz);
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
        FinishChoiceTest(quiz);
    }

    // With the right answer in the entry, a checkAnswer() that still worked after the end would
    // count it and change the description. The snapshot is taken after this line because the entry
    // itself may be part of it.
    quiz.setEntryText(CurrentPair(quiz).answer().toString());
    const QString ended = Describe(quiz);
    PokeEverything(quiz);
    QCOMPARE(Describe(quiz), ended);
}

void TestQuizShared::pagesOutliveTheirDictionary()
{
    // Pairs built from a dictionary may point into its text, which goes with the last pair;
    // a page text sharing it would read freed memory once the next test drops those pairs.
    const auto pairsOf
        = [](const char *text) { return buildPairs(parseDictionaryBytes(QByteArrayView(text))); };
    Quiz quiz = SeededQuiz();
    // The pairs are passed as a temporary, so after this call only the quiz can keep the
    // dictionary's text alive.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairsOf("moon\nMond\n")));
    // Noted now, since the next begin() replaces the state this slot belongs to.
    const int rightSlot = quiz.state().rightSlot();
    // A hint that is the whole answer could share its text too.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairsOf("one\n1\n")));
    quiz.showFirstLetterHint();
    const std::optional<QString> peek = quiz.peekAnswer();
    // Drops the pairs of the second dictionary, as the second begin() dropped those of the first.
    // The texts compared below must by now own their characters.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairsOf("tree\nBaum\n")));

    const ChoicePage &choice = quiz.choicePage();
    QCOMPARE(Characters(choice.questionCaption), u"moon");
    QCOMPARE(Characters(choice.choiceCaptions.at(rightSlot)), u"Mond");
    // The hint is still in the entry: starting a write test over another write test does not empty
    // it, unlike starting a choice test.
    QCOMPARE(Characters(quiz.writePage().entryText), u"1");
    QVERIFY(peek);
    QCOMPARE(Characters(*peek), u"1");
}

QTEST_GUILESS_MAIN(TestQuizShared)
#include "tst_quiz_shared.moc"
