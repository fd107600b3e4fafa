// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/dictionaryfile.h"
#include "importfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

// KDE's vocabulary documents, 2.0 and 1.x, read as Load reads them.
class TestKvtmlReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it calls readsKvtml_data before readsKvtml and then runs
    // the test once for each row. Rename one without the other and the rows are lost.
    void readsKvtml_data();
    void readsKvtml();
    void namesKvtmlLanguages_data();
    void namesKvtmlLanguages();
    void marksDeactivatedEntries_data();
    void marksDeactivatedEntries();

private:
    // Puts the bytes of a row into a file and gives back its path, so the tests go through
    // readDictionaryFile as a file opened from disk does.
    ImportFixture m_files;
};

void TestKvtmlReader::readsKvtml_data()
{
    // The rows below stream their values in the order of these columns: file name, bytes, expected
    // lines, kind, entries left out, and a flag that is true here only where the file also holds
    // lessons, grades or a third language.
    ImportFixture::addColumns();
    const auto kvtml = DictionaryKind::Kvtml;
    QTest::newRow("2.0") << u"w.kvtml"_s
                         << kvtml2(twoLanguages, entry(0, "dog", "Hund") + entry(1, "cat", "Katze"))
                         << dogCat << kvtml << 0 << false;
    // The name ends in .xml, so the kind has to come from the content. The ids run 1, 0 while the
    // texts run dog, Hund: the expected order is that of the elements, not of the ids. The spaces
    // and line end around Hund are trimmed.
    QTest::newRow("2.0 by content, ids not trusted")
        << u"w.xml"_s
        << kvtml2(twoLanguages,
                  "<entry id=\"0\"><translation id=\"1\"><text>dog</text></translation>"
                  "<translation id=\"0\"><text> Hund\n</text></translation></entry>")
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << false;
    // Entry 1 lacks an answer's text, entry 2 a question's, and entry 3 has no second translation
    // at all: 3 are left out, and dog and cat remain.
    QTest::newRow("2.0 empty entries and lesson references")
        << u"w.kvtml"_s
        << kvtml2(twoLanguages,
                  entry(0, "dog", "Hund") + entry(1, "mouse", "") + entry(2, "", "Pferd")
                      + "<entry id=\"3\"><translation id=\"0\"><text>bird</text></translation>"
                        "</entry>"
                      + entry(4, "cat", "Katze"),
                  "<lessons><container><name>L1</name><entry id=\"0\"/><entry id=\"4\"/>"
                  "</container></lessons>")
        << dogCat << kvtml << 3 << true;
    // chien is not in the lines expected, yet the entry is not counted as left out, since its
    // first two translations make a full pair.
    QTest::newRow("2.0 grades and a third language")
        << u"w.kvtml"_s
        << kvtml2(twoLanguages + identifier(2, "French", "fr"),
                  "<entry id=\"0\"><translation id=\"0\"><text>dog</text><grade><currentgrade>2"
                  "</currentgrade></grade></translation><translation id=\"1\"><text>Hund</text>"
                  "</translation><translation id=\"2\"><text>chien</text></translation></entry>")
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << true;
    // The declaration is changed along with the bytes, so that the encoding it names agrees with
    // the one the text is really in.
    QTest::newRow("2.0 in UTF-16")
        << u"w.kvtml"_s
        << utf16(QString::fromUtf8(kvtml2(twoLanguages, entry(0, "собака", "dog")))
                     .replace(u"UTF-8"_s, u"UTF-16"_s))
        << QStringList { u"собака"_s, u"dog"_s } << kvtml << 0 << false;
    // mouse has no translation element and is the 1 entry left out. cat and Katze carry no
    // language attributes and still make a pair.
    QTest::newRow("1.x") << u"old.kvtml"_s
                         << "<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\" cols=\"2\">\n"
                            "<e><o l=\"en\">dog</o><t l=\"de\">Hund</t></e>\n<e><o>mouse</o></e>\n"
                            "<e><o>cat</o><t>Katze</t></e></kvtml>\n"_ba
                         << dogCat << kvtml << 1 << false;
    QTest::newRow("1.x with grades")
        << u"old.kvtml"_s
        << "<?xml version=\"1.0\"?>\n<kvtml><e m=\"1\"><o>dog</o><t g=\"3\">Hund</t></e></kvtml>"_ba
        << QStringList { u"dog"_s, u"Hund"_s } << kvtml << 0 << true;
}

void TestKvtmlReader::readsKvtml()
{
    m_files.checkRead();
}

void TestKvtmlReader::namesKvtmlLanguages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("languages"); // question's name, answer's, then their codes

    const QStringList englishGerman { u"English"_s, u"German"_s, u"en"_s, u"de"_s };
    QTest::newRow("2.0") << kvtml2(twoLanguages, entry(0, "dog", "Hund")) << englishGerman;
    // The answers stay German, and are spoken so.
    QTest::newRow("2.0 with a third language")
        << kvtml2(twoLanguages + identifier(2, "French", "fr"), entry(0, "dog", "Hund"))
        << englishGerman;
    // This document gives codes but no names, so both names are expected empty. The second t
    // element, in French, must not take the place of de.
    QTest::newRow("1.x with a third language")
        << "<?xml version=\"1.0\"?>\n<kvtml><e><o l=\"en\">dog</o><t l=\"de\">Hund</t>"
           "<t l=\"fr\">chien</t></e></kvtml>"_ba
        << QStringList { QString(), QString(), u"en"_s, u"de"_s };
}

void TestKvtmlReader::namesKvtmlLanguages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, languages);

    const DictionaryReadResult read = readDictionaryFile(m_files.write(u"l.kvtml"_s, bytes));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Compared as one list in the column's order, names before codes, so a failure tells by its
    // index which of the four is wrong.
    QCOMPARE(QStringList({ read.format.questionLanguage, read.format.answerLanguage,
                           read.format.questionLocale, read.format.answerLocale }),
             languages);
    // Holds for the 1.x row too, whose declaration names no encoding: XML without one is UTF-8.
    QCOMPARE(read.format.encoding, u"UTF-8"_s);
}

void TestKvtmlReader::marksDeactivatedEntries_data()
{
    QTest::addColumn<QByteArray>("mark"); // before the entry's translations
    QTest::addColumn<bool>("deactivated");
    QTest::newRow("none") << QByteArray() << false;
    QTest::newRow("true") << "<deactivated>true</deactivated>"_ba << true;
    QTest::newRow("false") << "<deactivated>false</deactivated>"_ba << false;
    // KDE's reader takes the exact word, and the first mark only.
    QTest::newRow("another word") << "<deactivated>yes</deactivated>"_ba << false;
    QTest::newRow("the first of two")
        << "<deactivated>false</deactivated><deactivated>true</deactivated>"_ba << false;
}

void TestKvtmlReader::marksDeactivatedEntries()
{
    QFETCH(QByteArray, mark);
    QFETCH(bool, deactivated);
    // The marked entry stands between two plain ones, so a mark that leaked to a neighbour or was
    // counted from the wrong row would show. In the "none" row the mark is empty and the entry is
    // like the others.
    const QByteArray marked = "<entry id=\"1\">" + mark
        + "<translation id=\"0\"><text>cat</text></translation>"
          "<translation id=\"1\"><text>Katze</text></translation></entry>";
    const DictionaryReadResult read = readDictionaryFile(m_files.write(
        u"d.kvtml"_s,
        kvtml2(twoLanguages, entry(0, "dog", "Hund") + marked + entry(2, "owl", "Eule"))));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // Shown as every other pair.
    QCOMPARE(read.list.count(), 6);
    QCOMPARE(read.progress.hasDeactivated(), deactivated);
    // The list keeps its 6 lines, which are 3 pairs, in both cases. Only the pairs to practise
    // shrink: with the mark true, row 1 drops out and 0 and 2 keep their numbers.
    QCOMPARE(read.progress.activePairs(),
             deactivated ? (QList<qsizetype> { 0, 2 }) : (QList<qsizetype> { 0, 1, 2 }));
    QCOMPARE(read.progress.isDeactivated(1), deactivated);
    QVERIFY(!read.progress.isDeactivated(0) && !read.progress.isDeactivated(2));
}

// Runs the tests on a QCoreApplication, without a display. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKvtmlReader)
#include "tst_kvtmlreader.moc"
