// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

// A word the dictionary gives several translations: each of them is right, whichever pair was
// drawn, and none of them stands beside the right answer as a wrong choice.
class TestQuizTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTranslationIsRight_data();
    void everyTranslationIsRight();
    void testEndsGivingOneTranslation_data();
    void testEndsGivingOneTranslation();
    void choicesNeverHoldAnotherTranslation();
};

void TestQuizTranslations::everyTranslationIsRight_data()
{
    // An index into the list from Dogs(): 0 and 1 are the two translations of Hund, dog and hound,
    // and 2 belongs to another word.
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("its own answer") << 0 << u"dog"_s << true;
    QTest::newRow("the other translation, dog drawn") << 0 << u"hound"_s << true;
    QTest::newRow("the other translation, hound drawn") << 1 << u"dog"_s << true;
    QTest::newRow("another word's answer") << 0 << u"cat"_s << false;
    QTest::newRow("a translation of another word") << 2 << u"dog"_s << false;
    // Accepting other translations must not loosen the comparison: a capital letter or a space at
    // the end still makes the answer wrong.
    QTest::newRow("still exact in case") << 0 << u"Hound"_s << false;
    QTest::newRow("still exact in spacing") << 1 << u"dog "_s << false;
}

void TestQuizTranslations::everyTranslationIsRight()
{
    QFETCH(int, drawn);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    const PairList pairs = Dogs();
    Quiz quiz = SeededQuiz();
    // Brings the quiz to the wanted pair, since begin() draws the first question at random. A
    // failure in there leaves only the helper, hence the check after it.
    StartWriteTestAt(quiz, pairs, drawn);
    if (QTest::currentTestFailed())
        return;
    const QString question = pairs.question(drawn).toString();
    quiz.setEntryText(typed);
    quiz.checkAnswer();

    QCOMPARE(quiz.state().rightCount(), right ? 1 : 0);
    QCOMPARE(quiz.writePage().frame, right ? FrameColour::Right : FrameColour::Wrong);
    // The drawn pair is the one struck.
    QCOMPARE(!quiz.state().unanswered().contains(drawn), right);
    // With pair 0 drawn and hound typed, pair 0 is struck although the text is that of pair 1,
    // which must stay to be asked.
    for (qsizetype other = 0; other < pairs.size(); ++other) {
        if (other != drawn)
            QVERIFY(quiz.state().unanswered().contains(other));
    }
    // A right answer is shown as typed, even if it is the other translation. A wrong one is shown
    // beside the drawn pair's own answer: cat typed for pair 0 gives dog as right and cat as
    // wrong.
    const QString shown = right ? typed : pairs.answer(drawn).toString();
    QCOMPARE(Lines(quiz.writePage().statistics),
             QStringList({ u"Right: %1"_s.arg(right ? 1 : 0), u"Wrong: %1"_s.arg(right ? 0 : 1),
                           u"Total: 1"_s, u"Word: "_s + question, u"Right Translation: "_s + shown,
                           right ? QString() : u"Wrong Translation: "_s + typed }));
}

void TestQuizTranslations::testEndsGivingOneTranslation_data()
{
    QTest::addColumn<QString>("given"); // what is typed whenever Hund is asked
    QTest::newRow("always dog") << u"dog"_s;
    QTest::newRow("always hound") << u"hound"_s;
}

// A learner who always gives the same translation still finishes: each right answer strikes
// the pair drawn.
void TestQuizTranslations::testEndsGivingOneTranslation()
{
    QFETCH(QString, given);

    const PairList pairs = Dogs();
    Quiz quiz = SeededQuiz();
    for (int run = 0; run < 20 && !QTest::currentTestFailed(); ++run) {
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
        int answers = 0;
        // The bound turns a test that never ends into a failed comparison below.
        while (quiz.writePage().checkEnabled && answers < 100) {
            const qsizetype index = quiz.state().currentIndex();
            // Only Hund gets the fixed translation; any other word is answered with its own, so
            // each answer given is right.
            quiz.setEntryText(pairs.question(index) == u"Hund" ? given
                                                               : pairs.answer(index).toString());
            quiz.checkAnswer();
            ++answers;
        }
        // As many answers as pairs means that each answer struck one. If the typed text decided
        // which pair goes, always giving dog would strike the same pair twice and leave hound to
        // be asked for ever.
        QCOMPARE(answers, int(pairs.size()));
        QCOMPARE(quiz.state().rightCount(), int(pairs.size()));
        QCOMPARE(quiz.writePage().questionCaption, u"Start over!"_s);
    }
}

void TestQuizTranslations::choicesNeverHoldAnotherTranslation()
{
    const PairList pairs = Dogs();
    Quiz quiz = SeededQuiz();
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    int hundAsked = 0;
    for (int question = 0; question < 2000; ++question) {
        const ChoicePage &page = quiz.choicePage();
        if (page.questionCaption == u"Hund") {
            ++hundAsked;
            // Counts all captions, whether enabled or not, so a second translation on a disabled
            // choice would be noticed too.
            const int translations = int(std::count_if(
                page.choiceCaptions.cbegin(), page.choiceCaptions.cend(),
                [](const QString &caption) { return caption == u"dog" || caption == u"hound"; }));
            QCOMPARE(translations, 1);
            // Cat and mouse are left to stand beside it.
            QCOMPARE(std::count(page.choiceEnabled.cbegin(), page.choiceEnabled.cend(), true), 3);
        }
        // Wrong answers are preferred because they leave the pair to be asked again, which keeps
        // the session going. The right one is given only where there is no wrong choice.
        quiz.chooseAnswer(ChoiceSlot(quiz, false) >= 0 ? ChoiceSlot(quiz, false)
                                                       : quiz.state().rightSlot());
        // If the test did end, it is begun again, so that the loop goes on with real questions.
        if (quiz.choicePage().questionCaption == u"Start over!")
            QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    }
    // The checks above run only when Hund is asked, so this makes sure that they ran often enough
    // to mean something.
    QVERIFY(hundAsked > 500);
}

QTEST_GUILESS_MAIN(TestQuizTranslations)
#include "tst_quiz_translations.moc"
