// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print/pairprinter.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pairs of one word a side, each word found alone in the text read back: "<stem><k>".
PrintedPairs numbered(const QString &question, const QString &answer, int count)
{
    // The number is what makes each word unique: a count of 90 gives "dog0" to "dog89". find()
    // compares whole words, so looking for "dog1" does not stop at "dog10".
    PrintedPairs printed;
    printed.title = u"Animals – lesson 1"_s;
    printed.questionHeading = u"Questions"_s;
    printed.answerHeading = u"Answers"_s;
    for (int k = 0; k < count; ++k)
        printed.pairs.append({ question + QString::number(k), answer + QString::number(k) });
    // One font serves both sides. Letters it lacks, as may be so for Chinese or Arabic, come from
    // Qt's font fallback.
    printed.questionFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    printed.answerFont = printed.questionFont;
    return printed;
}

// Pages count from 1. The places are in the units of pdftotext's boxes, measured from the page's
// top left corner, so y grows downwards.
struct Word
{
    QString text;
    int page = 0;
    qreal x = 0; // the word's middle
    qreal y = 0;
};

// The words of a PDF with their pages and places, as Poppler reads them.
QList<Word> wordsOf(const QString &pdf, qreal *pageWidth)
{
    QProcess process;
    process.start(u"pdftotext"_s, { u"-bbox"_s, pdf, u"-"_s });
    // A program that cannot start, takes over a minute or ends with an error gives an empty list
    // and leaves *pageWidth as it was. Callers therefore set the width to 0 first and check one of
    // the two.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    QList<Word> words;
    int page = 0;
    // One expression finds both kinds of element, so that matches come in the order of the output
    // and each word follows the page it stands on. Group 1 is filled for a page, groups 2 to 6 for
    // a word.
    static const QRegularExpression token(
        uR"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    for (const QRegularExpressionMatch &match : token.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            // Counted before the page's words are read, so the first page's words get 1. The width
            // left for the caller is that of the last page.
            ++page;
            *pageWidth = match.captured(1).toDouble();
            continue;
        }
        // The middle of the box: a word from xMin 100 to xMax 140 has x 120. Middles can be
        // compared between words of different lengths, as the mirrored cards need.
        words.append({ match.captured(6), page,
                       (match.captured(2).toDouble() + match.captured(4).toDouble()) / 2,
                       (match.captured(3).toDouble() + match.captured(5).toDouble()) / 2 });
    }
    return words;
}

// The first word equal to text, or null. The pointer leads into the list, so the list must outlive
// it and stay unchanged.
const Word *find(const QList<Word> &words, const QString &text)
{
    for (const Word &word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

// A right-to-left word, which Poppler gives as the shapes of its letters, one a word, in the
// order they are shown (its digits still left to right): the first of those words, or null.
const Word *findRightToLeft(const QList<Word> &words, const QString &text)
{
    // Compatibility normalization turns the shapes of Arabic letters back into plain letters. The
    // words read are treated alike below, so both sides compare in the same form.
    const QString logical = text.normalized(QString::NormalizationForm_KC);
    QString shown;
    // Splits the text into runs of digits and runs of other characters and lays them out as they
    // are seen from left to right. With abc for three right-to-left letters, "abc12" gives "cba"
    // first, then "12" before it: "12cba".
    for (qsizetype i = 0; i < logical.size();) {
        qsizetype end = i + 1;
        while (end < logical.size() && logical[end].isDigit() == logical[i].isDigit())
            ++end;
        QString run = logical.mid(i, end - i);
        if (!run.front().isDigit())
            std::reverse(run.begin(), run.end());
        // Put in front, since in right-to-left text what comes later stands further left.
        shown.prepend(run);
        i = end;
    }
    // Tries each word as the start and joins the words after it until they are as long as the text
    // sought. Joined words that overshoot the length cannot be equal, so the search goes on from
    // the next word.
    for (qsizetype first = 0; first < words.size(); ++first) {
        QString read;
        for (qsizetype word = first; word < words.size() && read.size() < shown.size(); ++word)
            read += words[word].text.normalized(QString::NormalizationForm_KC);
        if (read == shown)
            return &words[first];
    }
    return nullptr;
}

bool printPdf(const PrintedPairs &printed, PairPrinter::Layout layout, const QString &path)
{
    // The page size is set here so that the machine's default paper cannot change how many pages
    // there are or where the words stand.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return PairPrinter(printed, layout).print(printer);
}

} // namespace

// Every layout on paper, read back by Poppler: each pair there, in order and on its page, in
// every script; an exam without its answers; flashcards whose backs mirror their fronts.
class TestPairPrinter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and its failure keeps them from running. A
    // slot ending in _data fills the table for the test of the same name.
    void initTestCase();
    void printsEveryPair_data();
    void printsEveryPair();
    void cardsBackMirrorTheirFronts();
    void wrapsLongTexts();
    void stopsWhenAsked();

private:
    // Shared by the tests and removed with the object, so each PDF needs a name of its own.
    QTemporaryDir m_folder;
};

void TestPairPrinter::initTestCase()
{
    // Without this check a missing program would look like an empty PDF, as wordsOf() returns an
    // empty list for both.
    QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
             "pdftotext (poppler-utils) is not installed");
}

void TestPairPrinter::printsEveryPair_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    // Just the answer may be right to left here: printsEveryPair() looks for questions with
    // find(), which would miss a word that Poppler splits into letters.
    const struct
    {
        const char *name;
        QString question;
        QString answer;
    } scripts[] = {
        { "German", u"dog"_s, u"Hündin"_s }, { "Cyrillic", u"dog"_s, u"собака"_s },
        { "Greek", u"σκύλος"_s, u"dog"_s },  { "Arabic, right to left", u"dog"_s, u"كلب"_s },
        { "Chinese", u"狗"_s, u"dog"_s },
    };
    const struct
    {
        const char *name;
        PairPrinter::Layout layout;
    } layouts[] = { { "word list", PairPrinter::WordList },
                    { "exam", PairPrinter::Exam },
                    { "flashcards", PairPrinter::Flashcards } };
    // Three layouts by five scripts make 15 rows.
    for (const auto &layout : layouts) {
        for (const auto &script : scripts) {
            // The row's name is also the name of its PDF, as in "word list, German.pdf", so it
            // must be unique and fit for a file name. The layout travels as an int and is cast
            // back in the test.
            QTest::addRow("%s, %s", layout.name, script.name)
                << int(layout.layout) << script.question << script.answer;
        }
    }
}

void TestPairPrinter::printsEveryPair()
{
    QFETCH(int, layout);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    const PrintedPairs printed = numbered(question, answer, 90);
    const QString path
        = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
    QVERIFY(printPdf(printed, PairPrinter::Layout(layout), path));
    qreal pageWidth = 0;
    const QList<Word> words = wordsOf(path, &pageWidth);
    QVERIFY2(!words.isEmpty(), "Poppler read nothing");
    QVERIFY(find(words, u"Page"_s));

    // Pages count from 1, so the first question may stand on any page.
    int lastPage = 1;
    for (int k = 0; k < printed.pairs.size(); ++k) {
        const Word *asked = find(words, printed.pairs[k].first);
        const Word *answered = find(words, printed.pairs[k].second);
        QVERIFY2(asked, qPrintable(printed.pairs[k].first));
        // The search above finds no right-to-left answer, as its letters come as separate words.
        // The answer is looked for again by its letters, also for the exam, where it must be
        // missing.
        if (answer.isRightToLeft())
            answered = findRightToLeft(words, printed.pairs[k].second);
        switch (layout) {
        case PairPrinter::WordList:
            QVERIFY2(answered, qPrintable(printed.pairs[k].second));
            QCOMPARE(answered->page, asked->page);
            break;
        case PairPrinter::Exam:
            QVERIFY2(!answered, qPrintable(printed.pairs[k].second));
            break;
        case PairPrinter::Flashcards:
            // Eight cards a sheet: the fronts on odd pages, their backs on the next.
            QVERIFY2(answered, qPrintable(printed.pairs[k].second));
            // Pairs 0 to 7 have their fronts on page 1 and their backs on page 2. Pair 8 starts
            // page 3, and pair 89 is on page 1 + 2 * 11 = 23 with its back on 24.
            QCOMPARE(asked->page, 1 + 2 * (k / 8));
            QCOMPARE(answered->page, asked->page + 1);
            break;
        }
        // In order: down a page, then on to the next.
        QVERIFY(asked->page >= lastPage);
        // Heights compare only within a page, as the first question of a new page stands higher
        // than the last of the page before. Flashcards are left out, since cards side by side may
        // share a height. The search for the pair before cannot give null here: the round before
        // this one has checked it.
        if (k > 0 && asked->page == find(words, printed.pairs[k - 1].first)->page
            && layout != PairPrinter::Flashcards)
            QVERIFY(asked->y > find(words, printed.pairs[k - 1].first)->y);
        lastPage = asked->page;
    }
    // On a single page the checks of the order from page to page would have tested nothing.
    QVERIFY2(lastPage > 1, "90 pairs fill more than one page");
}

void TestPairPrinter::cardsBackMirrorTheirFronts()
{
    // Eleven pairs fill one sheet of eight cards and leave three on the next, so a sheet partly
    // filled is mirrored too.
    const PrintedPairs printed = numbered(u"front"_s, u"back"_s, 11);
    const QString path = m_folder.filePath(u"mirrored.pdf"_s);
    QVERIFY(printPdf(printed, PairPrinter::Flashcards, path));
    qreal pageWidth = 0;
    const QList<Word> words = wordsOf(path, &pageWidth);
    // Still 0 if Poppler failed or read no page.
    QVERIFY(pageWidth > 0);
    for (const auto &[question, answer] : printed.pairs) {
        const Word *front = find(words, question);
        const Word *back = find(words, answer);
        QVERIFY2(front && back, qPrintable(question));
        // Mirrored about the middle of the page, the two places add up to its width. On A4, about
        // 595 points wide, a front at 149 needs its back near 446, and the sum may be off by
        // nearly 30.
        QVERIFY2(qAbs(front->x + back->x - pageWidth) < pageWidth / 20, qPrintable(question));
        // The sheet is turned about its upright axis, so a back keeps the height of its front.
        QVERIFY2(qAbs(front->y - back->y) < 5, qPrintable(question));
    }
}

void TestPairPrinter::wrapsLongTexts()
{
    // The first pair stays short. The second gets an answer of many words, the third a question
    // with no space to break at and an empty answer.
    PrintedPairs printed = numbered(u"q"_s, u"a"_s, 3);
    QStringList words;
    for (int k = 0; k < 80; ++k)
        words.append(u"long%1"_s.arg(k));
    printed.pairs[1].second = words.join(u' ');
    printed.pairs[2]
        = { u"Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen"_s.repeated(3),
            QString() };
    // The exam is left out: it prints no answers, so the long one could not be found there.
    for (const PairPrinter::Layout layout : { PairPrinter::WordList, PairPrinter::Flashcards }) {
        const QString path = m_folder.filePath(u"long%1.pdf"_s.arg(int(layout)));
        QVERIFY(printPdf(printed, layout, path));
        QProcess process;
        process.start(u"pdftotext"_s, { path, u"-"_s });
        QVERIFY(process.waitForFinished(60'000));
        // Letters Poppler gives as ligatures read as the letters.
        QString text = QString::fromUtf8(process.readAllStandardOutput())
                           .normalized(QString::NormalizationForm_KC);
        for (const QString &word : std::as_const(words))
            QVERIFY2(text.contains(word), qPrintable(word));
        // The word longer than a column is broken, never cut: all its letters are there.
        text.remove(QRegularExpression(u"\\s"_s));
        // The breaks within the long word vanish with the white space, so the question must now
        // appear in one piece. A hyphen put in at a break would fail this.
        QVERIFY(text.contains(printed.pairs[2].first));
    }
}

void TestPairPrinter::stopsWhenAsked()
{
    const PrintedPairs printed = numbered(u"q"_s, u"a"_s, 500);
    const QString path = m_folder.filePath(u"stopped.pdf"_s);
    // Set up here and not by printPdf(), which passes no progress function.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    qsizetype asked = 0;
    const bool printedAll = PairPrinter(printed, PairPrinter::WordList)
                                .print(printer, [&asked](qsizetype done, qsizetype total) {
                                    // The furthest progress reported, whatever the order of the
                                    // calls.
                                    asked = qMax(asked, done);
                                    // False asks the printer to stop. With 500 pairs it is first
                                    // returned when 250 or more are done.
                                    return done < total / 2;
                                });
    QVERIFY(!printedAll);
    // At least 250 shows that printing went on until it was refused, and less than 500 that it
    // then stopped before the end.
    QVERIFY(asked >= 250 && asked < 500);
}

// Fonts need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(TestPairPrinter)
#include "tst_pairprinter.moc"
