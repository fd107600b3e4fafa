// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/specialletters.h"
#include "quizfixtures.h"

using namespace Qt::StringLiterals;

// The character bar's letters: what the answers use that a plain keyboard lacks.
class TestSpecialLetters : public QObject
{
    Q_OBJECT

private slots:
    void lettersOfTheAnswers_data();
    void lettersOfTheAnswers();
    void followTheAnswerSideAfterInverse();
};

void TestSpecialLetters::lettersOfTheAnswers_data()
{
    QTest::addColumn<TextPairs>("pairs");
    QTest::addColumn<QStringList>("letters");

    // The lists are compared in order, so the rows also pin the sorting: é stands twice in "l'été"
    // and leads, while «, », ç, ë and œ stand once and follow by code point (AB, BB, E7, EB, 153).
    QTest::newRow("French") << TextPairs { { u"the summer"_s, u"l'\u00E9t\u00E9"_s },
                                           { u"the boy"_s, u"le gar\u00E7on"_s },
                                           { u"the heart"_s, u"le c\u0153ur"_s },
                                           { u"Christmas"_s, u"\u00AB No\u00EBl \u00BB"_s } }
                            << QStringList { u"\u00E9"_s, u"\u00AB"_s, u"\u00BB"_s,
                                             u"\u00E7"_s, u"\u00EB"_s, u"\u0153"_s };
    // ü is in both "Brücke" and "Türen", so its count of two puts it ahead of ß, ä and ö, although
    // its code point is the highest of the four.
    QTest::newRow("German") << TextPairs { { u"the bridge"_s, u"die Br\u00FCcke"_s },
                                           { u"big"_s, u"gro\u00DF"_s },
                                           { u"the trees"_s, u"die B\u00E4ume"_s },
                                           { u"beautiful"_s, u"sch\u00F6n"_s },
                                           { u"the doors"_s, u"die T\u00FCren"_s } }
                            << QStringList { u"\u00FC"_s, u"\u00DF"_s, u"\u00E4"_s, u"\u00F6"_s };
    // With one use apiece, the code point alone decides the order here. The opening marks ¡ and ¿
    // belong in the bar although they are punctuation.
    QTest::newRow("Spanish") << TextPairs { { u"how are you?"_s, u"\u00BFc\u00F3mo est\u00E1s?"_s },
                                            { u"the year"_s, u"el a\u00F1o"_s },
                                            { u"hello!"_s, u"\u00A1hola!"_s } }
                             << QStringList { u"\u00A1"_s, u"\u00BF"_s, u"\u00E1"_s, u"\u00F1"_s,
                                              u"\u00F3"_s };
    // Two ties in one row: ł and ż are used twice, ó and ń once, and within either group the lower
    // code point comes first.
    QTest::newRow("Polish") << TextPairs { { u"the thing"_s, u"rzecz"_s },
                                           { u"yellow"_s, u"\u017C\u00F3\u0142ty"_s },
                                           { u"the day"_s, u"dzie\u0144"_s },
                                           { u"the spoon"_s, u"\u0142y\u017Cka"_s } }
                            << QStringList { u"\u0142"_s, u"\u017C"_s, u"\u00F3"_s, u"\u0144"_s };
    // The quotation marks « and » are expected for French, but beside Cyrillic answers even they
    // are left out: the list must be empty.
    QTest::newRow("Russian: a keyboard layout, not a bar")
        << TextPairs { { u"the house"_s, u"\u0434\u043E\u043C"_s },
                       { u"the quote"_s, u"\u00AB\u0446\u0438\u0442\u0430\u0442\u0430\u00BB"_s } }
        << QStringList();
    QTest::newRow("English") << TextPairs { { u"Hund"_s, u"dog"_s }, { u"Katze"_s, u"cat"_s } }
                             << QStringList();
    // One answer is Latin and one Cyrillic, but there are nine Latin letters against three
    // Cyrillic ones. The bar then offers ß and none of the Cyrillic letters.
    QTest::newRow("mixed, mostly Latin")
        << TextPairs { { u"the street"_s, u"die Stra\u00DFe"_s },
                       { u"the house"_s, u"\u0434\u043E\u043C"_s } }
        << QStringList { u"\u00DF"_s };
    // An e followed by U+0301 must count as the same letter as the single character U+00E9, so
    // three uses in two spellings give one entry.
    QTest::newRow("a letter and its combining mark, in NFC")
        << TextPairs { { u"the summer"_s, u"l'e\u0301te\u0301"_s },
                       { u"the sea"_s, u"la mer"_s },
                       { u"the coffee"_s, u"le caf\u00E9"_s } }
        << QStringList { u"\u00E9"_s };
    // No single character exists for q with an acute accent, so composing leaves the mark on its
    // own. It must not become a button, while å from the other answer still does.
    QTest::newRow("a mark with no letter of its own")
        << TextPairs { { u"a"_s, u"q\u0301"_s }, { u"b"_s, u"\u00E5"_s } }
        << QStringList { u"\u00E5"_s };
    QTest::newRow("signs and other symbols are no letters")
        << TextPairs { { u"price"_s, u"5 \u20AC"_s }, { u"degree"_s, u"20\u00B0"_s } }
        << QStringList();
    QTest::newRow("questions are not answers")
        << TextPairs { { u"gro\u00DF"_s, u"big"_s } } << QStringList();
}

void TestSpecialLetters::lettersOfTheAnswers()
{
    QFETCH(TextPairs, pairs);
    QFETCH(QStringList, letters);
    QCOMPARE(specialLetters(Pairs(pairs)), letters);
}

void TestSpecialLetters::followTheAnswerSideAfterInverse()
{
    const PairList pairs = Pairs({ { u"gro\u00DF"_s, u"big"_s }, { u"sch\u00F6n"_s, u"nice"_s } });
    QCOMPARE(specialLetters(pairs), QStringList());
    // The parentheses keep the preprocessor from taking the comma between the braces as one that
    // separates macro arguments.
    QCOMPARE(specialLetters(pairs.inverted()), (QStringList { u"\u00DF"_s, u"\u00F6"_s }));
}

QTEST_GUILESS_MAIN(TestSpecialLetters)
#include "tst_specialletters.moc"
