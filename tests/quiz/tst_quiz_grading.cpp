// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "gradingfixtures.h"
#include "quizfixtures.h"

#include <QTest>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

// Every answer of either test grades the translation it asked for: the wrong answers since the
// test's Begin, peeks and "I was right" included, and the dictionary marked not saved.
class TestQuizGrading : public QObject
{
    Q_OBJECT

private slots:
    void writeTestGradesTheAnswer();
    void repeatRemembersWrongAnswersSinceBegin();
    void iWasRightGradesAsRight();
    void peekedAnswerCountsWrong();
    void choiceTestGradesTheAnswer();
    void answersMarkTheDictionaryNotSaved();
    void gradesStayWithinBounds_data();
    void gradesStayWithinBounds();
};

void TestQuizGrading::writeTestGradesTheAnswer()
{
    // The quiz is given the address of this variable, so adding to it moves the quiz's clock. It
    // has to outlive the quiz's use of it.
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = DogCat();
    const Progress progress = Progress::notPractised(2);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress));
    const qsizetype first = quiz.state().currentIndex();
    write(quiz, true);
    // The values begin with preGrade, grade, count, errorCount and the time of the answer. A first
    // right answer gives grade 2 with preGrade 0; a first wrong one, further down, gives preGrade
    // 1 with grade 0.
    QCOMPARE(progress.answerGrade(first), (Grade { 0, 2, 1, 0, start, 0 }));
    QCOMPARE(progress.grade(first, Progress::First), Grade());
    QVERIFY(progress.wasAnswered(first, Progress::Second));
    QVERIFY(!progress.wasAnswered(first, Progress::First));

    // A skip is no answer.
    now += 10;
    // With two pairs the other index is 1 minus the first. It is the only pair still unanswered,
    // so after the skip it is asked again and the wrong answer goes to it.
    const qsizetype second = 1 - first;
    quiz.skipQuestion();
    QCOMPARE(progress.answerGrade(second), Grade());
    write(quiz, false);
    QCOMPARE(progress.answerGrade(second), (Grade { 1, 0, 1, 1, start + 10, 0 }));

    // After Inverse the question's translation is the one graded.
    const Progress inverted = progress.inverted();
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs.inverted(), inverted));
    const qsizetype asked = quiz.state().currentIndex();
    QCOMPARE(quiz.writePage().questionCaption, pairs.answer(asked).toString());
    write(quiz, true);
    // Read through the object that was not inverted: both share their grades. The inverted test's
    // answer lands on First, and the count of Second is still 1 from the test before.
    QCOMPARE(progress.grade(asked, Progress::First).grade, 2);
    QCOMPARE(progress.grade(asked, Progress::Second).count, 1);

    // A dictionary that keeps no progress is graded nowhere.
    const QList<Grade> before = { progress.grade(0, Progress::First), progress.answerGrade(0),
                                  progress.grade(1, Progress::First), progress.answerGrade(1) };
    // Begun without progress, the quiz must also let go of the one it was given before; otherwise
    // the two answers below would change it.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
    write(quiz, true);
    write(quiz, false);
    const QList<Grade> after = { progress.grade(0, Progress::First), progress.answerGrade(0),
                                 progress.grade(1, Progress::First), progress.answerGrade(1) };
    QCOMPARE(after, before);
}

void TestQuizGrading::repeatRemembersWrongAnswersSinceBegin()
{
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = DogCat();
    const Progress progress = Progress::notPractised(2);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress));
    const qsizetype missed = quiz.state().currentIndex();
    write(quiz, false);
    // The wrong answer left its pair in the test, so both pairs are answered right here, the
    // missed one included.
    while (!quiz.state().isFinished())
        write(quiz, true);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::Missed));
    QCOMPARE(quiz.state().currentIndex(), missed);
    write(quiz, true);
    // Three answers have been given: wrong, right, right. The wrong one counts for the repeat as
    // well, so the two right ones do not lift preGrade above 1.
    QCOMPARE(progress.answerGrade(missed).grade, 0);
    QCOMPARE(progress.answerGrade(missed).preGrade, 1);
    QCOMPARE(progress.answerGrade(missed).count, 3);

    // A new Begin forgets the wrong answer: a right one climbs.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress));
    // Skipping grades nothing, so the wanted pair can be reached without touching the other one's
    // grade.
    while (quiz.state().currentIndex() != missed)
        quiz.skipQuestion();
    write(quiz, true);
    QCOMPARE(progress.answerGrade(missed).preGrade, 2);
    // A choice test's Begin does not forget the write test's wrong answers for its repeat.
    write(quiz, false);
    while (!quiz.state().isFinished())
        write(quiz, true);
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs, progress));
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::Missed));
    // The missed pair was right in the test before this one, so this is the other pair. Its grade
    // must not climb, because the write test still remembers the wrong answer.
    const qsizetype repeated = quiz.state().currentIndex();
    const Grade before = progress.answerGrade(repeated);
    write(quiz, true);
    QCOMPARE(progress.answerGrade(repeated).grade, before.grade);
    QCOMPARE(progress.answerGrade(repeated).preGrade, before.preGrade);
}

void TestQuizGrading::iWasRightGradesAsRight()
{
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = NumberedPairs(
        3, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    const Progress progress = Progress::notPractised(3);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress));
    const qsizetype overruled = quiz.state().currentIndex();
    write(quiz, false);
    QVERIFY(quiz.overruleLastAnswer());
    // Overruling replaces the grade instead of adding an answer: count stays 1, errorCount returns
    // to 0, and the result is the same as for a first right answer.
    QCOMPARE(progress.answerGrade(overruled), (Grade { 0, 2, 1, 0, start, 0 }));
    // Peeked at, the answer stays wrong for the grade however it is overruled.
    const qsizetype peeked = quiz.state().currentIndex();
    quiz.useJoker();
    write(quiz, false);
    QVERIFY(quiz.overruleLastAnswer());
    QCOMPARE(progress.answerGrade(peeked), (Grade { 1, 0, 1, 1, start, 0 }));
}

void TestQuizGrading::peekedAnswerCountsWrong()
{
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = NumberedPairs(
        5, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    const Progress progress = Progress::notPractised(5);
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs, progress));
    const qsizetype peeked = quiz.state().currentIndex();
    quiz.useJoker();
    write(quiz, true);
    // The text typed was right, yet the grade is that of a wrong answer, with one error counted.
    QCOMPARE(progress.answerGrade(peeked), (Grade { 1, 0, 1, 1, start, 0 }));
    // The peek belonged to that question only; a peeked question skipped is not graded.
    const qsizetype next = quiz.state().currentIndex();
    write(quiz, true);
    QCOMPARE(progress.answerGrade(next).grade, 2);
    const qsizetype skipped = quiz.state().currentIndex();
    quiz.useJoker();
    quiz.skipQuestion();
    QCOMPARE(progress.answerGrade(skipped), Grade());
    const qsizetype after = quiz.state().currentIndex();
    write(quiz, true);
    QCOMPARE(progress.answerGrade(after).grade, 2);

    // The same in the multiple-choice test.
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs, progress));
    const qsizetype chosen = quiz.state().currentIndex();
    // The pair may have been graded in the write test above, so the error count is compared with
    // its earlier value. The preGrade is 1 in any case, since a wrong answer sets it back there.
    const Grade before = progress.answerGrade(chosen);
    quiz.useJoker();
    choose(quiz, true);
    QCOMPARE(progress.answerGrade(chosen).errorCount, before.errorCount + 1);
    QCOMPARE(progress.answerGrade(chosen).preGrade, 1);
}

void TestQuizGrading::choiceTestGradesTheAnswer()
{
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    const PairList pairs = NumberedPairs(
        6, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    const Progress progress = Progress::notPractised(6);
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs, progress));
    const qsizetype first = quiz.state().currentIndex();
    choose(quiz, false);
    QCOMPARE(progress.answerGrade(first), (Grade { 1, 0, 1, 1, start, 0 }));
    now += 5;
    const qsizetype second = quiz.state().currentIndex();
    choose(quiz, true);
    // A wrong answer leaves its pair in the test, so the same pair may come up next. Then count
    // rises to 2, errorCount stays 1, and the right answer does not lift the preGrade; only the
    // time moves on.
    const Grade expected
        = second == first ? Grade { 1, 0, 2, 1, start + 5, 0 } : Grade { 0, 2, 1, 0, start + 5, 0 };
    QCOMPARE(progress.answerGrade(second), expected);
}

void TestQuizGrading::answersMarkTheDictionaryNotSaved()
{
    qint64 now = start;
    Quiz quiz = quizAt(&now);
    // Put together by hand, so loading needs no file on disk; the paths below are names only.
    DictionaryReadResult kvtml;
    kvtml.list = DictionaryList::fromText(u"dog\nHund\ncat\nKatze\n"_s);
    kvtml.format.kind = DictionaryKind::Kvtml;
    kvtml.progress = Progress::notPractised(2);
    Dictionary dictionary;
    QVERIFY(dictionary.loadDictionary(u"/words/animals.kvtml"_s, kvtml).error.isEmpty());
    QVERIFY(!dictionary.isUnsaved());
    QVERIFY(
        quiz.begin(Quiz::Test::Write, Selection::All, dictionary.pairs(), dictionary.progress()));
    write(quiz, true);
    QVERIFY(dictionary.isUnsaved());
    QCOMPARE(*dictionary.progressChanged().status, u"/words/animals.kvtml (not saved)"_s);
    // Saving clears the mark, so that the next check can tell whether an answer sets it again.
    dictionary.markSaved(u"/words/animals.kvtml"_s, kvtml.format);
    QVERIFY(!dictionary.isUnsaved());

    // After Load the running test grades the pairs it began with, not the new dictionary's.
    kvtml.progress = Progress::notPractised(2);
    QVERIFY(dictionary.loadDictionary(u"/words/other.kvtml"_s, kvtml).error.isEmpty());
    write(quiz, false);
    QVERIFY(!dictionary.isUnsaved());
    QCOMPARE(dictionary.progress().answerGrade(0), Grade());
    QCOMPARE(dictionary.progress().answerGrade(1), Grade());

    // A .dct keeps none: answers leave it saved.
    DictionaryReadResult lines;
    lines.list = kvtml.list;
    QVERIFY(dictionary.loadDictionary(u"/words/animals.dct"_s, lines).error.isEmpty());
    QVERIFY(!dictionary.progress().isKept());
    QVERIFY(
        quiz.begin(Quiz::Test::Write, Selection::All, dictionary.pairs(), dictionary.progress()));
    write(quiz, false);
    QVERIFY(!dictionary.isUnsaved());
    // Saved as KVTML, it keeps progress from then on.
    SourceFormat asKvtml;
    asKvtml.kind = DictionaryKind::Kvtml;
    dictionary.markSaved(u"/words/animals.kvtml"_s, asKvtml);
    // The dictionary had no progress as a .dct. Marking it saved as KVTML creates one with an
    // entry for each of the two pairs, which the next begin() has to be given.
    QCOMPARE(dictionary.progress().size(), 2);
    dictionary.invertDictionary();
    QVERIFY(
        quiz.begin(Quiz::Test::Write, Selection::All, dictionary.pairs(), dictionary.progress()));
    const qsizetype asked = quiz.state().currentIndex();
    write(quiz, true);
    QVERIFY(dictionary.isUnsaved());
    QCOMPARE(dictionary.progress().grade(asked, Progress::First).grade, 2);
}

void TestQuizGrading::gradesStayWithinBounds_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make a failing run repeatable under its row name. The last one is too large for
    // an int but fits a quint32.
    for (const quint32 seed : { 1u, 2u, 3u, 17u, 99u, 1234u, 65537u, 4000000000u })
        QTest::addRow("seed %u", seed) << seed;
}

void TestQuizGrading::gradesStayWithinBounds()
{
    QFETCH(quint32, seed);

    constexpr int pairCount = 4;
    qint64 now = start;
    // The quiz and the generator that picks the steps both start from the row's seed, so the whole
    // run depends on it alone.
    Quiz quiz = quizAt(&now, seed);
    QRandomGenerator random(seed);
    const PairList pairs = NumberedPairs(
        pairCount, [](int i) { return u"q%1"_s.arg(i); }, [](int i) { return u"a%1"_s.arg(i); });
    const Progress progress = Progress::notPractised(pairCount);
    // A tally kept apart from the quiz, with two places for each pair: First at 2 * pair and
    // Second right after it. Pair 3 asked for its second translation is counted at 7.
    QList<int> answers(2 * pairCount);
    QList<int> wrong(2 * pairCount);
    bool inverted = false;
    bool peeked = false;
    // An inverted view of the same grades, so that answers given in either direction end up in the
    // one object checked at the end.
    const auto graded = [&] { return inverted ? progress.inverted() : progress; };
    // Draws the direction first and the kind of test second. The peek is forgotten, as it belonged
    // to a question of the test before.
    const auto restart = [&] {
        inverted = random.bounded(2) == 1;
        peeked = false;
        return random.bounded(2) == 1 ? quiz.begin(Quiz::Test::Choice, Selection::All,
                                                   inverted ? pairs.inverted() : pairs, graded())
                                      : quiz.begin(Quiz::Test::Write, Selection::All,
                                                   inverted ? pairs.inverted() : pairs, graded());
    };
    QVERIFY(restart());
    for (int step = 0; step < 400; ++step) {
        now += random.bounded(3 * day);
        // The button of the right answer is enabled only while a choice test runs. If it is not,
        // and the write test cannot be checked either, the test is over and a new one takes up
        // this step.
        const bool choiceTest = quiz.choicePage().choiceEnabled.at(quiz.state().rightSlot());
        if (!choiceTest && !quiz.writePage().checkEnabled) {
            QVERIFY(restart());
            continue;
        }
        const qsizetype pair = quiz.state().currentIndex();
        const int translation = 2 * int(pair) + (inverted ? 0 : 1);
        // Of six equal cases one peeks, one skips and four answer, two thirds of those rightly. A
        // skip drawn during a choice test does nothing and keeps the peek.
        switch (random.bounded(6)) {
        case 0:
            quiz.useJoker();
            peeked = true;
            break;
        case 1:
            if (!choiceTest) {
                quiz.skipQuestion();
                peeked = false;
            }
            break;
        default: {
            const bool right = random.bounded(3) > 0;
            if (choiceTest)
                choose(quiz, right);
            else
                write(quiz, right);
            ++answers[translation];
            // Adds 1 for a wrong answer and also for a right one after a peek, the same rule by
            // which the quiz should count errors. The peek is used up by the answer.
            wrong[translation] += !right || peeked;
            peeked = false;
        }
        }
    }
    for (qsizetype pair = 0; pair < pairCount; ++pair) {
        for (const Progress::Translation translation : { Progress::First, Progress::Second }) {
            const Grade grade = progress.grade(pair, translation);
            QVERIFY(grade.grade >= 0 && grade.grade <= Grade::maxGrade);
            QVERIFY(grade.preGrade >= 0 && grade.preGrade <= Grade::maxGrade);
            // A translation is in one stage at a time: grade and preGrade are never both above 0.
            QVERIFY(grade.grade == 0 || grade.preGrade == 0);
            // Every answer has to be counted once and on the right side, across restarts,
            // inversions and both kinds of test.
            QCOMPARE(grade.count, answers.at(2 * pair + translation));
            QCOMPARE(grade.errorCount, wrong.at(2 * pair + translation));
        }
    }
}

QTEST_GUILESS_MAIN(TestQuizGrading)
#include "tst_quiz_grading.moc"
