// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/questiondraws.h"
#include "quiz/unansweredpairs.h"
#include "quizfixtures.h"

#include <QHash>
#include <cmath>

using namespace Qt::StringLiterals;

using Weights = QHash<QString, int>;

// The draws on their own, where a table can reach the rare paths: the exact pick that follows
// a run of misses, and the shortage that ends a draw early.
class TestQuestionDraws : public QObject
{
    Q_OBJECT

private slots:
    void unansweredPairsDrawOnlyOpenOnes_data();
    void unansweredPairsDrawOnlyOpenOnes();
    void otherQuestion_data();
    void otherQuestion();
    void otherAnswers_data();
    void otherAnswers();
};

namespace {

// Large enough for the share of each outcome to show: with ten open pairs each is expected 2000
// times.
constexpr int draws = 20000;

// Five standard deviations around the expected count: a fixed seed passes, a skew does not.
bool nearExpected(int count, double expected)
{
    // The square root of the expected count stands for one standard deviation. For 2000 the margin
    // is about 224.6, so counts from 1776 to 2224 pass. The added 1 leaves some room when the
    // expected count is very small.
    return qAbs(count - expected) < 5 * std::sqrt(expected) + 1;
}

// Text for a failure message, such as "0: 9980, 1: 10020". QHash has no fixed order, so the parts
// are sorted to keep the message stable.
QString frequencies(const QHash<QString, int> &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(u"%1: %2"_s.arg(it.key()).arg(it.value()));
    parts.sort();
    return parts.join(u", ");
}

} // namespace

void TestQuestionDraws::unansweredPairsDrawOnlyOpenOnes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qsizetype>>("removed");

    QTest::newRow("none removed") << 10 << QList<qsizetype>();
    QTest::newRow("a few removed") << 10 << QList<qsizetype> { 0, 9, 4 };
    // Removing past half rebuilds the pool, twice here.
    QTest::newRow("all but two removed") << 10 << QList<qsizetype> { 0, 1, 2, 3, 5, 6, 7, 9 };
    // The lambda is called on the spot to build the list. Index 617 is the one survivor, so all
    // 20000 draws must give it.
    QTest::newRow("one left of many") << 1000 << [] {
        QList<qsizetype> removed;
        for (qsizetype index = 0; index < 1000; ++index) {
            if (index != 617)
                removed.append(index);
        }
        return removed;
    }();
    // Valid indexes are 0 to 3. The second 1 and the three indexes out of range must change
    // nothing, which leaves 0, 2 and 3 open.
    QTest::newRow("removed twice and out of range") << 4 << QList<qsizetype> { 1, 1, -1, 4, 7 };
}

void TestQuestionDraws::unansweredPairsDrawOnlyOpenOnes()
{
    QFETCH(int, count);
    QFETCH(QList<qsizetype>, removed);

    UnansweredPairs open;
    open.reset(count);
    // A plain set goes through the same removals and serves as the reference. Removing a value it
    // lacks does nothing, the behaviour asked of the pool too.
    QSet<qsizetype> expected;
    for (qsizetype index = 0; index < count; ++index)
        expected.insert(index);
    for (const qsizetype index : removed) {
        open.remove(index);
        expected.remove(index);
    }
    QCOMPARE(open.count(), expected.size());
    // Compared as sets, since the order of the members is not part of what is tested.
    const QList<qsizetype> members = open.members();
    QCOMPARE(QSet<qsizetype>(members.cbegin(), members.cend()), expected);
    // Runs one step past each end, so -1 and count itself must be reported as not open.
    for (qsizetype index = -1; index <= count; ++index)
        QCOMPARE(open.contains(index), expected.contains(index));

    QRandomGenerator generator(7);
    QHash<QString, int> drawn;
    for (int i = 0; i < draws; ++i)
        ++drawn[QString::number(open.draw(generator))];
    // Together with the loop below this rules out strays: each open pair must turn up about
    // equally often, and there is no room for a further index among the results.
    QCOMPARE(drawn.size(), expected.size());
    for (const qsizetype index : std::as_const(expected))
        QVERIFY2(nearExpected(drawn.value(QString::number(index)), double(draws) / expected.size()),
                 qPrintable(frequencies(drawn)));
}

void TestQuestionDraws::otherQuestion_data()
{
    QTest::addColumn<PairList>("pairs");
    QTest::addColumn<QList<qsizetype>>("answered");
    QTest::addColumn<QString>("shown");
    // Each pair that may come next, by index; every other pair must never come.
    QTest::addColumn<QList<qsizetype>>("eligible");

    // As the rows below use it, pairs 2 to 301 ask "a", pair 0 asks "b" and pair 1 asks something
    // else.
    const PairList dominated = Pairs(Dominated(300));
    QTest::newRow("different questions")
        << Pairs({ { u"a"_s, u"1"_s }, { u"b"_s, u"2"_s }, { u"c"_s, u"3"_s } })
        << QList<qsizetype>() << u"a"_s << QList<qsizetype> { 1, 2 };
    // Random tries nearly always hit the question on display here, so the pick is exact.
    QTest::newRow("the shown question holds nearly all pairs")
        << dominated << QList<qsizetype>() << u"a"_s << QList<qsizetype> { 0, 1 };
    // Pair 0 is no longer open, so every draw must give pair 1, however rarely a random try would
    // hit it.
    QTest::newRow("of the rest, one is answered")
        << dominated << QList<qsizetype> { 0 } << u"a"_s << QList<qsizetype> { 1 };
    QList<qsizetype> allButTwo;
    for (qsizetype index = 0; index < 300; ++index)
        allButTwo.append(index);
    // The two pairs still open both ask "a". With no other question to offer, the draw repeats the
    // shown one instead of giving nothing.
    QTest::newRow("only the shown question is left")
        << dominated << allButTwo << u"a"_s << QList<qsizetype> { 300, 301 };
    // Only pair 0 is ruled out, which leaves 301 pairs at about 66 draws each. The pairs that
    // share the question "a" are still drawn evenly, one by one.
    QTest::newRow("another question dominates") << dominated << QList<qsizetype>() << u"b"_s << [] {
        QList<qsizetype> eligible { 1 };
        for (qsizetype index = 2; index < 302; ++index)
            eligible.append(index);
        return eligible;
    }();
}

void TestQuestionDraws::otherQuestion()
{
    QFETCH(PairList, pairs);
    QFETCH(QList<qsizetype>, answered);
    QFETCH(QString, shown);
    QFETCH(QList<qsizetype>, eligible);

    UnansweredPairs open;
    open.reset(pairs.size());
    for (const qsizetype index : answered)
        open.remove(index);
    QRandomGenerator generator(11);
    QHash<QString, int> drawn;
    for (int i = 0; i < draws; ++i)
        ++drawn[QString::number(drawOtherQuestion(generator, pairs, open, shown))];
    // Counts the distinct pairs drawn. With the check of each eligible pair below, it shows that
    // no answered pair came, nor one with the shown question while others were open.
    QCOMPARE(drawn.size(), eligible.size());
    for (const qsizetype index : std::as_const(eligible))
        QVERIFY2(nearExpected(drawn.value(QString::number(index)), double(draws) / eligible.size()),
                 qPrintable(frequencies(drawn)));
}

void TestQuestionDraws::otherAnswers_data()
{
    QTest::addColumn<PairList>("pairs");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("rightAnswers");
    // How many pairs give each answer that may be picked first.
    QTest::addColumn<Weights>("weights");
    QTest::addColumn<int>("picked"); // how many answers each draw gives

    // Gives 303 pairs: 300 with the answer x, then one each for y, z and w.
    TextPairs mostlyX;
    for (int i = 0; i < 300; ++i)
        mostlyX.append({ u"q%1"_s.arg(i), u"x"_s });
    mostlyX += TextPairs { { u"r"_s, u"y"_s }, { u"s"_s, u"z"_s }, { u"t"_s, u"w"_s } };
    const PairList mostly = Pairs(mostlyX);
    // Random tries nearly always hit the right answer, so the picks are exact.
    QTest::newRow("the right answer on nearly all pairs")
        << mostly << u"q0"_s << QStringList { u"x"_s }
        << Weights { { u"y"_s, 1 }, { u"z"_s, 1 }, { u"w"_s, 1 } } << 3;
    // The weight is the number of pairs, so x should come first in 300 of 302 draws, about 19868
    // times, and z and w about 66 times each.
    QTest::newRow("another answer on nearly all pairs")
        << mostly << u"r"_s << QStringList { u"y"_s }
        << Weights { { u"x"_s, 300 }, { u"z"_s, 1 }, { u"w"_s, 1 } } << 3;
    // The third pair answers "a", the very question asked, so it is left out along with the right
    // answer "b". That leaves c and e, fewer than the three asked for.
    QTest::newRow("an answer that is the question is left out")
        << Pairs({ { u"a"_s, u"b"_s }, { u"b"_s, u"c"_s }, { u"c"_s, u"a"_s }, { u"d"_s, u"e"_s } })
        << u"a"_s << QStringList { u"b"_s } << Weights { { u"c"_s, 1 }, { u"e"_s, 1 } } << 2;
    // Two pairs give "1", which doubles its weight but still makes it a single choice.
    QTest::newRow("fewer than three others")
        << Pairs({ { u"a"_s, u"1"_s }, { u"b"_s, u"1"_s }, { u"c"_s, u"2"_s } }) << u"c"_s
        << QStringList { u"2"_s } << Weights { { u"1"_s, 2 } } << 1;
    QTest::newRow("every translation of the question is left out")
        << Pairs({ { u"Hund"_s, u"dog"_s },
                   { u"Hund"_s, u"hound"_s },
                   { u"Katze"_s, u"cat"_s },
                   { u"Maus"_s, u"mouse"_s } })
        << u"Hund"_s << QStringList { u"dog"_s, u"hound"_s }
        << Weights { { u"cat"_s, 1 }, { u"mouse"_s, 1 } } << 2;
    // An empty list is the expected result. The weights are empty too, so the last loop of the
    // test does not run and nothing is divided by a total of zero.
    QTest::newRow("no other answer") << Pairs({ { u"a"_s, u"1"_s }, { u"b"_s, u"1"_s } }) << u"a"_s
                                     << QStringList { u"1"_s } << Weights() << 0;
}

void TestQuestionDraws::otherAnswers()
{
    QFETCH(PairList, pairs);
    QFETCH(QString, question);
    QFETCH(QStringList, rightAnswers);
    QFETCH(Weights, weights);
    QFETCH(int, picked);

    QRandomGenerator generator(13);
    int totalWeight = 0;
    for (const int weight : std::as_const(weights))
        totalWeight += weight;
    QHash<QString, int> first;
    for (int i = 0; i < draws; ++i) {
        // Three is an upper limit: the rows with fewer other answers expect a shorter list.
        const QStringList others = drawOtherAnswers(generator, pairs, question, rightAnswers, 3);
        QCOMPARE(others.size(), picked);
        // Several pairs can share an answer, so duplicates are checked on the texts.
        QSet<QString> distinct(others.cbegin(), others.cend());
        QCOMPARE(distinct.size(), others.size());
        for (const QString &other : others)
            QVERIFY(weights.contains(other));
        // Only the first pick follows the weights directly. Later ones depend on what is already
        // taken: with x, z and w to choose from, every list holds all three, whatever their
        // weights.
        if (!others.isEmpty())
            ++first[others.constFirst()];
    }
    for (auto it = weights.cbegin(); it != weights.cend(); ++it)
        QVERIFY2(nearExpected(first.value(it.key()), double(draws) * it.value() / totalWeight),
                 qPrintable(frequencies(first)));
}

QTEST_GUILESS_MAIN(TestQuestionDraws)
#include "tst_questiondraws.moc"
