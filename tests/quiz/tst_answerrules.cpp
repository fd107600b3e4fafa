// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answerrules.h"
#include "quizfixtures.h"

#include <QLocale>

using namespace Qt::StringLiterals;

// Drives the rules through a whole Quiz, so the tests cover the counts, the frame, the verdict and
// the statistics lines along with the comparison itself. Qt Test calls each _data method first and
// then runs the method of the same name once per row.
class TestAnswerRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checksUnderTheRules_data();
    void checksUnderTheRules();
    void marksWhatWasForgiven_data();
    void marksWhatWasForgiven();
    void forgivesEveryTranslation();
    void choicesIgnoreTheRules();
};

namespace {

// "case accents punctuation brackets", any of them, or "all".
AnswerRules rulesNamed(const QString &names)
{
    // "all" counts only as the whole string, not as one word among others. An empty string splits
    // into no words and leaves the four rules off, which the "off:" rows rely on.
    const bool all = names == u"all"_s;
    const QStringList on = names.split(u' ', Qt::SkipEmptyParts);
    AnswerRules rules;
    rules.ignoreCase = all || on.contains(u"case"_s);
    rules.ignoreAccents = all || on.contains(u"accents"_s);
    rules.ignorePunctuation = all || on.contains(u"punctuation"_s);
    rules.optionalBrackets = all || on.contains(u"brackets"_s);
    return rules;
}

} // namespace

// Qt Test runs this once, before the first test, so the verdicts do not depend on the locale of
// the machine.
void TestAnswerRules::initTestCase()
{
    // The verdicts below list the rules as English does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAnswerRules::checksUnderTheRules_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("verdict");

    const QString caps = u"Right, ignoring capitals"_s;
    const QString accents = u"Right, ignoring accents"_s;
    const QString punctuation = u"Right, ignoring punctuation and spacing"_s;
    const QString brackets = u"Right, ignoring the parts in brackets"_s;
    // Streams the values in the order of the columns above, which must stay in step with it. A row
    // without a verdict is either wrong or right exactly as typed; a row that is right with a
    // verdict was forgiven by a rule.
    const auto row = [](const char *name, const char *rules, const QString &answer,
                        const QString &typed, bool right, const QString &verdict = QString()) {
        QTest::newRow(name) << QString::fromLatin1(rules) << answer << typed << right << verdict;
    };

    // Every rule off: the comparison as described.
    row("off: case counts", "", u"Hund"_s, u"hund"_s, false);
    row("off: accents count", "", u"caf\u00E9"_s, u"cafe"_s, false);
    row("off: punctuation counts", "", u"l'eau"_s, u"leau"_s, false);
    row("off: brackets count", "", u"you are (fam)"_s, u"you are"_s, false);
    // Five code units against four, yet the same letters. This holds with no rule on, so nothing
    // is forgiven and no verdict appears.
    row("off: composed matches decomposed", "", u"cafe\u0301"_s, u"caf\u00E9"_s, true);

    // Ignore capitals, by full case folding.
    row("case: German", "case", u"Hund"_s, u"hund"_s, true, caps);
    // Folding turns the sharp s into "ss", so six letters match seven. A comparison letter by
    // letter could not accept this.
    row("case: sharp s is SS", "case", u"Stra\u00DFe"_s, u"STRASSE"_s, true, caps);
    // The final sigma U+03C2 and the capital U+03A3 both fold to U+03C3. Lowercasing the typed
    // word alone would leave U+03C3 at its end, which is not the final form.
    row("case: Greek final sigma", "case", u"\u03BF\u03B4\u03BF\u03C2"_s,
        u"\u039F\u0394\u039F\u03A3"_s, true, caps);
    row("case: Russian", "case", u"Москва"_s, u"москва"_s, true, caps);
    // The accented omicron U+03CC still differs from the plain capital after folding. The row for
    // both rules below takes the same two texts and accepts them.
    row("case: not the accent", "case", u"\u03BF\u03B4\u03CC\u03C2"_s,
        u"\u039F\u0394\u039F\u03A3"_s, false);
    row("case: not another letter", "case", u"Hund"_s, u"hand"_s, false);
    row("case: not the spacing", "case", u"ice cream"_s, u"Icecream"_s, false);
    row("case and accents: Greek", "case accents", u"\u03BF\u03B4\u03CC\u03C2"_s,
        u"\u039F\u0394\u039F\u03A3"_s, true, u"Right, ignoring capitals and accents"_s);

    // Ignore accents, where the marks are accents.
    row("accents: French", "accents", u"caf\u00E9"_s, u"cafe"_s, true, accents);
    row("accents: on both sides", "accents", u"cafe"_s, u"caf\u00E9"_s, true, accents);
    row("accents: Spanish", "accents", u"ni\u00F1o"_s, u"nino"_s, true, accents);
    // Unlike the accented o and z in this word, the L with stroke has no canonical decomposition,
    // so stripping combining marks would leave it as it is. The same goes for the stroked o, d and
    // h in the next three rows.
    row("accents: Polish stroke", "accents", u"\u0141\u00F3d\u017A"_s, u"Lodz"_s, true, accents);
    row("accents: Danish stroke", "accents", u"K\u00F8benhavn"_s, u"Kobenhavn"_s, true, accents);
    row("accents: Vietnamese d", "accents", u"\u0111i"_s, u"di"_s, true, accents);
    row("accents: Maltese h", "accents", u"\u0127obż"_s, u"hobz"_s, true, accents);
    row("accents: Russian yo", "accents", u"ёлка"_s, u"елка"_s, true, accents);
    row("accents: Russian stress mark", "accents", u"молоко\u0301"_s, u"молоко"_s, true, accents);
    row("accents: polytonic Greek", "accents", u"\u1F08\u03B8\u1FC6\u03BD\u03B1\u03B9"_s,
        u"\u0391\u03B8\u03B7\u03BD\u03B1\u03B9"_s, true, accents);
    // The shin dot, qamats and holam are combining marks of their own: seven code units come down
    // to the four letters typed.
    row("accents: Hebrew points", "accents", u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"_s,
        u"\u05E9\u05DC\u05D5\u05DD"_s, true, accents);
    row("accents: Arabic vowel marks", "accents", u"\u0643\u064E\u062A\u064E\u0628\u064E"_s,
        u"\u0643\u062A\u0628"_s, true, accents);
    row("accents: not a Devanagari vowel", "accents", u"काम"_s, u"कम"_s, false);
    // The vowel sign U+0941 is a nonspacing mark, as many accents are, but it changes the word.
    // Dropping marks by their Unicode category alone would wrongly accept this row, and likewise
    // the Thai vowel below.
    row("accents: not a Devanagari vowel mark", "accents",
        u"\u0915\u0941\u0924\u094D\u0924\u093E"_s, u"\u0915\u0924\u094D\u0924\u093E"_s, false);
    row("accents: not a Thai vowel", "accents", u"\u0E01\u0E34\u0E19"_s, u"\u0E01\u0E19"_s, false);
    // U+304C decomposes into U+304B and a combining voicing mark, so stripping marks after
    // decomposition would make the two words equal.
    row("accents: not the Japanese voicing mark", "accents", u"\u304C\u3063\u3053\u3046"_s,
        u"\u304B\u3063\u3053\u3046"_s, false);
    row("accents: not a Korean syllable", "accents", u"한"_s, u"안"_s, false);
    row("accents: not a letter", "accents", u"Route"_s, u"Rute"_s, false);
    row("accents: not the case", "accents", u"Caf\u00E9"_s, u"cafe"_s, false);

    // Ignore punctuation and spacing, never letters or digits.
    row("punctuation: apostrophe", "punctuation", u"l'eau"_s, u"leau"_s, true, punctuation);
    row("punctuation: exclamation", "punctuation", u"hello!"_s, u"hello"_s, true, punctuation);
    row("punctuation: hyphen for a space", "punctuation", u"ice-cream"_s, u"ice cream"_s, true,
        punctuation);
    // With the row above, this shows that a hyphen may become a space or vanish altogether:
    // "ice-cream", "ice cream" and "icecream" all count as the same.
    row("punctuation: hyphen left out", "punctuation", u"ice-cream"_s, u"icecream"_s, true,
        punctuation);
    row("punctuation: space for a hyphen", "punctuation", u"Route 66"_s, u"Route-66"_s, true,
        punctuation);
    row("punctuation: Spanish question", "punctuation", u"¿Qué?"_s, u"Qué"_s, true, punctuation);
    row("punctuation: Hebrew maqaf", "punctuation", u"\u05D1\u05D9\u05EA\u05BE\u05E1\u05E4\u05E8"_s,
        u"\u05D1\u05D9\u05EA \u05E1\u05E4\u05E8"_s, true, punctuation);
    row("punctuation: Arabic question mark", "punctuation", u"\u0643\u064A\u0641\u061F"_s,
        u"\u0643\u064A\u0641"_s, true, punctuation);
    row("punctuation: Chinese full stop", "punctuation", u"你好！"_s, u"你好"_s, true, punctuation);
    row("punctuation: Japanese full stop and space", "punctuation", u"こんにちは。"_s,
        u"こん にちは"_s, true, punctuation);
    row("punctuation: not a digit", "punctuation", u"Route 66"_s, u"Route 67"_s, false);
    // Letters of other scripts must survive the rule. If only Latin letters were kept, both words
    // would shrink to nothing and match; the Chinese and Korean rows guard the same point.
    row("punctuation: not a Cyrillic word", "punctuation", u"собака"_s, u"кошка"_s, false);
    row("punctuation: not a Chinese word", "punctuation", u"猫"_s, u"犬"_s, false);
    row("punctuation: not a Korean word", "punctuation", u"사과"_s, u"배"_s, false);
    row("punctuation: not the case", "punctuation", u"Hund!"_s, u"hund"_s, false);

    // Parts in brackets are optional.
    row("brackets: last part left out", "brackets", u"you are (fam)"_s, u"you are"_s, true,
        brackets);
    row("brackets: first part left out", "brackets", u"(to) go"_s, u"go"_s, true, brackets);
    // Taking out "(b)" leaves a space on either side of the gap, and the two must count as the one
    // space typed.
    row("brackets: middle part left out", "brackets", u"a (b) c"_s, u"a c"_s, true, brackets);
    // The text matches as it stands, so the verdict stays empty although the rule is on.
    row("brackets: part typed with brackets", "brackets", u"you are (fam)"_s, u"you are (fam)"_s,
        true);
    row("brackets: part typed without brackets", "brackets", u"(to) go"_s, u"to go"_s, true,
        brackets);
    row("brackets: square brackets", "brackets", u"Haus [n]"_s, u"Haus"_s, true, brackets);
    row("brackets: full-width brackets", "brackets", u"行く（いく）"_s, u"行く"_s, true, brackets);
    // The ideographic space U+3000 before the bracket has to go along with the bracketed part.
    row("brackets: beside an ideographic space", "brackets", u"行く\u3000（いく）"_s, u"行く"_s,
        true, brackets);
    // The first closing bracket ends only the inner part. Stopping there would leave "c)" behind
    // as required text.
    row("brackets: nested", "brackets", u"go (a (b) c)"_s, u"go"_s, true, brackets);
    row("brackets: not the words outside", "brackets", u"you are (fam)"_s, u"you"_s, false);
    row("brackets: not a wrong word outside", "brackets", u"(to) go"_s, u"(to) run"_s, false);
    // Without its bracketed part this answer is empty, but an empty entry must not pass for it.
    // The next row shows that the words inside are then what has to be typed.
    row("brackets: not an empty answer", "brackets", u"(to go)"_s, u""_s, false);
    row("brackets: the only part typed", "brackets", u"(to go)"_s, u"to go"_s, true, brackets);
    row("brackets: an unclosed bracket is text", "brackets", u"go (to"_s, u"go"_s, false);
    row("brackets: not the case", "brackets", u"(to) go"_s, u"Go"_s, false);

    // The rules together.
    row("all: capitals, punctuation and brackets", "all", u"(to) Go!"_s, u"go"_s, true,
        u"Right, ignoring capitals, punctuation and spacing, and the parts in brackets"_s);
    // All four rules are on, but the verdict names only the one that this answer needed.
    row("all: only what is needed is named", "all", u"caf\u00E9"_s, u"cafe"_s, true, accents);
    row("all: exact is plain right", "all", u"Hund"_s, u"Hund"_s, true);
    row("all: Greek", "all", u"\u1F08\u03B8\u1FC6\u03BD\u03B1\u03B9"_s,
        u"\u03B1\u03B8\u03B7\u03BD\u03B1\u03B9"_s, true, u"Right, ignoring capitals and accents"_s);
    row("all: Russian words differ", "all", u"собака"_s, u"кошка"_s, false);
    row("all: Hindi vowel", "all", u"काम"_s, u"कम"_s, false);
    row("all: Thai vowel", "all", u"\u0E01\u0E34\u0E19"_s, u"\u0E01\u0E19"_s, false);
    row("all: Chinese words differ", "all", u"猫"_s, u"犬"_s, false);
    // Two rules are joined by "and" without a comma, while the three in the first row of this
    // group take commas.
    row("all: Japanese", "all", u"行く（いく）。"_s, u"行く"_s, true,
        u"Right, ignoring punctuation and spacing and the parts in brackets"_s);
    row("all: Korean", "all", u"한국어 (말)"_s, u"한국어"_s, true, brackets);
    // The capital and the hyphen would be forgiven, but 66 against 67 still makes the answer
    // wrong.
    row("all: digits differ", "all", u"Route 66"_s, u"route-67"_s, false);
    row("all: empty typed text", "all", u"Hund"_s, u""_s, false);
}

void TestAnswerRules::checksUnderTheRules()
{
    QFETCH(QString, rules);
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, verdict);

    Quiz quiz = SeededQuiz();
    quiz.setAnswerRules(rulesNamed(rules));
    // A single pair leaves the draw no choice, so the test opens on this answer without being
    // restarted.
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, Pairs({ { u"word"_s, answer } })));
    quiz.setEntryText(typed);
    quiz.checkAnswer();
    const WritePage &page = quiz.writePage();
    QCOMPARE(quiz.state().rightCount(), right ? 1 : 0);
    QCOMPARE(quiz.state().wrongCount(), right ? 0 : 1);
    QCOMPARE(page.frame, right ? FrameColour::Right : FrameColour::Wrong);
    QCOMPARE(page.verdict, verdict);
    // The marks and the verdict go together: a forgiven answer has both, while one that is wrong
    // or right as typed has neither.
    QCOMPARE(page.forgiven.isEmpty(), verdict.isEmpty());
    // Forgiven, line 4 shows the dictionary's answer; right as typed, the typed text.
    const QString shown = !right || !verdict.isEmpty() ? answer : typed;
    QCOMPARE(page.statistics.line(4), u"Right Translation: "_s + shown);
    QCOMPARE(page.statistics.line(5), right ? QString() : u"Wrong Translation: "_s + typed);
    QCOMPARE(page.overruleEnabled, !right);
}

// Each range is a start and a length within the dictionary's answer, not within the typed text.
void TestAnswerRules::marksWhatWasForgiven_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<MarkedRange>>("marked");

    QTest::newRow("accent") << u"accents"_s << u"caf\u00E9"_s << u"cafe"_s
                            << QList<MarkedRange> { { 3, 1 } };
    QTest::newRow("capital") << u"case"_s << u"Hund"_s << u"hund"_s
                             << QList<MarkedRange> { { 0, 1 } };
    // "you are" fills positions 0 to 6, so the mark starts at 7 and covers the six characters of "
    // (fam)", the space included.
    QTest::newRow("brackets") << u"brackets"_s << u"you are (fam)"_s << u"you are"_s
                              << QList<MarkedRange> { { 7, 6 } };
    QTest::newRow("exact marks nothing")
        << u"all"_s << u"Hund"_s << u"Hund"_s << QList<MarkedRange> {};
}

void TestAnswerRules::marksWhatWasForgiven()
{
    QFETCH(QString, rules);
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(QList<MarkedRange>, marked);

    Quiz quiz = SeededQuiz();
    quiz.setAnswerRules(rulesNamed(rules));
    QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, Pairs({ { u"word"_s, answer } })));
    quiz.setEntryText(typed);
    quiz.checkAnswer();
    const StatisticsLines &statistics = quiz.writePage().statistics;
    QCOMPARE(statistics.marks(4).ranges, marked);
    // The ranges do not count the label in front of the answer; its length is given apart. In the
    // accent row the label has 19 characters, so the mark at 3 falls on character 22 of the line.
    // Without marks the length is 0.
    QCOMPARE(statistics.marks(4).labelLength,
             marked.isEmpty() ? 0 : u"Right Translation: "_s.size());
    QVERIFY(statistics.marks(5).ranges.isEmpty());
}

void TestAnswerRules::forgivesEveryTranslation()
{
    // "Hund" has two translations; the one the rules made the typed text is shown.
    Quiz quiz = SeededQuiz();
    quiz.setAnswerRules(rulesNamed(u"case"_s));
    StartWriteTestAt(quiz, Dogs(), 0);
    // A failed check inside the helper returns only from the helper, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    quiz.setEntryText(u"HOUND"_s);
    quiz.checkAnswer();
    QCOMPARE(quiz.state().rightCount(), 1);
    // Pair 0 was asked and its own answer is "dog", so showing "hound" proves that the answer of
    // pair 1 was matched under the rule.
    QCOMPARE(quiz.writePage().statistics.line(4), u"Right Translation: hound"_s);
    QCOMPARE(quiz.writePage().verdict, u"Right, ignoring capitals"_s);
}

void TestAnswerRules::choicesIgnoreTheRules()
{
    // The other button differs from the right one only in case: still the wrong one.
    const PairList pairs = Pairs({ { u"dog"_s, u"Hund"_s }, { u"hound"_s, u"hund"_s } });
    Quiz quiz = SeededQuiz();
    quiz.setAnswerRules(rulesNamed(u"all"_s));
    QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
    // Whichever pair is drawn, the other pair's answer is the one wrong caption. ChoiceSlot
    // compares exactly, so it tells "Hund" from "hund", and it returns -1 when it finds no such
    // button, hence the check before the slot is used.
    const int wrong = ChoiceSlot(quiz, false);
    QVERIFY(wrong >= 0);
    quiz.chooseAnswer(wrong);
    QCOMPARE(quiz.state().wrongCount(), 1);
    QCOMPARE(quiz.choicePage().frame, FrameColour::Wrong);
    QVERIFY(!quiz.writePage().overruleEnabled);
    // Overruling must be refused after a choice, and the count is compared once more to show that
    // the refused call changed nothing.
    QVERIFY(!quiz.overruleLastAnswer());
    QCOMPARE(quiz.state().wrongCount(), 1);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAnswerRules)
#include "tst_answerrules.moc"
