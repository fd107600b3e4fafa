// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/cardkey.h"
#include "dictionary/memory/reviewlog.h"
#include "unprivilegedfileaccess.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The review log: what a save appends and a later run reads back, the card's key, and a log
// that is damaged, newer, out of reach or written by two programs at once.
class TestReviewLog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each row of its data table.
    void init();
    void keysCardsByTheirWords_data();
    void keysCardsByTheirWords();
    void readsBackWhatWasAppended();
    void writesNothingUntilAnswersAreAppended();
    void survivesAnUnusableLog_data();
    void survivesAnUnusableLog();
    void twoProcessesAppendingLoseNothing();
    void aKilledSaveLeavesWholeSaves();

private:
    // One temporary folder serves the whole run; init() empties it, and it is removed with the
    // test object.
    QTemporaryDir m_folder;
    QString m_path;
};

namespace {

// Times in the log count seconds, so a day is 86,400 of them.
constexpr qint64 day = 24 * 60 * 60;
constexpr qint64 start = 1'800'000'000;
// Rows per save in the child process. The kill test takes the row count modulo this number to find
// a save that was only partly written.
constexpr int batch = 50;

// Gives one card reviews a day apart, oldest first, that vary in each stored field. For count 5
// the ratings run Good, Again, Good, Good, Again, the tests alternate from WriteTest, and the
// times are -1, 1001, 1002, 1003, 1004, so a negative answer time makes the round trip too.
QList<Review> reviewsOf(qint64 card, int count, qint64 from = start)
{
    QList<Review> result;
    for (int i = 0; i < count; ++i) {
        Review review;
        review.card = card;
        review.at = from + i * day;
        review.rating = i % 3 == 1 ? Fsrs::Again : Fsrs::Good;
        review.test = i % 2 ? Review::ChoiceTest : Review::WriteTest;
        review.answerMs = i == 0 ? -1 : 1000 + i;
        result.append(review);
    }
    return result;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Run as a child: appends batches of reviews, one save each, saying "saved" after each.
int appendInChild(const QString &path, int saves, qint64 card)
{
    ReviewLog log(path);
    for (int i = 0; i < saves; ++i) {
        // Save i starts i seconds after the first one, so the rows of the 40 saves in the
        // two-process test all differ in time within a card.
        if (!log.append(reviewsOf(card, batch, start + i))) {
            fprintf(stderr, "%s\n", qPrintable(log.problem()));
            // The exit code carries the failure to the parent, which expects 0; the text goes to
            // stderr, which the parent passes on.
            return 1;
        }
        printf("saved\n");
        // Stdout is a pipe here and would be buffered in blocks, so without the flush the parent
        // would wait for words that are still in the child.
        fflush(stdout);
    }
    return 0;
}

// Starts this same test program again in its appending role; main() recognizes the arguments. The
// process object belongs to the parent passed in.
QProcess *startChild(QObject *parent, const QString &path, int saves, qint64 card)
{
    auto *child = new QProcess(parent);
    // Errors of the child show up in the test's own output, while its stdout stays readable
    // through the QProcess for counting saves.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 { u"--append"_s, path, QString::number(saves), QString::number(card) });
    return child;
}

} // namespace

// Leaves an empty folder without the "data" folder that m_path lies in, so a log has to create
// that folder itself when it first writes.
void TestReviewLog::init()
{
    QVERIFY(m_folder.isValid());
    m_path = m_folder.filePath(u"data/reviews.sqlite"_s);
    // This removes the folder itself along with its contents, which is why it is made again right
    // after.
    QDir(m_folder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder.path()));
}

void TestReviewLog::keysCardsByTheirWords_data()
{
    QTest::addColumn<QStringList>("card");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("same");

    const QStringList cafe = { u"café"_s, u"coffee"_s, u"fr"_s, u"en"_s };
    // The second spelling is a plain e followed by a combining acute accent; both spellings must
    // give one key, or a card would lose its history when its file is typed differently.
    QTest::newRow("composed and decomposed é")
        << cafe << QStringList { u"cafe\u0301"_s, u"coffee"_s, u"fr"_s, u"en"_s } << true;
    QTest::newRow("the other direction")
        << cafe << QStringList { u"coffee"_s, u"café"_s, u"en"_s, u"fr"_s } << false;
    QTest::newRow("another language")
        << cafe << QStringList { u"café"_s, u"coffee"_s, u"fr"_s, u"de"_s } << false;
    // Both sides join to "abc", so the key has to depend on where one text ends and the next
    // begins.
    QTest::newRow("texts run together") << QStringList { u"ab"_s, u"c"_s, u""_s, u""_s }
                                        << QStringList { u"a"_s, u"bc"_s, u""_s, u""_s } << false;
    QTest::newRow("letter case") << cafe << QStringList { u"Café"_s, u"coffee"_s, u"fr"_s, u"en"_s }
                                 << false;
}

void TestReviewLog::keysCardsByTheirWords()
{
    QFETCH(QStringList, card);
    QFETCH(QStringList, other);
    QFETCH(bool, same);
    const auto key = [](const QStringList &c) { return cardKey(c[0], c[1], c[2], c[3]); };
    QCOMPARE(key(card) == key(other), same);
    // Keys are stored, so they must never change: this one is SHA-256 worked out elsewhere.
    QCOMPARE(key({ u"café"_s, u"coffee"_s, u"fr"_s, u"en"_s }), Q_INT64_C(-8790952111390167749));
}

// Two saves go in through one ReviewLog and come back through another on the same path, which has
// only the file to go by.
void TestReviewLog::readsBackWhatWasAppended()
{
    ReviewLog log(m_path);
    const QList<Review> first = reviewsOf(1, 5);
    // A negative card number must survive as well, since keys use the full signed 64-bit range.
    // Starting one second later makes the two cards alternate in time.
    const QList<Review> second = reviewsOf(-7, 3, start + 1);
    QVERIFY2(log.append(first), qPrintable(log.problem()));
    QVERIFY2(log.append(second), qPrintable(log.problem()));

    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &status), 0);
    // The log may be read and written by its owner alone.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));

    QList<Review> all = first + second;
    // reviews() is expected in order of time across cards: card 1 at start, card -7 at start + 1,
    // card 1 a day later, and so on, not in the order of the saves.
    std::stable_sort(all.begin(), all.end(),
                     [](const Review &a, const Review &b) { return a.at < b.at; });
    ReviewLog later(m_path);
    QCOMPARE(later.reviews(), all);
    QVERIFY(later.problem().isEmpty());

    // The memory worked out from the log must equal a replay of the same answers by the model
    // directly.
    const Fsrs model;
    QList<Fsrs::Answer> answers;
    for (const Review &review : first)
        answers.append({ review.at, review.rating });
    const QHash<qint64, Fsrs::Card> memories = later.memories({ 1, 99 }, model);
    QCOMPARE(memories.size(), 1); // card -7 was not asked for, 99 has no answers
    QCOMPARE(memories.value(1).memory, model.replay(answers).memory);
    QCOMPARE(memories.value(1).lastAnswer, first.last().at);
}

void TestReviewLog::writesNothingUntilAnswersAreAppended()
{
    ReviewLog log(m_path);
    QVERIFY(log.memories({ 1 }, Fsrs()).isEmpty());
    QVERIFY(log.reviews().isEmpty());
    QVERIFY(log.append({}));
    QVERIFY(log.problem().isEmpty());
    // Even the folder must still be absent: neither reading a log that does not exist nor
    // appending an empty list may create anything.
    QVERIFY(!QFileInfo::exists(QFileInfo(m_path).absolutePath()));
}

void TestReviewLog::survivesAnUnusableLog_data()
{
    QTest::addColumn<QString>("kind");
    // Whether append() still succeeds, and below, whether the old file is kept under another name
    // to make room for a new one.
    QTest::addColumn<bool>("appends");
    QTest::addColumn<bool>("setsAside");

    QTest::newRow("damaged") << u"damaged"_s << true << true;
    QTest::newRow("newer schema") << u"newer"_s << false << false;
    QTest::newRow("read-only folder") << u"read-only"_s << false << false;
}

// Writes a proper log first and then spoils it in the way the row names, so that the log met
// afterwards held real answers before.
void TestReviewLog::survivesAnUnusableLog()
{
    QFETCH(QString, kind);
    QFETCH(bool, appends);
    QFETCH(bool, setsAside);

    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    {
        ReviewLog log(m_path);
        QVERIFY(log.append(reviewsOf(1, 4)));
    }
    if (kind == u"damaged"_s) {
        QFile file(m_path);
        // Opening for writing alone truncates the file, so nothing of the database is left under
        // the 4096 bytes.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else if (kind == u"newer"_s) {
        const QString name = u"newer"_s;
        {
            // The handle lives in its own block because Qt wants no QSqlDatabase left on a
            // connection when removeDatabase() is called.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            // SQLite keeps this number in the database file for the application's use; the tables
            // and rows stay as they were.
            QVERIFY(QSqlQuery(db).exec(u"PRAGMA user_version=99"_s));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Taken after the spoiling, as the state that has to be preserved.
    const QByteArray before = bytesOf(m_path);

    // Declared outside the block below so that the reduced rights last over the reads and the
    // append, until reset().
    std::optional<UnprivilegedFileAccess> unprivileged;
    if (kind == u"read-only"_s) {
        const QString folder = QFileInfo(m_path).absolutePath();
        QVERIFY(UnprivilegedFileAccess::openFolder(m_folder.path()));
        QVERIFY(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // The folder loses its write permission too, since SQLite creates its journal beside the
        // database. The execute bits stay, as without them the file could not be reached at all.
        QVERIFY(QFile::setPermissions(folder,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
        unprivileged.emplace();
        // Root is not held back by permission bits, so where the rights cannot be given up this
        // row would prove nothing.
        if (!unprivileged->binds())
            QSKIP("Cannot give up root's file rights here");
    }

    ReviewLog log(m_path);
    // In all three cases no memory comes back for card 1, though four of its answers were saved,
    // and problem() says why.
    QVERIFY(log.memories({ 1 }, Fsrs()).isEmpty());
    QVERIFY(!log.problem().isEmpty());
    QCOMPARE(bytesOf(m_path), before); // reading changes nothing

    const QList<Review> answers = reviewsOf(2, 3);
    QCOMPARE(log.append(answers), appends);
    // A successful append also clears the problem that the read before it reported.
    QCOMPARE(log.problem().isEmpty(), appends);
    unprivileged.reset();
    QCOMPARE(!log.setAsidePath().isEmpty(), setsAside);
    if (setsAside)
        QCOMPARE(bytesOf(log.setAsidePath()), before);
    else
        QCOMPARE(bytesOf(m_path), before);
    // The log that replaces a damaged one starts afresh: it holds the three new answers and none
    // of the four old ones.
    if (appends)
        QCOMPARE(ReviewLog(m_path).reviews(), answers);
    // Without write permission on the folder, the next init() could not delete the files in it.
    QFile::setPermissions(QFileInfo(m_path).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Both children append to one new file at the same time, 40 saves of 50 rows each, so 2000 rows
// per card and 4000 together must be there at the end.
void TestReviewLog::twoProcessesAppendingLoseNothing()
{
    const int saves = 40;
    QProcess *first = startChild(this, m_path, saves, 1);
    QProcess *second = startChild(this, m_path, saves, 2);
    for (QProcess *child : { first, second }) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }
    const QList<Review> all = ReviewLog(m_path).reviews();
    QCOMPARE(all.size(), 2 * saves * batch);
    // With the total checked above, 2000 rows for card 1 leave exactly 2000 for card 2.
    QCOMPARE(std::count_if(all.cbegin(), all.cend(), [](const Review &r) { return r.card == 1; }),
             saves * batch);
}

void TestReviewLog::aKilledSaveLeavesWholeSaves()
{
    // Appends until killed, which happens in the middle of some save or between two.
    QProcess *child = startChild(this, m_path, 1000000, 3);
    int saved = 0;
    while (saved < 3) {
        QVERIFY(child->waitForReadyRead(60000));
        // The count is a lower bound: a word cut in two by a read is not counted, and the child
        // goes on saving after the last read.
        saved += child->readAll().count("saved");
    }
    ::kill(pid_t(child->processId()), SIGKILL);
    QVERIFY(child->waitForFinished(60000));
    // Shows that the signal ended the child, and not an append that failed and returned 1.
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);

    ReviewLog log(m_path);
    const qsizetype rows = log.reviews().size();
    QVERIFY2(log.problem().isEmpty(), qPrintable(log.problem()));
    QVERIFY(rows >= saved * batch);
    // With 50 rows to a save, 150 or 200 rows are whole saves, while 170 would mean that 20 rows
    // of a broken one were kept.
    QCOMPARE(rows % batch, 0);
    // And the log takes the next save.
    QVERIFY(log.append(reviewsOf(4, 2)));
    QCOMPARE(log.reviews().size(), rows + 2);
}

// Written out in place of a QTest main macro because the program has two roles: it runs the tests,
// or appends to a log as their child process.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program's name and the four arguments of startChild() make five. This comes before
    // qExec(), which would refuse "--append" as an unknown option.
    if (arguments.size() == 5 && arguments.at(1) == u"--append"_s)
        return appendInChild(arguments.at(2), arguments.at(3).toInt(),
                             arguments.at(4).toLongLong());
    TestReviewLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewlog.moc"
