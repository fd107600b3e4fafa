// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

// Plays the multiple-choice test through the calls a window would make and checks the page after
// them. The counting tests depend on one rule: a wrong answer leaves its pair in the test, so
// thousands of wrong answers can be given without reaching the end.
class TestQuizChoice : public QObject
{
    Q_OBJECT

private slots:
    void answersToTheEnd();
    void choicesFollowTheRule_data();
    void choicesFollowTheRule();
    void drawsUniformly_data();
    void drawsUniformly();
    void rightSlotIsSpread();
    void emptyButtonsGiveNothingAway();
    void comparesClickedTextExactly_data();
    void comparesClickedTextExactly();
    void ignoresClicksThatCannotCount();
};

namespace {

int EnabledCount(const ChoicePage &page)
{
    return int(std::count(page.choiceEnabled.cbegin(), page.choiceEnabled.cend(), true));
}

// Gives the first button with this caption, or -1 if there is none. Empty buttons have empty
// captions, so the result tells something only for a text that is not empty.
int SlotOf(const ChoicePage &page, const QString &caption)
{
    const auto found = std::find(page.choiceCaptions.cbegin(), page.choiceCaptions.cend(), caption);
    return found == page.choiceCaptions.cend() ? -1 : int(found - page.choiceCaptions.cbegin());
}

} // namespace

void TestQuizChoice::answersToTheEnd()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    const ChoicePage &page = quiz.choicePage();
    QCOMPARE(page.frame, FrameColour::Plain);
    QCOMPARE(Lines(page.statistics), QStringList(StatisticsLines::count, QString()));
    VerifyChoices(quiz);
    // Two pairs offer two different answers: the other two buttons stay empty.
    QCOMPARE(EnabledCount(page), 2);

    // Copies, because the page is a reference and chooseAnswer() puts the next question on it at
    // once. The statistics are then compared with the question that was answered.
    const QString firstQuestion = page.questionCaption;
    const QString firstAnswer = CurrentPair(quiz).answer().toString();
    const int wrong = ChoiceSlot(quiz, false);
    const QString wrongCaption = page.choiceCaptions.at(wrong);
    quiz.chooseAnswer(wrong);
    QCOMPARE(page.frame, FrameColour::Wrong);
    // The six lines in order: three counters, the question, its right answer and the caption
    // clicked. After a right answer the last one is empty.
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right: 0"_s, u"Wrong: 1"_s, u"Total: 1"_s, "Word: "_L1 + firstQuestion,
                           "Right Translation: "_L1 + firstAnswer,
                           "Wrong Translation: "_L1 + wrongCaption }));
    VerifyChoices(quiz);

    const QString question = page.questionCaption;
    const QString answer = CurrentPair(quiz).answer().toString();
    quiz.chooseAnswer(ChoiceSlot(quiz, true));
    QCOMPARE(page.frame, FrameColour::Right);
    QCOMPARE(Lines(page.statistics),
             QStringList({ u"Right: 1"_s,
                           u"Wrong: 1"_s,
                           u"Total: 2"_s,
                           "Word: "_L1 + question,
                           "Right Translation: "_L1 + answer,
                           {} }));
    VerifyChoices(quiz);
    // The right answer took its pair out, and the wrong one before it took out nothing. One pair
    // is left, so the next question has to be the other one.
    QVERIFY(page.questionCaption != question);

    // Answers the last remaining pair. The wrong answer raised the total without bringing the end
    // nearer, so two pairs end at a total of 3.
    quiz.chooseAnswer(ChoiceSlot(quiz, true));
    QCOMPARE(page.questionCaption, u"Start over!"_s);
    // The value-initialised array is all false: no button can be clicked once the test is over.
    QCOMPARE(page.choiceEnabled, (std::array<bool, ChoicePage::choiceCount> {}));
    QCOMPARE(Lines(page.statistics).mid(0, 3),
             QStringList({ u"Right: 2"_s, u"Wrong: 1"_s, u"Total: 3"_s }));

    // A new start keeps the statistics and the frame until the first answer.
    const QStringList lines = Lines(page.statistics);
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    // No count is negative, so a sum of 0 means that all three are 0. The state starts afresh
    // although the page still shows the old lines.
    QCOMPARE(quiz.state().rightCount() + quiz.state().wrongCount() + quiz.state().totalCount(), 0);
    QCOMPARE(Lines(page.statistics), lines);
    QCOMPARE(page.frame, FrameColour::Right);
    VerifyChoices(quiz);
}

void TestQuizChoice::choicesFollowTheRule_data()
{
    QTest::addColumn<PairList>("pairs");

    QTest::newRow("four answers A to D") << Pairs(
        { { u"1"_s, u"A"_s }, { u"2"_s, u"B"_s }, { u"3"_s, u"C"_s }, { u"4"_s, u"D"_s } });
    // For question a with answer b, the other answers are c, a and e. The a would repeat the
    // question, so only c and e may stand beside b and one button stays empty.
    QTest::newRow("answers that are questions") << Pairs(
        { { u"a"_s, u"b"_s }, { u"b"_s, u"c"_s }, { u"c"_s, u"a"_s }, { u"d"_s, u"e"_s } });
    // Five pairs but three different answers. A text may stand on one button only, so the page
    // cannot fill all four.
    QTest::newRow("repeated answers") << Pairs({ { u"1"_s, u"same"_s },
                                                 { u"2"_s, u"same"_s },
                                                 { u"3"_s, u"same"_s },
                                                 { u"4"_s, u"other"_s },
                                                 { u"5"_s, u"third"_s } });
    QTest::newRow("three pairs") << Pairs(
        { { u"a"_s, u"1"_s }, { u"b"_s, u"2"_s }, { u"c"_s, u"3"_s } });
    QTest::newRow("one pair") << Pairs({ { u"a"_s, u"1"_s } });
    // NULL is an ordinary word here, once as a question and once as an answer, and must not be
    // taken for a missing text.
    QTest::newRow("question NULL")
        << Pairs({ { u"NULL"_s, u"nichts"_s }, { u"nothing"_s, u"NULL"_s } });
    QTest::newRow("empty texts") << Pairs(
        { { QString(), u"x"_s }, { u"a"_s, QString() }, { u"b"_s, u"y"_s } });
    // Over 40 numbers in a row, i % 30 + 5 gives the values 5 to 34 and ten of them twice. The
    // table thus has repeated answers and answers that are questions at the same time.
    QTest::newRow("many answers, some also questions") << NumberedPairs(
        40, [](int i) { return QString::number(i); },
        [](int i) { return QString::number(i % 30 + 5); });
}

void TestQuizChoice::choicesFollowTheRule()
{
    QFETCH(PairList, pairs);

    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    // Mostly wrong answers, so that the test runs long; a restart after each end.
    for (int question = 0; question < 2000; ++question) {
        VerifyChoices(quiz);
        if (QTest::currentTestFailed())
            return;
        // Every fifth question is answered right, so that the end of a test is reached as well. -1
        // also stands for no wrong choice on offer, as with a single pair, and then the right one
        // is clicked.
        const int wrong = question % 5 == 0 ? -1 : ChoiceSlot(quiz, false);
        quiz.chooseAnswer(wrong >= 0 ? wrong : ChoiceSlot(quiz, true));
        // After the last pair the page has no choices to verify, so the test is begun again before
        // the loop comes round.
        if (quiz.choicePage().questionCaption == u"Start over!"_s)
            QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    }
}

void TestQuizChoice::drawsUniformly_data()
{
    QTest::addColumn<PairList>("pairs");
    QTest::addColumn<int>("rightFirst"); // questions answered right before counting

    const auto q = [](int i) { return u"q%1"_s.arg(i); };
    const auto a = [](int i) { return u"a%1"_s.arg(i); };
    QTest::newRow("few answers") << NumberedPairs(6, q, a) << 0;
    QTest::newRow("many answers") << NumberedPairs(12, q, a) << 0;
    // Four of the twelve pairs are answered first. They must not be asked again, yet their answers
    // still have to turn up as wrong choices.
    QTest::newRow("many answers, some pairs answered") << NumberedPairs(12, q, a) << 4;
    QTest::newRow("each answer twice")
        << NumberedPairs(20, q, [&](int i) { return a(i % 10); }) << 0;
    // Counting from 0, twelve pairs give a0 and the other eight an answer of their own. Beside one
    // of those eight, 12 + 7 = 19 pairs qualify, so a0 should be drawn first in 12 of 19 cases.
    QTest::newRow("one answer on most pairs")
        << NumberedPairs(20, q, [&](int i) { return i < 12 ? a(0) : a(i); }) << 0;
    // Each answer is the question of the next pair, and the last one leads back to the first. For
    // every question one other pair's answer equals it and drops out, which leaves 10 - 2 = 8
    // pairs to draw from.
    QTest::newRow("answers that are questions")
        << NumberedPairs(10, q, [&](int i) { return q((i + 1) % 10); }) << 0;
}

// The question is uniform over the unanswered pairs. The first wrong choice is uniform over
// all pairs, answered or not, whose answer may stand beside the question: an answer given by
// two pairs comes twice as often.
void TestQuizChoice::drawsUniformly()
{
    QFETCH(PairList, pairs);
    QFETCH(int, rightFirst);

    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    for (int i = 0; i < rightFirst; ++i)
        quiz.chooseAnswer(quiz.state().rightSlot());
    // Only wrong answers from here on, so the unanswered pairs stay the same.
    constexpr int questions = 60000;
    // One counter for each pair, all starting at 0.
    QList<int> asked(pairs.size());
    QHash<qsizetype, QHash<QString, int>> offered; // per pair asked: the first wrong choices
    for (int question = 0; question < questions; ++question) {
        VerifyChoices(quiz);
        if (QTest::currentTestFailed())
            return;
        const qsizetype index = quiz.state().currentIndex();
        ++asked[index];
        // The wrong choices fill the other buttons in the order they were drawn.
        const int firstOther = quiz.state().rightSlot() == 0 ? 1 : 0;
        // With the right answer in slot 0 the first draw stands in slot 1, otherwise in slot 0.
        // Only this draw is counted, since later ones depend on what is already on the page. Both
        // hashes create a missing entry as 0.
        ++offered[index][quiz.choicePage().choiceCaptions.at(firstOther)];
        quiz.chooseAnswer(ChoiceSlot(quiz, false));
    }

    // The weight of each answer text: how many pairs give it, whether or not they are still
    // unanswered.
    QHash<QString, int> pairsGiving;
    for (const WordPair &pair : pairs)
        ++pairsGiving[pair.answer().toString()];
    qsizetype unanswered = 0;
    for (qsizetype index = 0; index < pairs.size(); ++index)
        unanswered += quiz.state().unanswered().contains(index) ? 1 : 0;
    QCOMPARE(unanswered, pairs.size() - rightFirst);
    for (qsizetype index = 0; index < pairs.size(); ++index) {
        const WordPair pair = quiz.state().pairs().at(index);
        if (!quiz.state().unanswered().contains(index)) {
            QCOMPARE(asked.at(index), 0);
            continue;
        }
        // With 6 pairs each should come up 60000 / 6 = 10000 times, and with 20 pairs 3000 times.
        // A tenth either way is then 300, several times the spread that chance gives.
        const double expectedAsked = double(questions) / double(unanswered);
        QVERIFY2(asked.at(index) > 0.9 * expectedAsked && asked.at(index) < 1.1 * expectedAsked,
                 qPrintable(u"pair %1 asked %2 times"_s.arg(index).arg(asked.at(index))));

        // A copy for each pair, because the two texts taken out differ from pair to pair: the
        // question itself and its right answer.
        QHash<QString, int> qualifying = pairsGiving;
        qualifying.remove(pair.question().toString());
        qualifying.remove(pair.answer().toString());
        const int qualifyingPairs = std::accumulate(qualifying.cbegin(), qualifying.cend(), 0);
        for (auto it = qualifying.cbegin(); it != qualifying.cend(); ++it) {
            // In the table of 6 pairs, 5 qualify beside a pair asked about 10000 times, so each is
            // expected about 2000 times. The limit below is then 5 * sqrt(2000), about 224.
            const double expected = asked.at(index) * double(it.value()) / qualifyingPairs;
            // value() gives 0 for an answer that was never offered, so a text missing from the
            // draw fails the check instead of being passed over.
            const int count = offered.value(index).value(it.key());
            // Five standard deviations: a fixed seed passes, a skewed draw does not.
            QVERIFY2(qAbs(count - expected) < 5 * std::sqrt(expected),
                     qPrintable(u"%1 beside %2: %3 of %4 expected"_s
                                    .arg(it.key(), pair.question().toString())
                                    .arg(count)
                                    .arg(expected)));
        }
    }
}

void TestQuizChoice::rightSlotIsSpread()
{
    // Twelve different answers, none of them a question, fill all four buttons each time.
    const PairList pairs = NumberedPairs(
        12, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    constexpr int questions = 4000;
    std::array<int, ChoicePage::choiceCount> rightAt {};
    for (int question = 0; question < questions; ++question) {
        const int slot = SlotOf(quiz.choicePage(), CurrentPair(quiz).answer().toString());
        // Finding the caption by its text checks rightSlot() independently. It also stops the test
        // before a result of -1 could be used as an index below.
        QCOMPARE(slot, quiz.state().rightSlot());
        ++rightAt.at(slot);
        quiz.chooseAnswer(ChoiceSlot(quiz, false));
    }
    // An even spread is 4000 / 4 = 1000 for each slot. The limits are 800 and 1200.
    for (const int count : rightAt)
        QVERIFY2(count > questions / 5 && count < questions * 3 / 10,
                 qPrintable(QString::number(count)));
}

void TestQuizChoice::emptyButtonsGiveNothingAway()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    // Per pattern of enabled buttons: how often the right answer stood at each.
    QHash<int, std::array<int, ChoicePage::choiceCount>> rightAt;
    for (int question = 0; question < 6000; ++question) {
        const ChoicePage &page = quiz.choicePage();
        // One bit for each enabled slot: buttons 0 and 2 give 1 + 4 = 5. Two enabled buttons out
        // of four can be placed in six ways, the number of patterns expected below.
        int pattern = 0;
        for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
            pattern |= page.choiceEnabled.at(slot) ? 1 << slot : 0;
        ++rightAt[pattern].at(SlotOf(page, CurrentPair(quiz).answer().toString()));
        quiz.chooseAnswer(ChoiceSlot(quiz, false));
    }
    // Both enabled buttons of every pattern hold the right answer about half of the time.
    QCOMPARE(rightAt.size(), 6);
    for (const auto &counts : std::as_const(rightAt)) {
        const int total = std::accumulate(counts.cbegin(), counts.cend(), 0);
        for (const int count : counts) {
            // Zero is the count of a disabled button and is passed over. An enabled button that
            // never held the right answer is still caught, because the other one then has the
            // whole total and exceeds three fifths.
            if (count > 0)
                QVERIFY2(count > total * 2 / 5 && count < total * 3 / 5,
                         qPrintable(u"%1 of %2"_s.arg(count).arg(total)));
        }
    }
}

void TestQuizChoice::comparesClickedTextExactly_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("right");

    // In the text of a Qt button an ampersand marks a shortcut, and the next row looks like rich
    // text. The quiz has to compare the plain dictionary text in both cases.
    QTest::newRow("ampersand") << u"and"_s << u"rock & roll"_s << true;
    QTest::newRow("markup") << u"bold"_s << u"<b>x</b>"_s << true;
    QTest::newRow("surrounding spaces") << u"spaced"_s << u" cat "_s << true;
    // The answer to "kitten" is "cat" without spaces. If captions were trimmed before comparing,
    // the answer of the "spaced" pair would wrongly count here.
    QTest::newRow("spaces matter") << u"kitten"_s << u" cat "_s << false;
}

void TestQuizChoice::comparesClickedTextExactly()
{
    QFETCH(QString, question);
    QFETCH(QString, clicked);
    QFETCH(bool, right);

    // Four pairs with four different answers: all of them are on the page whatever the question,
    // so the slot looked up below exists in every row.
    const PairList pairs = Pairs({ { u"and"_s, u"rock & roll"_s },
                                   { u"bold"_s, u"<b>x</b>"_s },
                                   { u"spaced"_s, u" cat "_s },
                                   { u"kitten"_s, u"cat"_s } });
    Quiz quiz = SeededQuiz();
    StartChoiceTestOn(quiz, pairs, question);
    if (QTest::currentTestFailed())
        return;
    // Read before the click, after which the current pair may be another one.
    const QString answer = CurrentPair(quiz).answer().toString();
    const int slot = SlotOf(quiz.choicePage(), clicked);
    QVERIFY(slot >= 0);
    quiz.chooseAnswer(slot);
    const StatisticsLines &statistics = quiz.choicePage().statistics;
    QCOMPARE(quiz.state().rightCount(), right ? 1 : 0);
    QCOMPARE(statistics.line(4), "Right Translation: "_L1 + answer);
    QCOMPARE(statistics.line(5), right ? QString() : "Wrong Translation: "_L1 + clicked);
}

void TestQuizChoice::ignoresClicksThatCannotCount()
{
    Quiz quiz = SeededQuiz();
    // A snapshot of the quiz as text. Comparing it before and after a click shows that the click
    // changed nothing described there; this first one is taken before any test has begun.
    QString before = Describe(quiz);
    quiz.chooseAnswer(0);
    QCOMPARE(Describe(quiz), before);

    // One pair: three buttons stay empty and disabled.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, Pairs({ { u"one"_s, u"eins"_s } })));
    QCOMPARE(EnabledCount(quiz.choicePage()), 1);
    before = Describe(quiz);
    // Runs from -1 to 4, one beyond the buttons on either side, so slots out of range are tried
    // along with the disabled ones.
    for (int slot = -1; slot <= ChoicePage::choiceCount; ++slot) {
        if (slot != quiz.state().rightSlot())
            quiz.chooseAnswer(slot);
    }
    QCOMPARE(Describe(quiz), before);

    // The only pair is answered and the test is over. The slot that was right a moment ago is
    // clicked again below and must not count a second time.
    quiz.chooseAnswer(quiz.state().rightSlot());
    QCOMPARE(quiz.choicePage().questionCaption, u"Start over!"_s);
    before = Describe(quiz);
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
        quiz.chooseAnswer(slot);
    QCOMPARE(Describe(quiz), before);

    // The write test disables the buttons of a running choice test.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, DogCat()));
    before = Describe(quiz);
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
        quiz.chooseAnswer(slot);
    QCOMPARE(Describe(quiz), before);
}

QTEST_GUILESS_MAIN(TestQuizChoice)
#include "tst_quiz_choice.moc"
