// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/accessibletexts.h"
#include "quiz/answerdifference.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What a screen reader hears about a wrong typed answer.
class TestAccessibleTexts : public QObject
{
    Q_OBJECT

private slots:
    void describesDifference_data();
    void describesDifference();
};

// Each row holds the dictionary's answer, the answer typed and the exact sentence wanted, so
// wording and punctuation are tested along with the positions.
void TestAccessibleTexts::describesDifference_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("description");

    // Equal answers still have to give a difference, one whose description is empty; QCOMPARE
    // treats a null and an empty QString as equal.
    QTest::newRow("same") << u"Hund"_s << u"Hund"_s << QString();
    QTest::newRow("one wrong letter")
        << u"Hund"_s << u"Hand"_s << u"Wrong at letter 2: typed a; expected u."_s;
    QTest::newRow("one missing letter")
        << u"Hund"_s << u"Hun"_s << u"Wrong at letter 4: typed nothing; expected d."_s;
    // The position of an extra letter counts in the typed text: "Hund" has four letters, so the e
    // of "Hunde" is letter 5.
    QTest::newRow("one extra letter")
        << u"Hund"_s << u"Hunde"_s << u"Extra letter typed at 5: e."_s;
    QTest::newRow("two extra letters")
        << u"Hund"_s << u"Hundes"_s << u"Extra letters typed at 5 and 6: e, s."_s;
    QTest::newRow("two apart") << u"Katze"_s << u"Xaxze"_s
                               << u"Wrong at letters 1 and 3: typed X, x; expected K, t."_s;
    QTest::newRow("a run of three reads as a range")
        << u"abcdef"_s << u"aXYZef"_s
        << u"Wrong at letters 2 to 4: typed X, Y, Z; expected b, c, d."_s;
    QTest::newRow("two of a run read as a list")
        << u"abcdef"_s << u"aXYdef"_s << u"Wrong at letters 2 and 3: typed X, Y; expected b, c."_s;
    // Positions are grouped into runs, while the letters are listed one by one: 1 to 3, 5 and 8 to
    // 10 make seven positions, with seven letters on either side.
    QTest::newRow("a range, a single letter and a range")
        << u"abcdefghij"_s << u"XYZdQfgUVW"_s
        << u"Wrong at letters 1 to 3, 5 and 8 to 10: typed X, Y, Z, Q, U, V, W; "
           u"expected a, b, c, e, h, i, j."_s;
    // The sentence naming the kind of difference comes before the positions and doesn't replace
    // them.
    QTest::newRow("capitals") << u"Hund"_s << u"hund"_s
                              << u"Differs only in capital letters. Wrong at letter 1: typed h; "
                                 u"expected H."_s;
    QTest::newRow("accents") << u"café"_s << u"cafe"_s
                             << u"Differs only in accents. Wrong at letter 4: typed e; "
                                u"expected é."_s;
    QTest::newRow("a missing space is spoken")
        << u"ice cream"_s << u"icecream"_s
        << u"Differs only in spaces. Wrong at letter 4: typed nothing; expected space."_s;
    QTest::newRow("an extra space is spoken")
        << u"Hund"_s << u"Hu nd"_s << u"Differs only in spaces. Extra letter typed at 3: space."_s;
}

void TestAccessibleTexts::describesDifference()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, description);

    const std::optional<AnswerDifference> difference = compareAnswers(expected, typed);
    // The expected answer goes first in the call above; swapped, a missing letter would read as an
    // extra one. QVERIFY leaves the function on an empty optional, so the dereference below is not
    // reached.
    QVERIFY(difference);
    QCOMPARE(differenceDescription(*difference), description);
}

// No application object is created, so what is tested here has to work without widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestAccessibleTexts)
#include "tst_accessibletexts.moc"
