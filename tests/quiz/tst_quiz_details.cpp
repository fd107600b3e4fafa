// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

// What the file says about the word answered last, as each page holds it for the window.
class TestQuizDetails : public QObject
{
    Q_OBJECT

private slots:
    void followTheAnswer_data();
    void followTheAnswer();
};

void TestQuizDetails::followTheAnswer_data()
{
    QTest::addColumn<Quiz::Test>("test");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("write") << Quiz::Test::Write << false;
    QTest::newRow("multiple choice") << Quiz::Test::Choice << false;
    QTest::newRow("write, after Inverse") << Quiz::Test::Write << true;
}

void TestQuizDetails::followTheAnswer()
{
    QFETCH(Quiz::Test, test);
    QFETCH(bool, inverted);

    Dictionary dictionary;
    QCOMPARE(
        dictionary.loadDictionary(QStringLiteral(GLOSSO_TEST_DATA "/feature_test_document.kvtml"))
            .error,
        QString());
    // The inversion comes before the pairs are handed to the quiz, so that question and answer
    // have changed places in what it asks.
    if (inverted)
        dictionary.invertDictionary();
    const QString question = inverted ? u"tree"_s : u"Baum"_s;
    Quiz quiz = SeededQuiz();
    // Looks at the page again on each call, so one name serves both tests and the state before and
    // after the answer.
    const auto details = [&] {
        return test == Quiz::Test::Write ? quiz.writePage().details : quiz.choicePage().details;
    };
    // Until the word is answered, nothing.
    bool asked = false;
    for (int attempt = 0; attempt < 500 && !asked; ++attempt) {
        QVERIFY(quiz.begin(test, Selection::All, dictionary.pairs()));
        const QString shown = test == Quiz::Test::Write ? quiz.writePage().questionCaption
                                                        : quiz.choicePage().questionCaption;
        asked = shown == question;
    }
    // The loop begins the test again until the wanted word comes up first. If 500 attempts do not
    // bring it, the test fails here instead of checking another word's images.
    QVERIFY(asked);
    QVERIFY(!details());
    // One test is answered wrong and the other right: the details appear in either case.
    if (test == Quiz::Test::Write) {
        quiz.setEntryText(u"wrong"_s);
        quiz.checkAnswer();
    } else {
        quiz.chooseAnswer(quiz.state().rightSlot());
    }
    QVERIFY(details());
    // The images belong to the sides of the pair. Asking for Baum puts the English image with the
    // answer, and after Inverse the two change places.
    QCOMPARE(details()->answer.image, inverted ? u"tree_de.jpg"_s : u"tree_en.jpg"_s);
    QCOMPARE(details()->question.image, inverted ? u"tree_en.jpg"_s : u"tree_de.jpg"_s);
    // A new test begins without them.
    QVERIFY(quiz.begin(test, Selection::All, dictionary.pairs()));
    QVERIFY(!details());
}

QTEST_GUILESS_MAIN(TestQuizDetails)
#include "tst_quiz_details.moc"
