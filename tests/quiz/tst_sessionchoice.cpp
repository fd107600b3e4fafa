// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sessionchoice.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// Which questions a session takes for lessons, direction, size and the words' grades, at a
// fixed moment.
class TestSessionChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosesQuestions_data();
    void choosesQuestions();
};

namespace {

constexpr qint64 now = 1'800'000'000;
constexpr qint64 day = 24 * 60 * 60;

// One grade a character: n never practised, d due (the earlier in the string, the longer
// overdue), l learnt and not due for weeks.
Grade gradeOf(QChar kind, qsizetype position)
{
    Grade grade;
    if (kind == u'd') {
        grade.preGrade = 1;
        grade.count = 1;
        grade.date = now - (30 - position) * day;
    } else if (kind == u'l') {
        grade.grade = 7;
        grade.count = 9;
        grade.date = now;
    }
    return grade;
}

// The answers' grades, and those of the questions (the other way); no string: none kept.
Progress progressOf(const QString &answers, const QString &questions)
{
    if (answers.isEmpty())
        return {};
    Progress progress = Progress::kept();
    for (qsizetype pair = 0; pair < answers.size(); ++pair)
        progress.append(gradeOf(questions.isEmpty() ? answers.at(pair) : questions.at(pair), pair),
                        gradeOf(answers.at(pair), pair));
    return progress;
}

QBitArray lessonBits(const QString &bits)
{
    QBitArray asked(bits.size());
    for (qsizetype pair = 0; pair < bits.size(); ++pair)
        asked.setBit(pair, bits.at(pair) == u'1');
    return asked;
}

using Questions = QList<qsizetype>;

} // namespace

void TestSessionChoice::choosesQuestions_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("answers"); // grades, one a pair; empty: none kept
    QTest::addColumn<QString>("questions"); // the other way's; empty: as the answers
    QTest::addColumn<QString>("lessons"); // in practice, one bit a pair; empty: every pair
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("newWords");
    QTest::addColumn<bool>("dueOnly");
    QTest::addColumn<Questions>("certain"); // asked whatever the draw
    QTest::addColumn<Questions>("possible"); // the draw picks among these
    QTest::addColumn<int>("count"); // questions in all

    const int one = int(StudyPlan::Direction::QuestionsToAnswers);
    const int mixed = int(StudyPlan::Direction::Mixed);
    // Without a limit.
    QTest::newRow("lessons in and out") << 4 << u"nnnn"_s << QString() << u"1010"_s << one << 0 << 0
                                        << false << Questions { 0, 2 } << Questions {} << 2;
    QTest::newRow("lessons, both ways")
        << 4 << u"nnnn"_s << QString() << u"0110"_s << mixed << 0 << 0 << false
        << Questions { 1, 2, 5, 6 } << Questions {} << 4;
    QTest::newRow("due: new ones are due") << 4 << u"dlnd"_s << QString() << QString() << one << 0
                                           << 0 << false << Questions {} << Questions {} << -1;
    QTest::newRow("due button") << 4 << u"dlnd"_s << QString() << QString() << one << 0 << 0 << true
                                << Questions { 0, 2, 3 } << Questions {} << 3;
    QTest::newRow("due button, lessons") << 4 << u"dlnd"_s << QString() << u"0111"_s << one << 0
                                         << 0 << true << Questions { 2, 3 } << Questions {} << 2;
    QTest::newRow("due button, each way as due")
        << 3 << u"dll"_s << u"ldl"_s << QString() << mixed << 0 << 0 << true << Questions { 0, 4 }
        << Questions {} << 2;
    // With a limit: due first, most overdue first; then new; then the rest at random.
    QTest::newRow("most overdue first") << 5 << u"ldddn"_s << QString() << QString() << one << 2
                                        << 0 << false << Questions { 1, 2 } << Questions {} << 2;
    QTest::newRow("due, new up to M, then the rest")
        << 4 << u"lnnd"_s << QString() << QString() << one << 3 << 1 << false << Questions { 3, 0 }
        << Questions { 1, 2 } << 3;
    QTest::newRow("due button takes no rest")
        << 4 << u"lnnd"_s << QString() << QString() << one << 3 << 1 << true << Questions { 3 }
        << Questions { 1, 2 } << 2;
    QTest::newRow("new words alone") << 4 << u"nnll"_s << QString() << QString() << one << 0 << 1
                                     << false << Questions { 2, 3 } << Questions { 0, 1 } << 3;
    QTest::newRow("more new than room") << 4 << u"dnnn"_s << QString() << QString() << one << 2 << 5
                                        << false << Questions { 0 } << Questions { 1, 2, 3 } << 2;
    QTest::newRow("size within lessons") << 4 << u"dddd"_s << QString() << u"0011"_s << one << 1
                                         << 0 << false << Questions { 2 } << Questions {} << 1;
    QTest::newRow("size larger than the lessons")
        << 4 << u"lnld"_s << QString() << u"1001"_s << one << 20 << 5 << false << Questions { 0, 3 }
        << Questions {} << 2;
    QTest::newRow("a word both ways") << 2 << u"ld"_s << QString() << QString() << mixed << 1 << 0
                                      << false << Questions { 1, 3 } << Questions {} << 2;
    QTest::newRow("practised one way: due the other")
        << 2 << u"ln"_s << u"ll"_s << QString() << mixed << 1 << 0 << false << Questions { 1, 3 }
        << Questions {} << 2;
    QTest::newRow("due button, limit, one way due")
        << 2 << u"dl"_s << u"ll"_s << QString() << mixed << 1 << 0 << true << Questions { 0 }
        << Questions {} << 1;
    // Without grades only the size applies.
    QTest::newRow("no grades: size at random")
        << 4 << QString() << QString() << QString() << one << 2 << 0 << false << Questions {}
        << Questions { 0, 1, 2, 3 } << 2;
    QTest::newRow("no grades: new words do not apply")
        << 4 << QString() << QString() << u"1110"_s << one << 0 << 1 << false
        << Questions { 0, 1, 2 } << Questions {} << 3;
    QTest::newRow("no grades: nothing due") << 4 << QString() << QString() << QString() << one << 2
                                            << 0 << true << Questions {} << Questions {} << 0;
}

void TestSessionChoice::choosesQuestions()
{
    QFETCH(int, pairs);
    QFETCH(QString, answers);
    QFETCH(QString, questions);
    QFETCH(QString, lessons);
    QFETCH(int, direction);
    QFETCH(int, size);
    QFETCH(int, newWords);
    QFETCH(bool, dueOnly);
    QFETCH(Questions, certain);
    QFETCH(Questions, possible);
    QFETCH(int, count);

    SessionRequest request;
    request.pairCount = pairs;
    request.inPractice = lessonBits(lessons);
    request.plan.direction = StudyPlan::Direction(direction);
    request.plan.sessionSize = size;
    request.plan.newWords = newWords;
    request.grades = progressOf(answers, questions);
    if (request.plan.direction == StudyPlan::Direction::Mixed)
        request.otherGrades = request.grades.inverted();
    request.dueOnly = dueOnly;
    request.now = now;
    // Many draws, so that a choice that depends on the draw shows.
    QSet<qsizetype> seen;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator generator(seed);
        const SessionChoice choice = chooseSession(request, generator);
        if (count < 0) { // every question, listed nowhere
            QVERIFY(choice.everyQuestion);
            return;
        }
        QVERIFY(!choice.everyQuestion);
        QCOMPARE(choice.questions.size(), count);
        const QSet<qsizetype> chosen(choice.questions.cbegin(), choice.questions.cend());
        QCOMPARE(chosen.size(), count); // each once
        for (const qsizetype question : certain)
            QVERIFY2(chosen.contains(question), qPrintable(QString::number(question)));
        for (const qsizetype question : chosen) {
            QVERIFY2(certain.contains(question) || possible.contains(question),
                     qPrintable(QString::number(question)));
            seen.insert(question);
        }
    }
    // Every possible question comes up in some draw.
    for (const qsizetype question : possible)
        QVERIFY2(seen.contains(question), qPrintable(QString::number(question)));
}

QTEST_APPLESS_MAIN(TestSessionChoice)
#include "tst_sessionchoice.moc"
