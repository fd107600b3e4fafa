// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/flashcards.h"
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

// What the card shows at the end of a script.
enum class Side { Question, Answer, StartOver };
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(FrameColour)

class TestFlashcards : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it runs script_data() first, then script() once for each row.
    // The other two pairs of slots work the same way.
    void script_data();
    void script();
    void gradesAsSelfGraded_data();
    void gradesAsSelfGraded();
    void beginsOverTheSelection_data();
    void beginsOverTheSelection();
};

namespace {

// A fixed clock, so a stored answer date can be compared exactly in gradesAsSelfGraded().
constexpr qint64 now = 1'800'000'000;

// Both sources of variation are pinned here: the seed fixes the random choices and the lambda
// fixes the time. A failing row therefore fails the same way on each run.
Flashcards SeededCards(quint32 seed = 1234)
{
    return Flashcards(QRandomGenerator(seed), [] { return now; });
}

// Plays a script: s starts over every pair, r repeats the cards not known, t turns, k says
// "I know", d "I don't know". Gives the questions each card showed as it appeared.
QStringList play(Flashcards &cards, const PairList &pairs, const QString &script)
{
    QStringList shown;
    for (const QChar step : script) {
        // Taken before the step, because a changed total is how an accepted verdict is recognised.
        // In "std" the t leaves the total at 0 and adds nothing; the d raises it to 1 and adds the
        // next question, so two cards were shown.
        const qsizetype totalBefore = cards.state().totalCount();
        switch (step.unicode()) {
        case u's':
            cards.begin(Selection::All, pairs);
            shown.append(cards.question().value_or(QString()));
            // Leaves out the check after the switch. Starting again sets the total back to zero,
            // which would look like an answer there: the last s of "stktks" takes it from 2 to 0
            // and would list its card twice.
            continue;
        // No pairs are passed, so r builds on what an earlier s set up. A refused begin adds no
        // card to the list.
        case u'r':
            if (cards.begin(Selection::Missed))
                shown.append(*cards.question());
            continue;
        case u't':
            cards.turn();
            break;
        case u'k':
            cards.know();
            break;
        case u'd':
            cards.dontKnow();
            break;
        }
        // An answer shows the next card, even when it asks the same question again.
        if (cards.state().totalCount() != totalBefore && cards.question())
            shown.append(*cards.question());
    }
    return shown;
}

// The card order is random, so a row cannot name the answer it expects; it is looked up from the
// question last shown. The first pair with that question wins, and a question not found gives a
// null string.
QString answerOf(const PairList &pairs, const QString &question)
{
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        if (pairs.question(pair) == question)
            return pairs.answer(pair).toString();
    }
    return QString();
}

} // namespace

void TestFlashcards::script_data()
{
    QTest::addColumn<PairList>("pairs");
    QTest::addColumn<QString>("script");
    QTest::addColumn<Side>("side");
    QTest::addColumn<bool>("verdictEnabled");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("total");
    // Counts cards, not verdicts: a card missed twice counts once, and knowing it later in the
    // same round does not take it off.
    QTest::addColumn<int>("toRepeat");
    QTest::addColumn<FrameColour>("frame");
    // Counts appearances, so a card that comes back is counted again.
    QTest::addColumn<int>("cardsShown");

    const PairList dogCat = DogCat();
    const PairList one = Pairs({ { u"dog"_s, u"Hund"_s } });
    QTest::newRow("a new card shows its question") << dogCat << u"s"_s << Side::Question << false
                                                   << 0 << 0 << 0 << 0 << FrameColour::Plain << 1;
    QTest::newRow("turn shows the answer")
        << dogCat << u"st"_s << Side::Answer << true << 0 << 0 << 0 << 0 << FrameColour::Plain << 1;
    // The second turn puts the question back but leaves the verdict enabled: having seen the
    // answer once is what counts, not which side is up.
    QTest::newRow("turn again shows the question") << dogCat << u"stt"_s << Side::Question << true
                                                   << 0 << 0 << 0 << 0 << FrameColour::Plain << 1;
    QTest::newRow("no verdict before the card is turned")
        << dogCat << u"skd"_s << Side::Question << false << 0 << 0 << 0 << 0 << FrameColour::Plain
        << 1;
    QTest::newRow("know counts right and shows the other card")
        << dogCat << u"stk"_s << Side::Question << false << 1 << 0 << 1 << 0 << FrameColour::Right
        << 2;
    QTest::newRow("don't know counts wrong and shows the other card")
        << dogCat << u"std"_s << Side::Question << false << 0 << 1 << 1 << 1 << FrameColour::Wrong
        << 2;
    // The first card is turned twice and so judged with its question up, and k still counts.
    QTest::newRow("every card known ends the test")
        << dogCat << u"sttktk"_s << Side::StartOver << false << 2 << 0 << 2 << 0
        << FrameColour::Right << 2;
    // Call the cards A and B. A is missed (wrong 1), B is known (right 1), A returns and is known
    // (right 2). That makes a total of 3 and three cards shown, with one card still to repeat. The
    // frame follows the last verdict.
    QTest::newRow("a card not known comes back after the other")
        << dogCat << u"stdtktk"_s << Side::StartOver << false << 2 << 1 << 3 << 1
        << FrameColour::Right << 3;
    // With one pair there is no other card to put between, so the same question is listed three
    // times: at the start and after each of the two misses.
    QTest::newRow("a lone card not known comes straight back")
        << one << u"stdtd"_s << Side::Question << false << 0 << 2 << 2 << 1 << FrameColour::Wrong
        << 3;
    // After the first k the test is over, so the t, k and d that follow must leave the total at 1.
    QTest::newRow("no verdict after the end") << one << u"stktkd"_s << Side::StartOver << false << 1
                                              << 0 << 1 << 0 << FrameColour::Right << 1;
    // The fourth card is the missed one, asked again by r. The new round also clears the count of
    // cards to repeat, which stood at 1 before it.
    QTest::newRow("repeat asks the cards not known, counters from zero")
        << dogCat << u"stdtktkr"_s << Side::Question << false << 0 << 0 << 0 << 0
        << FrameColour::Plain << 4;
    QTest::newRow("a repeat known ends") << dogCat << u"stdtktkrtk"_s << Side::StartOver << false
                                         << 1 << 0 << 1 << 0 << FrameColour::Right << 4;
    // Nothing was missed, so begin() refuses. The finished round has to survive that with its
    // counters, frame and end card as they were.
    QTest::newRow("nothing to repeat changes nothing")
        << dogCat << u"stktkr"_s << Side::StartOver << false << 2 << 0 << 2 << 0
        << FrameColour::Right << 2;
    QTest::newRow("start over begins again") << dogCat << u"stktks"_s << Side::Question << false
                                             << 0 << 0 << 0 << 0 << FrameColour::Plain << 3;
}

void TestFlashcards::script()
{
    QFETCH(PairList, pairs);
    QFETCH(QString, script);
    QFETCH(Side, side);
    QFETCH(bool, verdictEnabled);
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, total);
    QFETCH(int, toRepeat);
    QFETCH(FrameColour, frame);
    QFETCH(int, cardsShown);

    // The rows name no card that must come first, so their expectations have to hold for each of
    // these seeds.
    for (const quint32 seed : { 1u, 2u, 3u, 4u }) {
        Flashcards cards = SeededCards(seed);
        const QStringList shown = play(cards, pairs, script);
        const FlashcardPage &page = cards.page();
        // Must come before the uses of shown.last() below. Every row expects at least one card,
        // and a failed QCOMPARE leaves the function, so the list is not empty there.
        QCOMPARE(shown.size(), cardsShown);
        switch (side) {
        case Side::Question:
            QCOMPARE(page.card, shown.last());
            QVERIFY(!page.turned);
            QVERIFY(page.turnEnabled);
            break;
        case Side::Answer:
            QCOMPARE(page.card, answerOf(pairs, shown.last()));
            QCOMPARE(cards.turnedAnswer(), page.card);
            QVERIFY(page.turned);
            break;
        case Side::StartOver:
            QCOMPARE(page.card, u"Start over!"_s);
            QVERIFY(!page.turnEnabled);
            QVERIFY(!cards.question());
            QVERIFY(page.summary);
            break;
        }
        QCOMPARE(page.verdictEnabled, verdictEnabled);
        QCOMPARE(cards.state().rightCount(), right);
        QCOMPARE(cards.state().wrongCount(), wrong);
        QCOMPARE(cards.state().totalCount(), total);
        QCOMPARE(page.wordsToRepeat, toRepeat);
        QCOMPARE(page.frame, frame);
        // The other card follows an answer where there is one; a card not known comes back,
        // one known does not.
        if (pairs.size() == 2 && shown.size() >= 2)
            QCOMPARE_NE(shown.at(0), shown.at(1));
        // The script misses the first card and knows the second, so the third must be the first
        // again. The rows that start this way show three or four cards, which keeps index 2 in
        // range.
        if (pairs.size() == 2 && script.startsWith(u"stdtk"_s))
            QCOMPARE(shown.at(2), shown.at(0));
        // The space after the colon appears once something has been answered: "Right:0" on a fresh
        // page, "Right: 2" later.
        const QString separator = total > 0 ? u": "_s : u":"_s;
        QCOMPARE(page.statistics.line(0), u"Right"_s + separator + QString::number(right));
        QCOMPARE(page.statistics.line(1), u"Wrong"_s + separator + QString::number(wrong));
        QCOMPARE(page.statistics.line(2), u"Total"_s + separator + QString::number(total));
    }
}

void TestFlashcards::gradesAsSelfGraded_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("errorsAdded");

    // Both enum values are stored as int and the review's rating is cast to match, so the column
    // needs no type of its own.
    QTest::newRow("I know") << true << int(Fsrs::Good) << 0;
    QTest::newRow("I don't know") << false << int(Fsrs::Again) << 1;
}

void TestFlashcards::gradesAsSelfGraded()
{
    QFETCH(bool, known);
    QFETCH(int, rating);
    QFETCH(int, errorsAdded);

    // The checks below read this same object after the verdict, so the grade has to reach it
    // through begin(). It holds one pair of grades, matching the single word at index 0.
    Progress progress = Progress::kept();
    progress.append(Grade(), Grade());
    Flashcards cards = SeededCards();
    QVERIFY(cards.begin(Selection::All, Pairs({ { u"dog"_s, u"Hund"_s } }), progress));
    // Needed first: a verdict on a card not yet turned is ignored, and there would be nothing to
    // compare.
    cards.turn();
    known ? cards.know() : cards.dontKnow();

    // Graded by the same rules as a checked answer, right or wrong.
    Progress checked = Progress::kept();
    // Starts from the same grades as the progress above, so a difference in the results can come
    // only from how the answer was graded.
    checked.append(Grade(), Grade());
    TestGrading grading;
    grading.begin(checked);
    // The time given is the one the cards' clock returns; another time could change the grade and
    // spoil the comparison.
    grading.answer(0, known, now);
    QCOMPARE(progress.answerGrade(0).grade, checked.answerGrade(0).grade);
    QCOMPARE(progress.answerGrade(0).preGrade, checked.answerGrade(0).preGrade);
    QCOMPARE(progress.answerGrade(0).errorCount, errorsAdded);
    QCOMPARE(progress.answerGrade(0).date, now);

    // The log tells the learner's own verdict from a checked one.
    const QList<Progress::SessionAnswer> answers = progress.sessionAnswers();
    // Guards answers[0]: one verdict must log exactly one answer.
    QCOMPARE(answers.size(), 1);
    QCOMPARE(int(answers[0].review.rating), rating);
    QCOMPARE(answers[0].review.test, Review::Flashcards);
    QCOMPARE(answers[0].review.source, Review::SelfGraded);
}

void TestFlashcards::beginsOverTheSelection_data()
{
    QTest::addColumn<int>("words");
    // An empty array sets no limit, so all three words are asked. Otherwise a set bit lets in the
    // pair at that index.
    QTest::addColumn<QBitArray>("inPractice");
    // As the rows use it, 0 asks the questions, 1 the answers and 2 both.
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("sessionSize");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("begun");
    QTest::addColumn<QStringList>("questions");

    const QStringList all { u"dog"_s, u"cat"_s, u"cow"_s };
    QBitArray first(3);
    first.setBit(0);
    QTest::newRow("all") << int(Selection::All) << QBitArray() << 0 << 0 << false << true << all;
    QTest::newRow("a lesson") << int(Selection::All) << first << 0 << 0 << false << true
                              << QStringList { u"dog"_s };
    QTest::newRow("answers asked")
        << int(Selection::All) << first << 1 << 0 << false << true << QStringList { u"Hund"_s };
    // One pair in practice gives two cards here, one for each side.
    QTest::newRow("both ways") << int(Selection::All) << first << 2 << 0 << false << true
                               << QStringList { u"dog"_s, u"Hund"_s };
    // Which two of the three words come is random, so no questions are listed; the test checks
    // their number and that they differ.
    QTest::newRow("session size") << int(Selection::All) << QBitArray() << 0 << 2 << false << true
                                  << QStringList();
    QTest::newRow("due without progress")
        << int(Selection::Due) << QBitArray() << 0 << 0 << false << false << QStringList();
    // With progress kept but no word practised yet, all three words count as due. Without
    // progress, as in the row above, the same selection is refused.
    QTest::newRow("due, never practised: every word")
        << int(Selection::Due) << QBitArray() << 0 << 0 << true << true << all;
    QTest::newRow("nothing missed yet")
        << int(Selection::Missed) << QBitArray() << 0 << 0 << false << false << QStringList();
}

void TestFlashcards::beginsOverTheSelection()
{
    QFETCH(int, words);
    QFETCH(QBitArray, inPractice);
    QFETCH(int, direction);
    QFETCH(int, sessionSize);
    QFETCH(bool, kept);
    QFETCH(bool, begun);
    QFETCH(QStringList, questions);

    const PairList pairs
        = Pairs({ { u"dog"_s, u"Hund"_s }, { u"cat"_s, u"Katze"_s }, { u"cow"_s, u"Kuh"_s } });
    Progress progress = kept ? Progress::notPractised(pairs.size()) : Progress();
    Selection selection { Selection::Words(words) };
    selection.inPractice = inPractice;
    selection.plan.direction = StudyPlan::Direction(direction);
    selection.plan.sessionSize = sessionSize;
    Flashcards cards = SeededCards();
    QCOMPARE(cards.begin(selection, pairs, progress), begun);
    if (!begun) {
        QVERIFY(!cards.question());
        // A refused begin on new cards leaves the placeholder text, not an empty card.
        QCOMPARE(cards.page().card, u"unknown word"_s);
        return;
    }
    // Knowing every card asks each once.
    QStringList asked;
    while (const std::optional<QString> question = cards.question()) {
        asked.append(*question);
        cards.turn();
        cards.know();
        // Stops a loop that would otherwise run on if known cards kept coming back. Three pairs
        // asked both ways make at most six cards.
        QVERIFY(asked.size() <= pairs.size() * 2);
    }
    if (sessionSize > 0) {
        QCOMPARE(asked.size(), sessionSize);
        // A set drops duplicates, so a session that asked one word twice would give 1 here instead
        // of 2.
        QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), sessionSize);
        return;
    }
    // Cards come in random order, so both lists are sorted and only their contents are compared.
    asked.sort();
    questions.sort();
    QCOMPARE(asked, questions);
}

QTEST_GUILESS_MAIN(TestFlashcards)
#include "tst_flashcards.moc"
