// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/nearmiss.h"
#include "quizfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AnswerRules)

namespace {

const AnswerRules noRule;
// The first flag forgives capitals and the second, set in the next constant, forgives accents.
const AnswerRules capitalsOn { true, false, false, false };
const AnswerRules accentsOn { false, true, false, false };

} // namespace

// A wrong answer that a rule now off would have forgiven says so, and stays wrong: the check is
// as exact as the rules on make it.
class TestNearMiss : public QObject
{
    Q_OBJECT

private slots:
    void explainsTheWrongAnswer_data();
    void explainsTheWrongAnswer();
};

void TestNearMiss::explainsTheWrongAnswer_data()
{
    QTest::addColumn<AnswerRules>("rulesOn");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("difference"); // empty: no near miss
    // The labels of the rules that would have forgiven the answer, joined as a sentence would join
    // them.
    QTest::addColumn<QString>("switchOn");

    QTest::newRow("capitals") << noRule << u"Hund"_s << u"hund"_s << false
                              << u"Only capitals differ"_s << u"Ignore capitals"_s;
    QTest::newRow("accents") << noRule << u"café"_s << u"cafe"_s << false
                             << u"Only accents differ"_s << u"Ignore accents"_s;
    QTest::newRow("punctuation") << noRule << u"l'eau"_s << u"leau"_s << false
                                 << u"Only punctuation and spacing differ"_s
                                 << u"Ignore punctuation and spacing"_s;
    // When stray spaces are the whole difference, the text says where they are. The rule to switch
    // on is still the general one for punctuation and spacing.
    QTest::newRow("a space at the end")
        << noRule << u"he would be"_s << u"he would be "_s << false << u"A space at the end"_s
        << u"Ignore punctuation and spacing"_s;
    QTest::newRow("a space at the start")
        << noRule << u"Hund"_s << u" Hund"_s << false << u"A space at the start"_s
        << u"Ignore punctuation and spacing"_s;
    QTest::newRow("spaces around")
        << noRule << u"Hund"_s << u" Hund  "_s << false << u"Spaces around the answer"_s
        << u"Ignore punctuation and spacing"_s;
    QTest::newRow("the part in brackets")
        << noRule << u"(to) go"_s << u"go"_s << false << u"Only the parts in brackets differ"_s
        << u"Parts in brackets are optional"_s;
    QTest::newRow("capitals and accents")
        << noRule << u"Café"_s << u"cafe"_s << false << u"Only capitals and accents differ"_s
        << u"Ignore capitals and Ignore accents"_s;
    // "lete" differs from "L'Été" in case, accents and the apostrophe, so three rules are named.
    // The last name has an "and" of its own, which is why the word appears twice.
    QTest::newRow("three rules") << noRule << u"L'Été"_s << u"lete"_s << false
                                 << u"Only capitals, accents and punctuation and spacing differ"_s
                                 << u"Ignore capitals, Ignore accents and Ignore punctuation and "
                                    "spacing"_s;
    QTest::newRow("a different word")
        << noRule << u"Hund"_s << u"Katze"_s << false << QString() << QString();
    QTest::newRow("right as typed")
        << noRule << u"Hund"_s << u"Hund"_s << true << QString() << QString();
    // With a rule on, only what it does not forgive is named.
    QTest::newRow("capitals on, accents off") << capitalsOn << u"Café"_s << u"cafe"_s << false
                                              << u"Only accents differ"_s << u"Ignore accents"_s;
    QTest::newRow("capitals on, forgiven")
        << capitalsOn << u"Hund"_s << u"hund"_s << true << QString() << QString();
    // The accent is forgiven, so only the space is left to explain. The text is the general one,
    // unlike in the row without rules where the space was the sole difference.
    QTest::newRow("accents on, a space at the end")
        << accentsOn << u"café"_s << u"cafe "_s << false << u"Only punctuation and spacing differ"_s
        << u"Ignore punctuation and spacing"_s;
}

void TestNearMiss::explainsTheWrongAnswer()
{
    QFETCH(AnswerRules, rulesOn);
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, difference);
    QFETCH(QString, switchOn);

    Quiz quiz = SeededQuiz();
    quiz.setAnswerRules(rulesOn);
    // The second pair keeps the quiz going after the answer, so there is a next question to clear
    // the explanation with.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All,
                       Pairs({ { u"question"_s, answer }, { u"other"_s, u"x"_s } })));
    // Either pair may be drawn first. With two pairs, one skip is enough to reach the one under
    // test, and the comparison below confirms it.
    if (quiz.writePage().questionCaption != u"question"_s)
        quiz.skipQuestion();
    QCOMPARE(quiz.writePage().questionCaption, u"question"_s);
    quiz.setEntryText(typed);
    quiz.checkAnswer();

    QCOMPARE(quiz.state().rightCount(), right ? 1 : 0);
    QCOMPARE(quiz.state().wrongCount(), right ? 0 : 1);
    // Read after the check, when the quiz has already taken the answer: the explanation has to
    // stay on the page until the next one.
    const std::optional<NearMiss> &miss = quiz.writePage().nearMiss;
    QCOMPARE(miss ? miss->difference : QString(), difference);
    // The miss holds the rules as flags, and rulesToSwitchOn() turns them into the labels the
    // learner would look for.
    QCOMPARE(miss ? rulesToSwitchOn(miss->rulesOff) : QString(), switchOn);
    // The statistics say wrong as always; the explanation is beside them.
    if (!right)
        QCOMPARE(quiz.writePage().statistics.line(5), u"Wrong Translation: "_s + typed);

    // The next answer, right, takes the explanation away.
    if (miss) {
        // Either pair may be up now, so the right answer is taken from the current pair. Typed
        // exactly as stored, it is right whatever rules the row sets.
        quiz.setEntryText(quiz.state().currentPair().answer().toString());
        quiz.checkAnswer();
        QVERIFY(!quiz.writePage().nearMiss);
    }
}

QTEST_GUILESS_MAIN(TestNearMiss)
#include "tst_nearmiss.moc"
