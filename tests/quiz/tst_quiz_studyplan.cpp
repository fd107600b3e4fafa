// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Both tests under a study plan: the way each pair is asked and graded, the choices' side,
// and, for random plans and answers, that no pair outside the plan is asked and that every
// session ends.
class TestQuizStudyPlan : public QObject
{
    Q_OBJECT

private slots:
    void asksAndGradesEachWay_data();
    void asksAndGradesEachWay();
    void choicesComeFromTheAnswersSide();
    void randomPlansAskOnlyThePlan();
    void limitedSessionEndsWithItsSummary();
};

namespace {

// A fixed time in seconds, so that what is due does not depend on when the test runs.
constexpr qint64 now = 1'800'000'000;

using Asked = QSet<std::pair<QString, QString>>;

// Answers every question of the running test right, recording what was asked.
Asked answerAllRight(Quiz &quiz, bool choice)
{
    // Returns the questions as they were asked, so a pair asked backwards is recorded with its
    // sides swapped. The step limit keeps a session that never ends from hanging; its result is
    // then compared like any other.
    Asked asked;
    for (int step = 0; step < 1000 && !quiz.state().isFinished(); ++step) {
        // Taken before answering, as the answer draws the next pair.
        const WordPair current = CurrentPair(quiz);
        const auto question
            = std::make_pair(current.question().toString(), current.answer().toString());
        if (asked.contains(question))
            return {}; // asked twice: shows as a mismatch
        asked.insert(question);
        if (choice) {
            quiz.chooseAnswer(ChoiceSlot(quiz, true));
        } else {
            quiz.setEntryText(question.second);
            quiz.checkAnswer();
        }
    }
    return asked;
}

// Builds a progress with empty grades for both ways of each pair, so every count seen after a
// session comes from that session.
Progress notPractised(qsizetype count)
{
    Progress progress = Progress::kept();
    for (qsizetype pair = 0; pair < count; ++pair)
        progress.append(Grade(), Grade());
    return progress;
}

} // namespace

void TestQuizStudyPlan::asksAndGradesEachWay_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<Asked>("expected");
    QTest::addColumn<bool>("firstGraded"); // the list's question side
    QTest::addColumn<bool>("secondGraded"); // its answer side

    // A set, because the order of the questions is random. For the mixed direction the union of
    // both sets expects four questions from two pairs.
    const Asked forward { { u"dog"_s, u"Hund"_s }, { u"cat"_s, u"Katze"_s } };
    const Asked backward { { u"Hund"_s, u"dog"_s }, { u"Katze"_s, u"cat"_s } };
    for (const bool choice : { false, true }) {
        const char *test = choice ? "choice" : "write";
        // Asking from questions to answers grades the answer side alone, and the other way round
        // in the next row.
        QTest::addRow("%s, questions to answers", test)
            << int(StudyPlan::Direction::QuestionsToAnswers) << choice << forward << false << true;
        QTest::addRow("%s, answers to questions", test)
            << int(StudyPlan::Direction::AnswersToQuestions) << choice << backward << true << false;
        QTest::addRow("%s, mixed: each way once", test)
            << int(StudyPlan::Direction::Mixed) << choice << (forward | backward) << true << true;
    }
}

void TestQuizStudyPlan::asksAndGradesEachWay()
{
    QFETCH(int, direction);
    QFETCH(bool, choice);
    QFETCH(Asked, expected);
    QFETCH(bool, firstGraded);
    QFETCH(bool, secondGraded);

    Quiz quiz(QRandomGenerator(7), [] { return now; });
    Selection selection;
    // The direction travels through the data table as an int and is turned back here.
    selection.plan.direction = StudyPlan::Direction(direction);
    const PairList pairs = DogCat();
    const Progress progress = notPractised(pairs.size());
    QVERIFY(
        quiz.begin(choice ? Quiz::Test::Choice : Quiz::Test::Write, selection, pairs, progress));
    // Equality covers both faults at once: a question left out and one that should not have come.
    // A repeated question arrives as an empty set and fails as well.
    QCOMPARE(answerAllRight(quiz, choice), expected);
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        // Each question was answered once, so a graded side has a count of exactly 1, and the side
        // that was not asked must stay at 0.
        QCOMPARE(progress.grade(pair, Progress::First).count, firstGraded ? 1 : 0);
        QCOMPARE(progress.grade(pair, Progress::Second).count, secondGraded ? 1 : 0);
    }
}

void TestQuizStudyPlan::choicesComeFromTheAnswersSide()
{
    const PairList pairs = NumberedPairs(
        8, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    Quiz quiz(QRandomGenerator(3));
    Selection selection;
    selection.plan.direction = StudyPlan::Direction::Mixed;
    QVERIFY(quiz.begin(Quiz::Test::Choice, selection, pairs));
    QSet<QChar> asked;
    for (int step = 0; step < 200 && !quiz.state().isFinished(); ++step) {
        const QString question = quiz.choicePage().questionCaption;
        // All questions begin with q and all answers with a, so the first letter tells which way
        // the pair is asked. For q3 each choice must begin with a, for a3 with q.
        const QChar answerSide = question.startsWith(u'q') ? u'a' : u'q';
        asked.insert(question.at(0));
        for (const QString &caption : quiz.choicePage().choiceCaptions)
            QVERIFY2(caption.startsWith(answerSide), qPrintable(question + u" / "_s + caption));
        // Steps 0, 3, 6 and so on are wrong, which brings pairs back. Eight pairs asked both ways
        // need 16 right answers, reached at step 23, well within the limit of 200.
        quiz.chooseAnswer(ChoiceSlot(quiz, step % 3 != 0));
    }
    QVERIFY(quiz.state().isFinished());
    // Without this, a quiz that asked only one way would pass the checks above.
    QCOMPARE(asked, (QSet<QChar> { u'q', u'a' }));
}

void TestQuizStudyPlan::randomPlansAskOnlyThePlan()
{
    constexpr int pairCount = 30;
    const PairList pairs = NumberedPairs(
        pairCount, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    // The fixed seed makes all rounds repeatable. Since every round draws from the same sequence,
    // adding or removing a draw changes all the rounds after it.
    QRandomGenerator dice(2027);
    for (int round = 0; round < 300; ++round) {
        StudyPlan plan;
        plan.direction = StudyPlan::Direction(dice.bounded(3));
        // Half of the rounds draw a size from 0 to 11, the others take 0, which means no limit in
        // the check at the end of the round.
        plan.sessionSize = dice.bounded(2) ? int(dice.bounded(12)) : 0;
        plan.newWords = dice.bounded(2) ? int(dice.bounded(6)) : 0;
        // Left empty in about a third of the rounds, which puts no restriction on the pairs.
        // Otherwise each pair is in practice with a chance of one in three, so possibly none is.
        QBitArray inPractice;
        if (dice.bounded(3) > 0) {
            inPractice.resize(pairCount);
            for (int pair = 0; pair < pairCount; ++pair)
                inPractice.setBit(pair, dice.bounded(3) == 0);
        }
        // Some pairs practised at some time in the past, some never.
        Progress progress = Progress::kept();
        for (int pair = 0; pair < pairCount; ++pair) {
            Grade grade;
            if (dice.bounded(2)) {
                // The upper bound is exclusive, so grades run from 1 to 7.
                grade.grade = int(dice.bounded(1, 8));
                grade.count = 1;
                // Up to 60 days back, counted in seconds: 5,184,000, which fits an int.
                grade.date = now - qint64(dice.bounded(60 * 24 * 60 * 60));
            }
            progress.append(grade, grade);
        }
        const bool choice = dice.bounded(2);
        const bool dueOnly = dice.bounded(2);
        Quiz quiz(QRandomGenerator(round), [] { return now; });
        Selection selection(dueOnly ? Selection::Due : Selection::All);
        selection.plan = plan;
        selection.inPractice = inPractice;
        const bool begun = quiz.begin(choice ? Quiz::Test::Choice : Quiz::Test::Write, selection,
                                      pairs, progress);
        const QString context = u"round %1"_s.arg(round);
        if (!begun) {
            // A refusal is accepted in rounds that ask due pairs only, where nothing may be due,
            // and where no pair is marked as in practice.
            QVERIFY2(dueOnly || inPractice.count(true) == 0, qPrintable(context));
            continue;
        }
        // Holds pair numbers, so a pair asked both ways, or again after a wrong answer, counts as
        // one word.
        QSet<int> words;
        int steps = 0;
        while (!quiz.state().isFinished()) {
            // Two answers in three are right on average, so 30 pairs asked both ways end far below
            // this bound.
            QVERIFY2(++steps < 5000, qPrintable(context + u": the session does not end"_s));
            const WordPair current = CurrentPair(quiz);
            const bool listWay = current.question().startsWith(u'q');
            // Both texts carry the number of their pair after one letter: q17 and a17 give 17. The
            // side is chosen so that the list's question is read either way.
            const int pair = (listWay ? current.question() : current.answer()).mid(1).toInt();
            QVERIFY2(inPractice.isEmpty() || inPractice.testBit(pair),
                     qPrintable(context + u": asked pair %1, out of practice"_s.arg(pair)));
            if (plan.direction != StudyPlan::Direction::Mixed)
                QVERIFY2(listWay == (plan.direction == StudyPlan::Direction::QuestionsToAnswers),
                         qPrintable(context));
            words.insert(pair);
            const bool right = dice.bounded(3) > 0;
            if (choice) {
                quiz.chooseAnswer(ChoiceSlot(quiz, right));
            } else {
                // The question mark is wrong for every pair, as all texts are a letter and a
                // number.
                quiz.setEntryText(right ? current.answer().toString() : u"?"_s);
                quiz.checkAnswer();
            }
        }
        // The limit is on distinct words and not on answers given, so repeats after mistakes do
        // not use it up.
        if (plan.sessionSize > 0)
            QVERIFY2(words.size() <= plan.sessionSize, qPrintable(context));
    }
}

void TestQuizStudyPlan::limitedSessionEndsWithItsSummary()
{
    const PairList pairs = NumberedPairs(
        40, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    Quiz quiz(QRandomGenerator(5), [] { return now; });
    Selection selection;
    selection.plan.sessionSize = 3;
    QVERIFY(quiz.begin(Quiz::Test::Write, selection, pairs, notPractised(pairs.size())));
    // The first question is answered wrongly on purpose, and its caption is what the summary must
    // list as missed.
    const QString missed = quiz.writePage().questionCaption;
    quiz.setEntryText(u"wrong"_s);
    quiz.checkAnswer();
    // The summary is set only once the session has ended.
    QVERIFY(!quiz.writePage().summary);
    QSet<QString> asked { missed };
    for (int step = 0; step < 20 && !quiz.state().isFinished(); ++step) {
        // The missed question comes back and is inserted again, but the set keeps it once, so
        // three words give a size of 3.
        asked.insert(quiz.writePage().questionCaption);
        quiz.setEntryText(CurrentPair(quiz).answer().toString());
        quiz.checkAnswer();
    }
    QVERIFY(quiz.state().isFinished());
    QCOMPARE(quiz.writePage().questionCaption, u"Start over!"_s);
    QCOMPARE(asked.size(), 3);
    QVERIFY(quiz.writePage().summary);
    const SessionSummary &summary = *quiz.writePage().summary;
    QCOMPARE(summary.words, 3);
    // The missed word was answered right later on, yet it does not count as right at the first
    // try: 3 words less 1 miss leaves 2.
    QCOMPARE(summary.rightAtFirstTry, 2);
    QCOMPARE(summary.missed, (QList<SessionSummary::Miss> { { missed, 1 } }));
    QVERIFY(summary.progressKept);
}

// Runs without an application object, so the tests here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestQuizStudyPlan)
#include "tst_quiz_studyplan.moc"
