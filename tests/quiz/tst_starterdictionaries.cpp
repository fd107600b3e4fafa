// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"
#include "quiz/quiz.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString resFolder = QStringLiteral(GLOSSO_DATA_DIR "/Res");
const QStringList languagePairs { u"en-de"_s, u"en-es"_s, u"en-fr"_s, u"en-ru"_s };
// At two lines a pair, a list holds at most 20 pairs, so a folder needs at least 15 lists to reach
// fewestPairs.
constexpr qsizetype mostLines = 40; // the size the Help page advises
constexpr qsizetype fewestPairs = 300; // per language pair

QStringList dictionariesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(resFolder + u'/' + folder);
    // A missing or empty folder gives an empty list and no error. It shows up in
    // everyLanguagePairHasEnough, where the count stays 0; the tests with one row per list merely
    // get no rows for it.
    for (const QString &name : dir.entryList({ u"*.dct"_s }, QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

// The file's lines as written, or an error.
QStringList linesOf(const QString &path, QString &error)
{
    // The error is written only when something is wrong, so callers pass an empty string and test
    // it afterwards. Except when the file can't be opened, the lines are returned even with an
    // error set.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QByteArray bytes = file.readAll();
    // The mark is looked for in the raw bytes because the decoder drops it by default, and the
    // text would no longer show it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        error = u"starts with a byte-order mark"_s;
    else if (!bytes.endsWith('\n'))
        error = u"the last line has no line end"_s;
    else if (bytes.contains('\r'))
        error = u"has carriage returns"_s;
    // Without this the split would yield an empty last line: "dog\nHund\n" must give two lines,
    // not three.
    bytes.chop(1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work when its result is converted to a QString, so hasError() has a
    // meaning only after this line.
    const QString text = utf8(bytes);
    if (utf8.hasError())
        error = u"is not UTF-8"_s;
    return text.split(u'\n');
}

// Why the lines are no starter dictionary, or nothing.
QString formFault(const QStringList &lines)
{
    if (lines.size() % 2 != 0 || lines.size() > mostLines)
        return u"has %1 lines"_s.arg(lines.size());
    QSet<QString> questions;
    QSet<QString> answers;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            return u"line %1 is empty"_s.arg(i + 1);
        if (line.trimmed() != line)
            return u"line %1 has spaces around it"_s.arg(i + 1);
        // Inverse makes the answers the questions, so neither may repeat.
        QSet<QString> &seen = i % 2 == 0 ? questions : answers;
        if (seen.contains(line))
            return u"line %1 repeats \"%2\""_s.arg(i + 1).arg(line);
        seen.insert(line);
    }
    return {};
}

// Answers every question right until the test starts over; false if it never does.
bool practiseWriting(Quiz &quiz, const PairList &pairs)
{
    if (!quiz.begin(Quiz::Test::Write, Selection::All, pairs))
        return false;
    // There are exactly as many answers as pairs, so a question that came back after a right
    // answer would leave the test unfinished and the function would return false.
    for (qsizetype asked = 0; asked < pairs.size(); ++asked) {
        quiz.setEntryText(quiz.state().pairs().answer(quiz.state().currentIndex()).toString());
        quiz.checkAnswer();
    }
    return quiz.writePage().questionCaption == u"Start over!"
        && quiz.state().rightCount() == pairs.size();
}

bool practiseChoosing(Quiz &quiz, const PairList &pairs)
{
    if (!quiz.begin(Quiz::Test::Choice, Selection::All, pairs))
        return false;
    for (qsizetype asked = 0; asked < pairs.size(); ++asked) {
        const auto &choices = quiz.choicePage().choiceEnabled;
        // A question must offer exactly four enabled choices; a list that can't fill them fails
        // here, before an answer is given.
        if (std::count(choices.begin(), choices.end(), true) != 4)
            return false;
        quiz.chooseAnswer(quiz.state().rightSlot());
    }
    return quiz.choicePage().questionCaption == u"Start over!"
        && quiz.state().rightCount() == pairs.size();
}

} // namespace

// The dictionaries a newcomer starts from: one folder per language pair, short themed lists.
class TestStarterDictionaries : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguagePairHasEnough_data();
    void everyLanguagePairHasEnough();
    void eachListHasItsForm_data();
    void eachListHasItsForm();
    void eachListCanBePractised_data();
    void eachListCanBePractised();
};

void TestStarterDictionaries::everyLanguagePairHasEnough_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : languagePairs)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestStarterDictionaries::everyLanguagePairHasEnough()
{
    QFETCH(QString, folder);
    qsizetype pairs = 0;
    for (const QString &path : dictionariesIn(folder)) {
        QString error;
        // The error is left unread on purpose of this count alone; eachListHasItsForm reports it
        // for the same file.
        pairs += linesOf(path, error).size() / 2;
    }
    QVERIFY2(pairs >= fewestPairs, qPrintable(u"%1 pairs"_s.arg(pairs)));
}

static void addEveryList()
{
    // Shared by both tests that run once per list. The row name joins folder and file name, so a
    // failure tells which list it concerns and equal file names in two folders stay apart.
    QTest::addColumn<QString>("path");
    for (const QString &folder : languagePairs) {
        for (const QString &path : dictionariesIn(folder))
            QTest::newRow(qPrintable(folder + u'/' + QFileInfo(path).fileName())) << path;
    }
}

void TestStarterDictionaries::eachListHasItsForm_data()
{
    addEveryList();
}

void TestStarterDictionaries::eachListHasItsForm()
{
    QFETCH(QString, path);
    QString error;
    const QStringList lines = linesOf(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString fault = formFault(lines);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestStarterDictionaries::eachListCanBePractised_data()
{
    addEveryList();
}

// Loaded as Load loads it, rated high, and practised to the end both ways round.
void TestStarterDictionaries::eachListCanBePractised()
{
    QFETCH(QString, path);
    Dictionary dictionary;
    const DictionaryUpdate update = dictionary.loadDictionary(path);
    // A failed QVERIFY2 leaves the test, so the rating below is read only after a load without an
    // error.
    QVERIFY2(update.error.isEmpty(), qPrintable(update.error));
    QCOMPARE(update.rating->text, u"Effectivity: High"_s);

    // The fixed seed makes the random draws the same in each run, so a failure can be repeated.
    Quiz quiz { QRandomGenerator(7) };
    // The first round asks as the file is written, the second after the inversion. The same quiz
    // runs all four tests, so starting a test after a finished one is covered too.
    for (int direction = 0; direction < 2; ++direction) {
        QVERIFY(practiseWriting(quiz, dictionary.pairs()));
        QVERIFY(practiseChoosing(quiz, dictionary.pairs()));
        dictionary.invertDictionary();
    }
}

QTEST_MAIN(TestStarterDictionaries)
#include "tst_starterdictionaries.moc"
