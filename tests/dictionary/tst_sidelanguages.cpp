// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/sidelanguages.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how each side of a word list gets its language: from a name, from the folder of the file,
// from the script of the text, and at last from all three ranked against each other. Each test
// comes as two functions: the one ending in _data fills a table, and its partner runs once for
// each row and fetches the columns by the names given there. AnyLanguage stands throughout for
// "not known".
Q_DECLARE_METATYPE(QLocale::Language)

class TestSideLanguages : public QObject
{
    Q_OBJECT

private slots:
    void readsNames_data();
    void readsNames();
    void readsFolders_data();
    void readsFolders();
    void guessesScripts_data();
    void guessesScripts();
    void choosesSources_data();
    void choosesSources();
};

void TestSideLanguages::readsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale::Language>("language");

    QTest::newRow("code") << u"de"_s << QLocale::German;
    // The territory is dropped, whether an underscore or a dash sets it off: "pt_BR" gives
    // Portuguese and "en-US" English.
    QTest::newRow("code with territory") << u"pt_BR"_s << QLocale::Portuguese;
    QTest::newRow("code with a dash") << u"en-US"_s << QLocale::English;
    QTest::newRow("three letters") << u"rus"_s << QLocale::Russian;
    QTest::newRow("English name") << u"English"_s << QLocale::English;
    QTest::newRow("any case, spaces around") << u"  gERMAN "_s << QLocale::German;
    QTest::newRow("own name") << u"Svenska"_s << QLocale::Swedish;
    QTest::newRow("own name, Cyrillic") << u"українська"_s << QLocale::Ukrainian;
    // Names are also understood in languages other than English and the language's own, so several
    // words lead to one value: "de", "gERMAN" and "allemand" all give German.
    QTest::newRow("French name") << u"allemand"_s << QLocale::German;
    QTest::newRow("Spanish name") << u"Inglés"_s << QLocale::English;
    QTest::newRow("German name") << u"Französisch"_s << QLocale::French;
    QTest::newRow("Russian name") << u"испанский"_s << QLocale::Spanish;
    QTest::newRow("unknown word") << u"Klingonish"_s << QLocale::AnyLanguage;
    // Two letters are not enough to be a code; they must stand for a language.
    QTest::newRow("unknown code") << u"qq"_s << QLocale::AnyLanguage;
    // QLocale has a language value named C, distinct from AnyLanguage, so "C" must be turned into
    // "not known" instead of being handed on.
    QTest::newRow("C") << u"C"_s << QLocale::AnyLanguage;
    QTest::newRow("empty") << QString() << QLocale::AnyLanguage;
}

void TestSideLanguages::readsNames()
{
    QFETCH(QString, name);
    QFETCH(QLocale::Language, language);
    QCOMPARE(languageFromName(name), language);
}

void TestSideLanguages::readsFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QLocale::Language>("question");
    QTest::addColumn<QLocale::Language>("answer");

    // The first code is the question side and the second the answer side, so "en-de" gives English
    // then German, and "fr-es" below French then Spanish.
    QTest::newRow("starter list") << u"/usr/share/glosso/Res/en-de/food.dct"_s << QLocale::English
                                  << QLocale::German;
    QTest::newRow("relative") << u"Res/en-ru/time.dct"_s << QLocale::English << QLocale::Russian;
    QTest::newRow("other way round")
        << u"/home/a/fr-es/words.dct"_s << QLocale::French << QLocale::Spanish;
    QTest::newRow("plain folder") << u"/home/a/Res/dic.dct"_s << QLocale::AnyLanguage
                                  << QLocale::AnyLanguage;
    // Here "en-de" is the folder above "more", the one that holds the file, so it says nothing.
    QTest::newRow("only the parent counts")
        << u"/home/en-de/more/words.dct"_s << QLocale::AnyLanguage << QLocale::AnyLanguage;
    // This has the shape of a pair, two letters on each side of a dash, but neither half is a
    // language code.
    QTest::newRow("a word with a dash")
        << u"/home/a/re-do/words.dct"_s << QLocale::AnyLanguage << QLocale::AnyLanguage;
    // One code of two is no pair of languages: Tongan "to", Norwegian "no".
    QTest::newRow("to-do") << u"/home/a/to-do/words.dct"_s << QLocale::AnyLanguage
                           << QLocale::AnyLanguage;
    QTest::newRow("no-go") << u"/home/a/no-go/words.dct"_s << QLocale::AnyLanguage
                           << QLocale::AnyLanguage;
    // German is not kept for its side when the other half is unknown: a folder gives both
    // languages or none.
    QTest::newRow("de-xx") << u"/home/a/de-xx/words.dct"_s << QLocale::AnyLanguage
                           << QLocale::AnyLanguage;
    // The default dictionary and a new one have no file; run from a folder that names languages.
    QTest::newRow("no file") << QString() << QLocale::AnyLanguage << QLocale::AnyLanguage;
    // Folder codes count in lower case only, unlike language names, which are read in any case.
    QTest::newRow("capitals") << u"/home/a/EN-DE/words.dct"_s << QLocale::AnyLanguage
                              << QLocale::AnyLanguage;
    QTest::newRow("three letters")
        << u"/home/a/deu-rus/words.dct"_s << QLocale::German << QLocale::Russian;
    QTest::newRow("three codes") << u"/home/a/en-de-fr/words.dct"_s << QLocale::AnyLanguage
                                 << QLocale::AnyLanguage;
    // Codes of two or three letters are taken, as in "deu-rus" above; "deut" has four, and that
    // drops the "en" beside it too.
    QTest::newRow("a side too long")
        << u"/home/a/en-deut/words.dct"_s << QLocale::AnyLanguage << QLocale::AnyLanguage;
    QTest::newRow("a side empty") << u"/home/a/-de/words.dct"_s << QLocale::AnyLanguage
                                  << QLocale::AnyLanguage;
}

// Makes the call from inside a folder named en-de. If an empty path were resolved against the
// current folder, the "no file" row would get English and German and fail.
void TestSideLanguages::readsFolders()
{
    QFETCH(QString, path);
    QFETCH(QLocale::Language, question);
    QFETCH(QLocale::Language, answer);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(u"en-de"_s));
    // The current folder belongs to the whole process, so it is put back before the comparisons: a
    // failing QCOMPARE returns at once, and the process would be left in a folder that root then
    // deletes.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath(u"en-de"_s)));
    const SideLanguages languages = languagesFromFolder(path);
    QDir::setCurrent(before);
    QCOMPARE(languages.question, question);
    QCOMPARE(languages.answer, answer);
}

// Latin gives no guess. The other scripts give one language even where several share them:
// Cyrillic counts as Russian, though Ukrainian uses it too, and Devanagari as Hindi.
void TestSideLanguages::guessesScripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale::Language>("language");

    QTest::newRow("Latin") << u"Hund Katze"_s << QLocale::AnyLanguage;
    QTest::newRow("Cyrillic") << u"собака кошка"_s << QLocale::Russian;
    // Digits, punctuation and the three Latin letters of "dog" do not hide the Cyrillic words
    // around them.
    QTest::newRow("Cyrillic among digits and Latin")
        << u"1. собака (dog), 2. кошка"_s << QLocale::Russian;
    QTest::newRow("Greek") << u"σκύλος γάτα"_s << QLocale::Greek;
    QTest::newRow("Arabic") << u"كلب قطة"_s << QLocale::Arabic;
    QTest::newRow("Hebrew") << u"כלב חתול"_s << QLocale::Hebrew;
    QTest::newRow("Han") << u"狗 猫"_s << QLocale::Chinese;
    // One kana outweighs two Han characters, so this is no count of the commonest script: Han
    // alone means Chinese, Han with any kana Japanese.
    QTest::newRow("Han with kana") << u"犬 ね 猫"_s << QLocale::Japanese;
    // The long vowel mark belongs to no single script in Unicode, so it must not disturb the
    // guess.
    QTest::newRow("Katakana") << u"コーヒー"_s << QLocale::Japanese;
    QTest::newRow("Hangul") << u"개 고양이"_s << QLocale::Korean;
    QTest::newRow("Thai") << u"สุนัข แมว"_s << QLocale::Thai;
    QTest::newRow("Devanagari") << u"कुत्ता बिल्ली"_s << QLocale::Hindi;
    QTest::newRow("Georgian") << u"ძაღლი"_s << QLocale::Georgian;
    QTest::newRow("no letters") << u"1 2 3 ?"_s << QLocale::AnyLanguage;
    QTest::newRow("empty") << QString() << QLocale::AnyLanguage;
}

void TestSideLanguages::guessesScripts()
{
    QFETCH(QString, text);
    QFETCH(QLocale::Language, language);
    QCOMPARE(languageFromScript(text), language);
}

// The file's own names come first, then the folder, then the script, and each side goes down this
// order by itself.
void TestSideLanguages::choosesSources_data()
{
    QTest::addColumn<QString>("questionLocale");
    QTest::addColumn<QString>("answerLanguage");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale::Language>("question");
    QTest::addColumn<QLocale::Language>("answer");

    const QString plain = u"/home/a/words.dct"_s;
    const QString starter = u"/home/a/en-de/words.dct"_s;
    QTest::newRow("nothing known") << QString() << QString() << plain << u"dog\nHund\n"_s
                                   << QLocale::AnyLanguage << QLocale::AnyLanguage;
    // Lines alternate between question and answer. The questions are "dog" and "cat", the answers
    // the two Cyrillic words, so only the answer side gets a language.
    QTest::newRow("script of each side")
        << QString() << QString() << plain << u"dog\nсобака\ncat\nкошка\n"_s << QLocale::AnyLanguage
        << QLocale::Russian;
    QTest::newRow("script of the questions")
        << QString() << QString() << plain << u"σκύλος\ndog\n"_s << QLocale::Greek
        << QLocale::AnyLanguage;
    QTest::newRow("folder") << QString() << QString() << starter << u"dog\nHund\n"_s
                            << QLocale::English << QLocale::German;
    // The Cyrillic answer would mean Russian, but the folder has already settled on German.
    QTest::newRow("folder before script") << QString() << QString() << starter << u"dog\nсобака\n"_s
                                          << QLocale::English << QLocale::German;
    // A side may be given as a code, "fr", or as a name, "Spanish"; both win over the folder's
    // en-de.
    QTest::newRow("file before folder") << u"fr"_s << u"Spanish"_s << starter << u"chien\nperro\n"_s
                                        << QLocale::French << QLocale::Spanish;
    // The plain folder adds nothing, so the answer side, which the file leaves open, falls to its
    // kana.
    QTest::newRow("file for one side, script for the other")
        << u"en"_s << QString() << plain << u"dog\nねこ\n"_s << QLocale::English
        << QLocale::Japanese;
    // A name that cannot be read counts as no name and must not stop the search before the folder.
    QTest::newRow("unknown name falls through")
        << u"xx-yy-zz"_s << u"Elvish"_s << starter << u"dog\nHund\n"_s << QLocale::English
        << QLocale::German;
    // The one line is a question without an answer, so the answer side has no text to judge.
    QTest::newRow("odd line count") << QString() << QString() << plain << u"собака\n"_s
                                    << QLocale::Russian << QLocale::AnyLanguage;
    QTest::newRow("empty list") << QString() << QString() << plain << QString()
                                << QLocale::AnyLanguage << QLocale::AnyLanguage;
}

void TestSideLanguages::choosesSources()
{
    QFETCH(QString, questionLocale);
    QFETCH(QString, answerLanguage);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QLocale::Language, question);
    QFETCH(QLocale::Language, answer);
    SourceFormat format;
    format.questionLocale = questionLocale;
    format.answerLanguage = answerLanguage;
    const SideLanguages languages
        = guessSideLanguages(format, path, DictionaryList::fromText(text));
    QCOMPARE(languages.question, question);
    QCOMPARE(languages.answer, answer);
}

QTEST_GUILESS_MAIN(TestSideLanguages)
#include "tst_sidelanguages.moc"
