// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/effectivity.h"
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/pairs.h"
#include "encodeddictionaries.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the way from a dictionary's raw bytes to word pairs: decoding, splitting into lines,
// pairing neighbouring lines, swapping the two sides, and finding pairs by their question. The
// rating by number of pairs is tested on its own at the end. Functions ending in _data fill a
// table, and Qt Test runs the function of the same name once for each row. The tests share no
// state, so their order does not matter and a row can be added without regard to the others.
class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void parsesLines_data();
    void parsesLines();
    void decodesEncodings_data();
    void decodesEncodings();
    void buildsPairs_data();
    void buildsPairs();
    void pairsOutliveTheirList();
    void invertsList_data();
    void invertsList();
    void findsPairsAsking_data();
    void findsPairsAsking();
    void findsPairsAskingInABigList_data();
    void findsPairsAskingInABigList();
    void ratesEffectivity_data();
    void ratesEffectivity();
};

void TestDictionary::parsesLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QStringList abcd { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    QTest::newRow("CR LF") << "a\r\nb\r\nc\r\nd\r\n"_ba << abcd;
    QTest::newRow("LF") << "a\nb\nc\nd\n"_ba << abcd;
    QTest::newRow("CR") << "a\rb\rc\rd\r"_ba << abcd;
    QTest::newRow("no end after the last line") << "a\r\nb\r\nc\r\nd"_ba << abcd;
    QTest::newRow("mixed ends") << "a\rb\nc\r\nd"_ba << abcd;
    // Only CR followed by LF is one end. In the other order the LF ends "a" and the CR ends an
    // empty line.
    QTest::newRow("LF CR is two ends") << "a\n\rb"_ba << QStringList { u"a"_s, u""_s, u"b"_s };
    // The end after "d" opens no line of its own; the second CR LF ends an empty line, and that
    // one counts.
    QTest::newRow("trailing empty line")
        << "a\r\nb\r\nc\r\nd\r\n\r\n"_ba << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u""_s };
    QTest::newRow("empty lines are lines") << "\n\nx\n"_ba << QStringList { u""_s, u""_s, u"x"_s };
    // No bytes give no lines, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("spaces kept") << " cat \n\tKatze"_ba << QStringList { u" cat "_s, u"\tKatze"_s };
    // The _ba literal knows its own length, so the bytes after the NUL are really passed in and it
    // is the parser that must stop there. The "b" before it still counts as a line without an end.
    QTest::newRow("NUL ends the text") << "a\nb\0c\nd"_ba << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("NUL first") << "\0a\nb"_ba << QStringList();
    // The literal is in two parts because a hex escape takes in all hex digits that follow:
    // joined, the "d" of "dog" would become part of \xBF.
    QTest::newRow("UTF-8 mark dropped") << "\xEF\xBB\xBF"
                                           "dog\nHund"_ba
                                        << QStringList { u"dog"_s, u"Hund"_s };
    // The e is written \x65 for the same reason: a plain e after \x9F would be read as another hex
    // digit.
    QTest::newRow("UTF-8 kept") << "Gr\xC3\xB6\xC3\x9F\x65\nsize"_ba
                                << QStringList { u"Größe"_s, u"size"_s };
    // F6 and DF are ö and ß in Windows-1252, but the bytes do not form valid UTF-8. The 80 tells
    // the encoding from Latin-1, where it is a control character and not the euro sign.
    QTest::newRow("invalid UTF-8 read as Windows-1252")
        << "Gr\xF6\xDF\x65\n\x80 5"_ba << QStringList { u"Größe"_s, u"€ 5"_s };
    QTest::newRow("markup is text")
        << "<b>x</b>\nrock & roll"_ba << QStringList { u"<b>x</b>"_s, u"rock & roll"_s };
}

void TestDictionary::parsesLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Covers decoding and splitting in one step, from bytes to lines.
    QCOMPARE(parseDictionaryBytes(bytes).lines(), lines);
    // The count taken before decoding sizes the line starts and the memory check: never
    // fewer lines than there are, and at most the one after a final line end more (or, past a
    // NUL, the lines it cuts off).
    const qsizetype counted = DictionaryList::countLines(bytes);
    QVERIFY2(counted >= lines.size(), qPrintable(QString::number(counted)));
    // Bytes after a NUL may be counted though their lines are cut off, so the upper bound holds
    // only for input without one.
    if (!bytes.contains('\0'))
        QVERIFY2(counted <= lines.size() + 1, qPrintable(QString::number(counted)));
}

namespace {

// Encodes with a byte order mark in front, which lets the decoder tell the byte order.
QByteArray utf16(const QString &text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

void TestDictionary::decodesEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");

    // The decoded text must keep its CR LF ends as they are, for decoding does not split or
    // normalize lines.
    for (const EncodedDictionary &dictionary : encodedDictionaries())
        QTest::newRow(dictionary.name.constData())
            << dictionary.bytes << dictionary.lines.join(u"\r\n"_s) << dictionary.encoding;
    // In UTF-16 LE the letter a is the bytes 61 00, so a search for a single zero byte would cut
    // the text after its first letter. What ends it is a whole 16-bit NUL, here after "b".
    QTest::newRow("UTF-16 NUL ends the text")
        << utf16(u"a\nb\0c\nd"_s, QStringEncoder::Utf16LE) << u"a\nb"_s << u"UTF-16 LE"_s;
}

void TestDictionary::decodesEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, encoding);

    QString detected;
    QCOMPARE(decodeDictionaryBytes(bytes, &detected), text);
    // The encoding's name is compared without regard to case, so either side may spell it its own
    // way.
    QCOMPARE(detected.toUpper(), encoding.toUpper());
}

void TestDictionary::buildsPairs_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pairCount");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one unpaired line") << 1 << 0;
    QTest::newRow("four") << 4 << 2;
    QTest::newRow("five") << 5 << 2;
    QTest::newRow("three hundred") << 300 << 150;
}

void TestDictionary::buildsPairs()
{
    QFETCH(int, lineCount);
    QFETCH(int, pairCount);

    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(u"line %1"_s.arg(i));
    const PairList pairs = buildPairs(DictionaryList::fromText(lines.join(u'\n')));

    QCOMPARE(pairs.size(), pairCount);
    for (int k = 0; k < pairCount; ++k) {
        QCOMPARE(pairs.at(k).question().toString(), lines.at(2 * k));
        QCOMPARE(pairs.at(k).answer().toString(), lines.at(2 * k + 1));
    }
}

void TestDictionary::pairsOutliveTheirList()
{
    // Built at run time so that the text lives on the heap, where the sanitizer watches it.
    PairList pairs;
    {
        const DictionaryList list = DictionaryList::fromText(u"dog\nHund\ncat\n"_s + u"Katze"_s);
        pairs = buildPairs(list);
    }
    // A copy that must keep its text when the variable it came from is given another list.
    const PairList kept = pairs;
    pairs = buildPairs(DictionaryList::fromText(u"Maus\nmouse"_s));
    // By now the list is gone and pairs holds other words, so these texts can be valid only if the
    // copy keeps them alive.
    QCOMPARE(kept.at(1).question(), u"cat"_s);
    QCOMPARE(kept.at(1).answer(), u"Katze"_s);
    QCOMPARE(pairs.at(0).answer(), u"mouse"_s);
}

void TestDictionary::invertsList_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("inverted");

    QTest::newRow("two pairs") << QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }
                               << QStringList { u"Hund"_s, u"dog"_s, u"Katze"_s, u"cat"_s };
    // A line without a partner has nothing to swap with, so it goes instead of moving to another
    // place.
    QTest::newRow("unpaired last line dropped")
        << QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s }
        << QStringList { u"2"_s, u"1"_s, u"4"_s, u"3"_s };
    QTest::newRow("empty") << QStringList() << QStringList();
    // The swap puts the empty line last, where it must still count as a line.
    QTest::newRow("empty lines swap too")
        << QStringList { u""_s, u"x"_s } << QStringList { u"x"_s, u""_s };
}

void TestDictionary::invertsList()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, inverted);

    const DictionaryList list = DictionaryList::fromText(lines.join(u'\n'));
    const DictionaryList once = list.inverted();
    QCOMPARE(once.lines(), inverted);
    // A second swap brings back the first order, except for the unpaired line: of "1" to "5", "1"
    // to "4" return.
    QCOMPARE(once.inverted().lines(), lines.mid(0, lines.size() - lines.size() % 2));

    // The swapped list must pair up like one that was read from a file. The check for empty is
    // needed because at(0) has no pair to give then.
    const PairList pairs = buildPairs(once);
    if (!pairs.isEmpty()) {
        QCOMPARE(pairs.at(0).question().toString(), inverted.at(0));
        QCOMPARE(pairs.at(0).answer().toString(), inverted.at(1));
    }
}

void TestDictionary::findsPairsAsking_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<qsizetype>>("pairs");

    // Makes pairs 0 Hund=dog, 1 Katze=cat, 2 Hund=hound and 3 hund=dog. The ninth line, another
    // "Hund", has no partner.
    const QStringList dogs { u"Hund"_s,  u"dog"_s,  u"Katze"_s, u"cat"_s, u"Hund"_s,
                             u"hound"_s, u"hund"_s, u"dog"_s,   u"Hund"_s };
    QTest::newRow("one pair") << dogs << false << u"Katze"_s << QList<qsizetype> { 1 };
    // Pair 3 differs in case, and the unpaired "Hund" at the end is no question, so neither is
    // found.
    QTest::newRow("several, exact in case")
        << dogs << false << u"Hund"_s << QList<qsizetype> { 0, 2 };
    QTest::newRow("none") << dogs << false << u"dog"_s << QList<qsizetype>();
    QTest::newRow("an answer is no question") << dogs << false << u"cat"_s << QList<qsizetype>();
    // After the swap "dog" is the question of pairs 0 and 3; the pairs keep their numbers.
    QTest::newRow("inverted: by the former answers")
        << dogs << true << u"dog"_s << QList<qsizetype> { 0, 3 };
    QTest::newRow("inverted: the former questions are answers")
        << dogs << true << u"Hund"_s << QList<qsizetype>();
    // An empty question is looked up like any other text and does not mean "nothing asked".
    QTest::newRow("empty texts") << QStringList { u""_s, u"x"_s, u""_s, u"y"_s } << false << u""_s
                                 << QList<qsizetype> { 0, 1 };
    QStringList many;
    // Pair i asks i % 500, so each of the 500 questions is shared by four pairs, 500 apart.
    for (int i = 0; i < 2000; ++i)
        many << QString::number(i % 500) << QString::number(i);
    QTest::newRow("many") << many << false << u"7"_s << QList<qsizetype> { 7, 507, 1007, 1507 };
}

void TestDictionary::findsPairsAsking()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, inverted);
    QFETCH(QString, question);
    QFETCH(QList<qsizetype>, pairs);

    const PairList built = buildPairs(DictionaryList::fromText(lines.join(u'\n')));
    // The swap is made on the pairs here, not on the list of lines, so the search must follow the
    // side that now asks.
    const PairList searched = inverted ? built.inverted() : built;
    QList<qsizetype> found;
    searched.forEachPairAsking(question, [&found](qsizetype pair) { found.append(pair); });
    // The order counts too: pairs must be reported from the lowest number to the highest.
    QCOMPARE(found, pairs);
    for (const qsizetype pair : found)
        QCOMPARE(searched.question(pair), question);
}

void TestDictionary::findsPairsAskingInABigList_data()
{
    // Enough pairs that the index sorts buckets within buckets, and texts shared by many.
    QTest::addColumn<int>("pairCount");
    QTest::addColumn<int>("textCount");
    QTest::newRow("every question once") << 200'000 << 200'000;
    QTest::newRow("seven questions") << 100'000 << 7;
    QTest::newRow("one question") << 20'000 << 1;
}

void TestDictionary::findsPairsAskingInABigList()
{
    QFETCH(int, pairCount);
    QFETCH(int, textCount);

    // Pair p asks the number p % textCount and answers p.
    QString text;
    // With seven texts, pair 10 becomes the lines "3" and "10", since 10 % 7 is 3.
    for (int pair = 0; pair < pairCount; ++pair)
        text += QString::number(pair % textCount) + u'\n' + QString::number(pair) + u'\n';
    const PairList pairs = buildPairs(DictionaryList::fromText(text));
    QCOMPARE(pairs.size(), pairCount);

    // Asks about a thousand questions at most in these rows: with 200,000 texts every 200th, while
    // with seven the division gives 0 and qMax() makes it each one.
    const int step = qMax(1, textCount / 1000);
    for (int asked = 0; asked < textCount; asked += step) {
        QList<qsizetype> expected;
        // The pairs sharing a question lie textCount apart, so question 3 of seven is expected at
        // 3, 10, 17 and so on.
        for (qsizetype pair = asked; pair < pairCount; pair += textCount)
            expected.append(pair);
        QList<qsizetype> found;
        pairs.forEachPairAsking(QString::number(asked),
                                [&found](qsizetype pair) { found.append(pair); });
        QCOMPARE(found, expected);
    }
    bool foundMissing = false;
    // All questions here are numbers, so a word must reach the callback for no pair, even in a
    // list where many pairs share one text.
    pairs.forEachPairAsking(u"missing"_s, [&foundMissing](qsizetype) { foundMissing = true; });
    QVERIFY(!foundMissing);
}

// The bar falls by one for each pair, from 100 at none to 0 at a hundred, and stays there. The
// text is judged apart from it and changes between 39 and 40 pairs.
void TestDictionary::ratesEffectivity_data()
{
    QTest::addColumn<qsizetype>("pairs");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("text");

    // The casts are needed because Qt Test wants a value of exactly the column's type, and a plain
    // 0 is an int.
    QTest::newRow("0") << qsizetype(0) << 100 << u"Effectivity: High"_s;
    QTest::newRow("5") << qsizetype(5) << 95 << u"Effectivity: High"_s;
    // Twenty pairs is what the Help text recommends: still high.
    QTest::newRow("20") << qsizetype(20) << 80 << u"Effectivity: High"_s;
    QTest::newRow("21") << qsizetype(21) << 79 << u"Effectivity: High"_s;
    QTest::newRow("39") << qsizetype(39) << 61 << u"Effectivity: High"_s;
    QTest::newRow("40") << qsizetype(40) << 60 << u"Effectivity: Low"_s;
    QTest::newRow("100") << qsizetype(100) << 0 << u"Effectivity: Low"_s;
    // Past a hundred pairs the difference would be negative; the bar must stop at 0.
    QTest::newRow("125") << qsizetype(125) << 0 << u"Effectivity: Low"_s;
    QTest::newRow("a million") << qsizetype(1'000'000) << 0 << u"Effectivity: Low"_s;
}

void TestDictionary::ratesEffectivity()
{
    QFETCH(qsizetype, pairs);
    QFETCH(int, progress);
    QFETCH(QString, text);

    const EffectivityRating rating = rateEffectivity(pairs);
    QCOMPARE(rating.progress, progress);
    QCOMPARE(rating.text, text);
}

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
