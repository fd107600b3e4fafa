// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sessionrecord.h"
#include "quizfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Misses = QList<SessionSummary::Miss>;
// Checks the summary of a finished test at three levels: the record that gathers answers, the
// sentences made from a summary, and a whole quiz that puts the summary on its page. A record is
// begun with a time, a word count and the progress, is fed answers, peeks and overrules in order,
// and then gives a summary for a chosen end time. The sentence rows skip the record and fill a
// summary by hand, which travels through a data column and is declared as a metatype here. Times
// are in seconds from a fixed start, so no result depends on the real clock.
Q_DECLARE_METATYPE(SessionSummary)

namespace {

constexpr qint64 start = 1'700'000'000;
constexpr qint64 hour = 60 * 60;
constexpr qint64 day = 24 * hour;

// Gives each pair a text of its own, "q0" for pair 0, by which the expected misses name it.
QString questionOf(qsizetype pair)
{
    return u"q%1"_s.arg(pair);
}

// Plays a script of events on a record of a test of three words: "R1" a right answer to pair 1,
// "W1" a wrong one, "P1" a peek at it, "O" the last answer overruled.
SessionSummary play(const QString &script)
{
    SessionRecord record;
    // The default Progress means that none is kept, so summaries made here carry no due words. The
    // word count is 3 even when the script touches fewer pairs.
    record.begin(start, 3, Progress());
    for (const QString &event : script.split(u' ', Qt::SkipEmptyParts)) {
        // "R1" gives pair 1. "O" has no number and gets -1, which its branch does not use. Empty
        // parts are skipped above, so event.at(0) exists.
        const qsizetype pair = event.size() > 1 ? event.mid(1).toLongLong() : -1;
        switch (event.at(0).unicode()) {
        case u'R':
        case u'W':
            record.answered(pair, questionOf(pair), event.at(0) == u'R');
            break;
        case u'P':
            record.peeked(pair);
            break;
        case u'O':
            record.overruleLast();
            break;
        }
    }
    // Events carry no time of their own; the end is set to 75 s after the start, the number that
    // recordsTheAnswers() expects.
    return record.summary(start + 75);
}

// Leaves the progress fields at their defaults, so the sentences end with the words missed.
// withDue() adds the rest.
SessionSummary summaryOf(qsizetype words, qint64 seconds, qsizetype firstTry, Misses missed = {})
{
    SessionSummary summary;
    summary.words = words;
    summary.seconds = seconds;
    summary.rightAtFirstTry = firstTry;
    summary.missed = std::move(missed);
    return summary;
}

// Takes a copy and returns it changed, so that it can wrap summaryOf() in a row. No value in
// nextIn means that no word falls due later.
SessionSummary withDue(SessionSummary summary, qsizetype dueNow, std::optional<qint64> nextIn,
                       qsizetype nextCount)
{
    summary.progressKept = true;
    summary.dueNow = dueNow;
    summary.nextDueIn = nextIn;
    summary.nextDueCount = nextCount;
    return summary;
}

Grade learnt(int grade, qint64 answeredAt)
{
    Grade result;
    result.grade = grade;
    result.count = 1;
    result.date = answeredAt;
    return result;
}

} // namespace

// What a test came to: the words, the time, the share right at the first try, the words missed
// (the most often first) and, with progress kept, the words due next.
class TestSessionSummary : public QObject
{
    Q_OBJECT

private slots:
    void recordsTheAnswers_data();
    void recordsTheAnswers();
    void saysItInSentences_data();
    void saysItInSentences();
    void endsEachKindOfTest_data();
    void endsEachKindOfTest();
    void countsTheWordsDueByTheWaitSaid();
};

void TestSessionSummary::recordsTheAnswers_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<qsizetype>("rightAtFirstTry");
    QTest::addColumn<Misses>("missed");

    QTest::newRow("every word right at once") << u"R0 R1 R2"_s << qsizetype(3) << Misses {};
    QTest::newRow("missed once, then right")
        << u"W0 R0 R1 R2"_s << qsizetype(2) << Misses { { u"q0"_s, 1 } };
    // q1 is missed three times and q0 twice, so q1 leads although q0 was missed first. Only pair 2
    // was right at its first answer.
    QTest::newRow("the most often missed first") << u"W0 W1 W1 R1 W0 W1 R0 R2"_s << qsizetype(1)
                                                 << Misses { { u"q1"_s, 3 }, { u"q0"_s, 2 } };
    // With equal counts the order is that of the first miss, not of the pair numbers: W2 came
    // before W0.
    QTest::newRow("as often: the first missed first")
        << u"W2 W0 R0 R2 R1"_s << qsizetype(1) << Misses { { u"q2"_s, 1 }, { u"q0"_s, 1 } };
    // Having peeked, pair 0 no longer counts as right at the first try, but it is not a miss
    // either. Only pair 1 counts.
    QTest::newRow("a peek before the first answer") << u"P0 R0 R1"_s << qsizetype(1) << Misses {};
    QTest::newRow("a peek after it changes nothing") << u"R0 P0 R1"_s << qsizetype(2) << Misses {};
    // Overruling turns the first answer into a right one: the miss goes away and pair 0 counts at
    // the first try, together with pair 1.
    QTest::newRow("first answer overruled") << u"W0 O R1"_s << qsizetype(2) << Misses {};
    // Only the second answer is taken back. The first stays wrong, so one miss of two remains and
    // the word is not right at the first try.
    QTest::newRow("a later answer overruled")
        << u"W0 W0 O"_s << qsizetype(0) << Misses { { u"q0"_s, 1 } };
    // The overrule removes the miss but not the peek, so the first try stays lost.
    QTest::newRow("overruled after a peek") << u"P0 W0 O"_s << qsizetype(0) << Misses {};
    QTest::newRow("an overrule with no wrong answer")
        << u"R0 O W1 R1"_s << qsizetype(1) << Misses { { u"q1"_s, 1 } };
    // The second O finds the last answer already overruled and must not go on to the one before,
    // which would leave no miss at all.
    QTest::newRow("overruled twice counts once")
        << u"W0 W0 O O"_s << qsizetype(0) << Misses { { u"q0"_s, 1 } };
}

void TestSessionSummary::recordsTheAnswers()
{
    QFETCH(QString, script);
    QFETCH(qsizetype, rightAtFirstTry);
    QFETCH(Misses, missed);

    const SessionSummary summary = play(script);
    QCOMPARE(summary.words, 3);
    QCOMPARE(summary.seconds, 75);
    QCOMPARE(summary.rightAtFirstTry, rightAtFirstTry);
    QCOMPARE(summary.missed, missed);
    QVERIFY(!summary.progressKept);
}

void TestSessionSummary::saysItInSentences_data()
{
    QTest::addColumn<SessionSummary>("summary");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("seconds, all right")
        << summaryOf(2, 42, 2)
        << QStringList { u"2 words in 42 s, 100 % right at the first try."_s };
    // 2 of 3 is 66.7 %, shown as 66, so that 100 % appears only when every word was right.
    QTest::newRow("minutes, share rounded down")
        << summaryOf(3, 125, 2, { { u"Hund"_s, 1 } })
        << QStringList { u"3 words in 2 min 5 s, 66 % right at the first try."_s,
                         u"Missed: Hund."_s };
    // From an hour on the seconds are dropped: 7260 s is "2 h 1 min". A count follows a word only
    // when it was missed more than once.
    QTest::newRow("hours, a word missed often")
        << summaryOf(20, 2 * hour + 60, 18, { { u"Katze"_s, 3 }, { u"Hund"_s, 1 } })
        << QStringList { u"20 words in 2 h 1 min, 90 % right at the first try."_s,
                         u"Missed: Katze (3×), Hund."_s };
    // Five words are named and the others only counted: seven misses give five names "and 2 more".
    QTest::newRow("the misses beyond five counted")
        << summaryOf(9, 60, 2,
                     { { u"a"_s, 1 },
                       { u"b"_s, 1 },
                       { u"c"_s, 1 },
                       { u"d"_s, 1 },
                       { u"e"_s, 1 },
                       { u"f"_s, 1 },
                       { u"g"_s, 1 } })
        << QStringList { u"9 words in 1 min 0 s, 22 % right at the first try."_s,
                         u"Missed: a, b, c, d, e and 2 more."_s };
    // A single word left over is written out as "one more". The word missed twice stays in fifth
    // place: the sentences keep the order given, and sorting is left to the record.
    QTest::newRow("one miss beyond five")
        << summaryOf(6, 61, 0,
                     { { u"a"_s, 1 },
                       { u"b"_s, 1 },
                       { u"c"_s, 1 },
                       { u"d"_s, 1 },
                       { u"e"_s, 2 },
                       { u"f"_s, 1 } })
        << QStringList { u"6 words in 1 min 1 s, 0 % right at the first try."_s,
                         u"Missed: a, b, c, d, e (2×) and one more."_s };
    // Waits are rounded up, so that the words are really due once the time said has passed: 3601 s
    // is a second over 60 minutes and becomes 61.
    QTest::newRow("up to 90 minutes in minutes")
        << withDue(summaryOf(2, 5, 2), 0, 3600 + 1, 1)
        << QStringList { u"2 words in 5 s, 100 % right at the first try."_s,
                         u"Next: one word due in 61 minutes."_s };
    QTest::newRow("words due now")
        << withDue(summaryOf(1, 5, 1), 4, std::nullopt, 0)
        << QStringList { u"One word in 5 s, 100 % right at the first try."_s,
                         u"Next: 4 words due now."_s };
    // Past the range told in minutes, the same rounding works on hours: 7201 s becomes 3 hours.
    QTest::newRow("words due in hours")
        << withDue(summaryOf(2, 5, 2), 0, 2 * hour + 1, 12)
        << QStringList { u"2 words in 5 s, 100 % right at the first try."_s,
                         u"Next: 12 words due in 3 hours."_s };
    QTest::newRow("words due in minutes")
        << withDue(summaryOf(2, 5, 2), 0, 200, 1)
        << QStringList { u"2 words in 5 s, 100 % right at the first try."_s,
                         u"Next: one word due in 4 minutes."_s };
    QTest::newRow("words due in days")
        << withDue(summaryOf(2, 5, 2), 0, 3 * day, 2)
        << QStringList { u"2 words in 5 s, 100 % right at the first try."_s,
                         u"Next: 2 words due in 3 days."_s };
    // Nothing due now and no later time either, which gets a sentence of its own instead of
    // "Next:".
    QTest::newRow("no word ever due")
        << withDue(summaryOf(2, 5, 2), 0, std::nullopt, 0)
        << QStringList { u"2 words in 5 s, 100 % right at the first try."_s,
                         u"No word is due again."_s };
}

void TestSessionSummary::saysItInSentences()
{
    QFETCH(SessionSummary, summary);
    QFETCH(QStringList, lines);
    QCOMPARE(summary.lines(), lines);
}

void TestSessionSummary::endsEachKindOfTest_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("write test") << true;
    QTest::newRow("multiple choice") << false;
}

void TestSessionSummary::endsEachKindOfTest()
{
    QFETCH(bool, write);
    // The quiz reads this variable through the lambda, so adding to it moves the quiz's clock. It
    // is declared before the quiz and so outlives it.
    qint64 now = start;
    Quiz quiz(QRandomGenerator(7), [&now] { return now; });
    const PairList pairs = DogCat();
    Progress progress = Progress::notPractised(pairs.size());
    QVERIFY(quiz.begin(write ? Quiz::Test::Write : Quiz::Test::Choice, Selection::All, pairs,
                       progress));
    // Returns a copy of the page's summary at the moment of the call, so it has to be called again
    // after each step.
    const auto summary
        = [&] { return write ? quiz.writePage().summary : quiz.choicePage().summary; };
    const auto answer = [&](bool right) {
        // The clock moves before the answer, so that the last answer falls exactly at now. The
        // write test takes three answers, one wrong and two right, and so 90 s.
        now += 30;
        if (write) {
            // "?" is the answer of neither pair.
            quiz.setEntryText(right ? quiz.state().currentPair().answer().toString() : u"?"_s);
            quiz.checkAnswer();
        } else {
            int slot = quiz.state().rightSlot();
            // With two pairs, two of the buttons are empty and disabled.
            while (
                !right
                && (slot == quiz.state().rightSlot() || !quiz.choicePage().choiceEnabled.at(slot)))
                slot = (slot + 1) % ChoicePage::choiceCount;
            quiz.chooseAnswer(slot);
        }
    };
    // Kept before answering, since the answer may bring up the other question.
    const QString firstQuestion = quiz.state().currentPair().question().toString();
    // The one wrong answer makes the first word the only miss and leaves the other as the only one
    // right at the first try.
    answer(false);
    QVERIFY(!summary());
    // The choice test may ask the same word again; the write test asks the other one first.
    while (!quiz.state().isFinished())
        answer(true);

    QVERIFY(summary());
    QCOMPARE(summary()->words, 2);
    QCOMPARE(summary()->seconds, now - start);
    QCOMPARE(summary()->rightAtFirstTry, 1);
    QCOMPARE(summary()->missed, Misses({ { firstQuestion, 1 } }));
    QVERIFY(summary()->progressKept);
    // The word missed is due again within minutes, before the one known at once.
    QCOMPARE(summary()->dueNow, 0);
    // Checked before it is dereferenced in the next line.
    QVERIFY(summary()->nextDueIn);
    QVERIFY2(*summary()->nextDueIn <= hour, qPrintable(QString::number(*summary()->nextDueIn)));
    QCOMPARE(summary()->nextDueCount, 1);

    // The next start hides it.
    QVERIFY(quiz.begin(write ? Quiz::Test::Write : Quiz::Test::Choice, Selection::All, pairs,
                       progress));
    QVERIFY(!summary());
}

void TestSessionSummary::countsTheWordsDueByTheWaitSaid()
{
    // Due in 1 day + 1 h and in 1 day + 90 min: "in 26 hours" holds both, though the second
    // is due after the first.
    Progress progress = Progress::kept();
    // Grade 1 falls due a day after the answer. This word was answered 59 minutes ago and is due
    // in 23 h 1 min, the next one in 23 h 31 min. The extra minute lifts both just above 23 hours,
    // so each rounds up to 24.
    progress.append({}, learnt(1, start - hour + 60));
    progress.append({}, learnt(1, start - 30 * 60 + 60));
    // Grade 4 waits longer than a day, so this word lies outside the 24 hours and is not counted.
    progress.append({}, learnt(4, start));
    SessionRecord record;
    record.begin(start, 3, progress);
    const SessionSummary summary = record.summary(start);
    QCOMPARE(summary.dueNow, 0);
    QCOMPARE(summary.nextDueIn, std::optional<qint64>(day - hour + 60));
    QCOMPARE(waitText(*summary.nextDueIn), u"24 hours"_s);
    // Words are counted up to the rounded wait, 86400 s, not up to the exact one of 82860 s. The
    // second word, due after 84660 s, is therefore included.
    QCOMPARE(summary.nextDueCount, 2);
    // Progress gives the moment itself, the summary the wait from its end time; here they differ
    // by start.
    QCOMPARE(progress.nextDueAt(start), std::optional<qint64>(start + day - hour + 60));
}

QTEST_GUILESS_MAIN(TestSessionSummary)
#include "tst_sessionsummary.moc"
