// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "dictionary/formats/kvtmlreader.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the details a KVTML file gives beyond a word's text, from reading the XML to editing the
// pairs. Documents built inline go straight through KvtmlReader, which hands back details by pair
// number. The feature test document is loaded through Dictionary, whose PairList answers for each
// side of a pair and for the file's folder. Inverting and editing then start from that loaded
// dictionary, so those tests also depend on loading working. Pairs are looked up by their
// question, not by a fixed number.
const QString featureTest = QStringLiteral(GLOSSO_TEST_DATA "/feature_test_document.kvtml");

// The pair asking question, or -1.
qsizetype pairAsking(const PairList &pairs, const QString &question)
{
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        if (pairs.question(pair) == question)
            return pair;
    }
    // Callers that go on to use the number as an index check for -1 first.
    return -1;
}

// Identifier 0 comes first, so translation 0 is the question and translation 1 the answer. The
// entries go in unescaped, so a row can hold entities and empty elements.
QByteArray document(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
           "<identifiers><identifier id=\"0\"><name>de</name></identifier>"
           "<identifier id=\"1\"><name>en</name></identifier></identifiers>\n<entries>\n"
        + entries + "\n</entries>\n</kvtml>\n";
}

} // namespace

// Lets the type travel in a QVariant, as the cells of a test table do. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TranslationDetails)

// What a KVTML file says about a word beyond its text, as the pairs keep it.
class TestKvtmlDetails : public QObject
{
    Q_OBJECT

private slots:
    void featureTestDocument_data();
    void featureTestDocument();
    void entriesOfTheirOwn_data();
    void entriesOfTheirOwn();
    void inverseSwapsTheSides();
    void editsKeepEachEntrysDetails();
};

void TestKvtmlDetails::featureTestDocument_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<TranslationDetails>("questionDetails");
    QTest::addColumn<TranslationDetails>("answerDetails");

    TranslationDetails baum;
    // QString compares code units without normalising, so the combining mark U+032F has to follow
    // U+028A exactly as in the file.
    baum.pronunciation = u"ba\u028A\u032Fm"_s;
    baum.image = u"tree_de.jpg"_s;
    baum.sound = u"De-Baum.ogg"_s;
    TranslationDetails tree;
    tree.pronunciation = u"t\u0279i\u02D0"_s;
    tree.image = u"tree_en.jpg"_s;
    tree.sound = u"En-uk-tree.ogg"_s;
    QTest::newRow("pronunciation, image and sound") << u"Baum"_s << baum << tree;
    // The question side stays empty here, so details put on the wrong side fail the comparison.
    TranslationDetails candle;
    candle.example = u"Like a candle in the wind."_s;
    QTest::newRow("an example") << u"Kerze"_s << TranslationDetails() << candle;
}

void TestKvtmlDetails::featureTestDocument()
{
    QFETCH(QString, question);
    QFETCH(TranslationDetails, questionDetails);
    QFETCH(TranslationDetails, answerDetails);

    Dictionary dictionary;
    QCOMPARE(dictionary.loadDictionary(featureTest).error, QString());
    const PairList &pairs = dictionary.pairs();
    const qsizetype pair = pairAsking(pairs, question);
    QVERIFY(pair >= 0);
    // No value means that the pair has no details at all; it has to be checked before the optional
    // is dereferenced below.
    const std::optional<PairRiches> details = pairs.details(pair);
    QVERIFY(details);
    QCOMPARE(details->question, questionDetails);
    QCOMPARE(details->answer, answerDetails);
    // Image and sound names stay as the file writes them, such as tree_de.jpg; the folder is kept
    // beside them.
    QCOMPARE(details->folder, QStringLiteral(GLOSSO_TEST_DATA));
    // Most entries say nothing more, and keep nothing.
    QVERIFY(!pairs.details(pairAsking(pairs, u"danke"_s)));
}

void TestKvtmlDetails::entriesOfTheirOwn_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<TranslationDetails>("answerDetails");

    // The paraphrase is written with a space at both ends and expected without them.
    TranslationDetails commented;
    commented.comment = u"informal"_s;
    commented.paraphrase = u"a young dog"_s;
    QTest::newRow("comment and paraphrase")
        << "<entry id=\"0\"><translation id=\"0\"><text>Welpe</text></translation>"
           "<translation id=\"1\"><text>pup</text><comment>informal</comment>"
           "<paraphrase> a young dog </paraphrase></translation></entry>"_ba
        << commented;
    // Of two comments in one translation the first wins, and &amp; arrives as a plain &.
    TranslationDetails first;
    first.comment = u"first & only"_s;
    QTest::newRow("the first of two, an entity read")
        << "<entry id=\"0\"><translation id=\"0\"><text>Welpe</text></translation>"
           "<translation id=\"1\"><text>pup</text><comment>first &amp; only</comment>"
           "<comment>second</comment></translation></entry>"_ba
        << first;
    QTest::newRow("a third translation's are not the pair's")
        << "<entry id=\"0\"><translation id=\"0\"><text>Welpe</text></translation>"
           "<translation id=\"1\"><text>pup</text></translation>"
           "<translation id=\"2\"><text>chiot</text><comment>fr</comment></translation></entry>"_ba
        << TranslationDetails();
    // A comment of two spaces is blank once trimmed, and counts as little as the empty image
    // element.
    QTest::newRow("empty elements say nothing")
        << "<entry id=\"0\"><translation id=\"0\"><text>Welpe</text></translation>"
           "<translation id=\"1\"><text>pup</text><comment>  </comment><image/></translation>"
           "</entry>"_ba
        << TranslationDetails();
}

void TestKvtmlDetails::entriesOfTheirOwn()
{
    QFETCH(QByteArray, entry);
    QFETCH(TranslationDetails, answerDetails);

    const DictionaryReadResult read = KvtmlReader::read(document(entry));
    QCOMPARE(read.error, QString());
    // The list holds lines, so one pair counts as two.
    QCOMPARE(read.list.count(), 2);
    // Index 1 is the answer side. For a pair without details value() gives empty ones, which is
    // what the last two rows expect.
    QCOMPARE(read.details.value(0)[1], answerDetails);
    // Empty details must not even leave a key behind, which the comparison above could not tell.
    QCOMPARE(read.details.contains(0), !answerDetails.isEmpty());
}

void TestKvtmlDetails::inverseSwapsTheSides()
{
    Dictionary dictionary;
    QCOMPARE(dictionary.loadDictionary(featureTest).error, QString());
    dictionary.invertDictionary();
    const qsizetype pair = pairAsking(dictionary.pairs(), u"tree"_s);
    QVERIFY(pair >= 0);
    const std::optional<PairRiches> details = dictionary.pairs().details(pair);
    QVERIFY(details);
    QCOMPARE(details->question.image, u"tree_en.jpg"_s);
    QCOMPARE(details->answer.image, u"tree_de.jpg"_s);
}

void TestKvtmlDetails::editsKeepEachEntrysDetails()
{
    Dictionary dictionary;
    QCOMPARE(dictionary.loadDictionary(featureTest).error, QString());
    // A copy, so the old order can still be read after the dictionary takes the edited pairs.
    const PairList before = dictionary.pairs();
    const qsizetype baum = pairAsking(before, u"Baum"_s);
    // The pairs as the editor hands them back: the first one deleted, the rest moved up.
    QString lines;
    QList<qint32> entries;
    for (qsizetype pair = 1; pair < before.size(); ++pair) {
        lines += before.question(pair).toString() + u'\n' + before.answer(pair).toString() + u'\n';
        // The entry number travels with its pair: old pair 1 becomes pair 0 but keeps the entry it
        // was read from. That is what ties it to its details after the move.
        entries.append(dictionary.pairEntries().at(pair));
    }
    // Drops the newline after the last answer, so the text ends with that answer.
    lines.chop(1);
    QCOMPARE(dictionary.adoptEdited(DictionaryList::fromText(lines), false, entries).error,
             QString());
    const qsizetype moved = pairAsking(dictionary.pairs(), u"Baum"_s);
    QCOMPARE(moved, baum - 1);
    QVERIFY(dictionary.pairs().details(moved));
    QCOMPARE(dictionary.pairs().details(moved)->answer.image, u"tree_en.jpg"_s);
    // Baum's old number now belongs to the pair that followed it, which has no details. Details
    // left at their old pair number would show up here.
    QVERIFY(!dictionary.pairs().details(baum));
}

QTEST_GUILESS_MAIN(TestKvtmlDetails)
#include "tst_kvtmldetails.moc"
