// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

namespace {

// What to do after a wrong answer has been marked.
enum class Step { Skip, LengthHint, Peek, RightAnswer, WrongAnswer, BeginWrite, BeginChoice };

// Each line's marks as "line:label+start/length ...", lines without marks left out.
QStringList marksOf(const StatisticsLines &lines)
{
    QStringList marks;
    for (int index = 0; index < StatisticsLines::count; ++index) {
        const StatisticsLines::Marks &line = lines.marks(index);
        QStringList ranges;
        for (const MarkedRange &range : line.ranges)
            ranges.append(u"%1+%2/%3"_s.arg(line.labelLength).arg(range.start).arg(range.length));
        if (!ranges.isEmpty())
            marks.append(QString::number(index) + u':' + ranges.join(u' '));
    }
    return marks;
}

} // namespace

// Makes Step usable as a column type in addColumn() and QFETCH. The macro specialises a template
// of Qt's, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Step)

// The marks of a wrong typed answer, as the write page holds them for the window: on the lines
// 4 and 5 the answer wrote, until those lines are rewritten or a test begins.
class TestQuizMarks : public QObject
{
    Q_OBJECT

private slots:
    void wrongAnswerMarksBothLines();
    void marksLastUntilTheirLinesGo_data();
    void marksLastUntilTheirLinesGo();
    void marksCompareWithTheShownTranslation_data();
    void marksCompareWithTheShownTranslation();
    void choiceTestMarksNothing();
};

// Katse against Katze differs in one letter at position 3, the s for the z. Both labels are 19
// characters long with their trailing space, so each line is marked at 19+3 for a length of 1.
void TestQuizMarks::wrongAnswerMarksBothLines()
{
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, DogCat(), u"cat"_s);
    quiz.setEntryText(u"Katse"_s);
    quiz.checkAnswer();
    const WritePage &page = quiz.writePage();
    // The text is what it always was; the marks count from the end of each label.
    QCOMPARE(Lines(page.statistics),
             (QStringList { u"Right: 0"_s, u"Wrong: 1"_s, u"Total: 1"_s, u"Word: cat"_s,
                            u"Right Translation: Katze"_s, u"Wrong Translation: Katse"_s }));
    QCOMPARE(marksOf(page.statistics), (QStringList { u"4:19+3/1"_s, u"5:19+3/1"_s }));
    // QVERIFY leaves the test function when it fails, so the two lines below do not dereference an
    // empty optional.
    QVERIFY(page.difference);
    QCOMPARE(page.difference->expected.size(), 1);
    QCOMPARE(page.difference->expected.first().text, u"z"_s);
}

void TestQuizMarks::marksLastUntilTheirLinesGo_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("marks");

    const QStringList kept { u"4:19+2/1"_s };
    QTest::newRow("skip") << Step::Skip << kept;
    QTest::newRow("length hint") << Step::LengthHint << kept;
    QTest::newRow("peek") << Step::Peek << kept;
    QTest::newRow("right answer") << Step::RightAnswer << QStringList();
    QTest::newRow("another wrong answer") << Step::WrongAnswer << QStringList { u"5:19+4/1"_s };
    QTest::newRow("write test begins") << Step::BeginWrite << QStringList();
    QTest::newRow("choice test begins") << Step::BeginChoice << QStringList();
}

void TestQuizMarks::marksLastUntilTheirLinesGo()
{
    QFETCH(Step, step);
    QFETCH(QStringList, marks);

    const PairList pairs = DogCat();
    Quiz quiz = SeededQuiz();
    StartWriteTestOn(quiz, pairs, u"cat"_s);
    quiz.setEntryText(u"Kaze"_s);
    quiz.checkAnswer();
    // A reference into the quiz, so it shows the lines as they are after the step. The text and
    // the revision below are copies taken before the step, to compare against.
    const StatisticsLines &lines = quiz.writePage().statistics;
    QCOMPARE(marksOf(lines), QStringList { u"4:19+2/1"_s });
    // Drops the three counter lines, which a new test sets back to zero, and keeps the word and
    // both translations.
    const QStringList text = Lines(lines).mid(3);
    const quint64 marksRevision = lines.marksRevision();

    // Looks up the pair when called, because the wrong answer above has already moved the quiz to
    // another question.
    const auto answer = [&](bool right) {
        const QString expected = CurrentPair(quiz).answer().toString();
        quiz.setEntryText(right ? expected : expected + u'x');
    };
    switch (step) {
    case Step::Skip:
        quiz.skipQuestion();
        break;
    case Step::LengthHint:
        quiz.showLengthHint();
        break;
    case Step::Peek:
        quiz.useJoker();
        break;
    case Step::RightAnswer:
    case Step::WrongAnswer:
        answer(step == Step::RightAnswer);
        quiz.checkAnswer();
        break;
    case Step::BeginWrite:
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
        break;
    case Step::BeginChoice:
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
        break;
    }
    QCOMPARE(marksOf(lines), marks);
    // The page's difference has to come and go together with the marks: either both are there or
    // neither is.
    QCOMPARE(quiz.writePage().difference.has_value(), !marks.isEmpty());
    // The window redraws marks only when they changed, so that it keeps what the user typed.
    QCOMPARE(lines.marksRevision() != marksRevision, marks != QStringList { u"4:19+2/1"_s });
    // A new test takes away the marks but leaves the word and translation lines readable as they
    // were.
    if (step == Step::BeginWrite || step == Step::BeginChoice)
        QCOMPARE(Lines(lines).mid(3), text);
}

void TestQuizMarks::marksCompareWithTheShownTranslation_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("marks");

    // Line 4 shows the drawn pair's translation, though either would have been right.
    QTest::newRow("dog drawn") << 0 << u"hounds"_s
                               << QStringList { u"4:19+0/1 19+2/1"_s, u"5:19+0/1 19+2/4"_s };
    QTest::newRow("hound drawn") << 1 << u"hounds"_s << QStringList { u"5:19+5/1"_s };
    // Although dgo is close to dog, it is compared with the drawn hound, and both texts are marked
    // from end to end.
    QTest::newRow("hound drawn, dog mistyped")
        << 1 << u"dgo"_s << QStringList { u"4:19+0/5"_s, u"5:19+0/3"_s };
}

void TestQuizMarks::marksCompareWithTheShownTranslation()
{
    QFETCH(int, drawn);
    QFETCH(QString, typed);
    QFETCH(QStringList, marks);

    const PairList pairs = Dogs();
    Quiz quiz = SeededQuiz();
    StartWriteTestAt(quiz, pairs, drawn);
    // A failed check inside a helper returns from that helper only, so the test has to stop here
    // by itself.
    if (QTest::currentTestFailed())
        return;
    quiz.setEntryText(typed);
    quiz.checkAnswer();
    QCOMPARE(quiz.writePage().statistics.line(4),
             u"Right Translation: "_s + pairs.answer(drawn).toString());
    QCOMPARE(marksOf(quiz.writePage().statistics), marks);
}

void TestQuizMarks::choiceTestMarksNothing()
{
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, DogCat()));
    quiz.chooseAnswer(ChoiceSlot(quiz, false));
    // Shows that a wrong choice really was counted; without it the empty marks below would prove
    // nothing.
    QCOMPARE(quiz.state().wrongCount(), 1);
    QCOMPARE(marksOf(quiz.choicePage().statistics), QStringList());
    // A revision still at 0 means that the marks were not even set and cleared again in between.
    QCOMPARE(quiz.choicePage().statistics.marksRevision(), quint64(0));
    QVERIFY(!quiz.writePage().difference);
}

QTEST_GUILESS_MAIN(TestQuizMarks)
#include "tst_quiz_marks.moc"
