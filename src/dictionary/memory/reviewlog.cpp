// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/reviewlog.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

// SQLite's primary result codes for a file that is damaged or no database at all.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

// The low byte of an extended SQLite code is its primary code, so 267 (11 + 256) still counts as
// corrupt. An error without a number reads as 0 and does not. append() sets a log aside on this
// answer alone, so a locked or unreadable file must not match.
bool isCorrupt(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// Run in this order by append() when the file's version is 0, inside the same transaction as the
// first answers. IF NOT EXISTS lets two windows that both saw version 0 run them one after the
// other without an error.
const char *const schema[] = {
    // One row per answer. test and source are Review's numbers; answer_ms may be unknown.
    "CREATE TABLE IF NOT EXISTS reviews (id INTEGER PRIMARY KEY, card INTEGER NOT NULL, "
    "at INTEGER NOT NULL, rating INTEGER NOT NULL, test INTEGER NOT NULL, "
    "source INTEGER NOT NULL, answer_ms INTEGER)",
    // Covers the replay, which then reads the index alone, in order.
    "CREATE INDEX IF NOT EXISTS reviews_by_card ON reviews (card, at, rating)",
};

} // namespace

// One connection to the log for one operation, closed and forgotten at its end, so that no
// lock or journal outlives it.
class ReviewLog::Connection
{
public:
    // Qt looks connections up by name and replaces one whose name is used again, so the counter
    // gives each its own. The options must be set before open(), which is when they take effect.
    explicit Connection(const QString &path)
        : m_name(QStringLiteral("glosso-reviewlog-%1").arg(s_count.fetchAndAddRelaxed(1)))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    }
    // Qt wants no query or handle left on a connection when it is removed. Code using this class
    // therefore declares its QSqlQuery after the Connection, so that the query is destroyed first.
    ~Connection()
    {
        database().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // The false keeps Qt from opening the database as a side effect of looking it up; only open()
    // does that, and it records the failure.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    // The last failure of any call here. A later success does not clear it, so read it only after
    // a call has failed.
    QSqlError error;

    bool open()
    {
        QSqlDatabase db = database();
        if (!db.open()) {
            error = db.lastError();
            return false;
        }
        return true;
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(database());
        if (!query.exec(sql)) {
            error = query.lastError();
            return false;
        }
        return true;
    }
    // SQLite does not read the file until the first statement, so damage usually shows here rather
    // than in open(). An empty file gives 0, which is distinct from nothing, the sign of a
    // failure.
    std::optional<int> userVersion()
    {
        QSqlQuery query(database());
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error = query.lastError();
            return std::nullopt;
        }
        return query.value(0).toInt();
    }

private:
    // Shared by all logs in the program, and atomic so that two threads cannot draw the same name.
    static inline QAtomicInt s_count;
    QString m_name;
};

ReviewLog::ReviewLog(const QString &path)
    : m_path(path)
{ }

QString ReviewLog::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/reviews.sqlite");
}

// Looks for the file first, because opening a missing one would make SQLite create it. Failed and
// Newer leave a sentence in m_problem; Missing does not, as having no history yet is no problem.
ReviewLog::Opened ReviewLog::openForReading(Connection &connection)
{
    if (!QFileInfo::exists(m_path))
        return Opened::Missing;
    const std::optional<int> version
        = connection.open() ? connection.userVersion() : std::optional<int>();
    if (!version) {
        m_problem = isCorrupt(connection.error)
            ? tr("The review log %1 is damaged (%2). Words are due by their grades until the "
                 "next save, which keeps it aside and begins a new log.")
                  .arg(QDir::toNativeSeparators(m_path), connection.error.text())
            : tr("The review log %1 cannot be read (%2). Words are due by their grades.")
                  .arg(QDir::toNativeSeparators(m_path), connection.error.text());
        return Opened::Failed;
    }
    if (*version > schemaVersion) {
        m_problem = tr("The review log %1 was written by a newer Glosso. Words are due by their "
                       "grades, and no answers are added to it.")
                        .arg(QDir::toNativeSeparators(m_path));
        return Opened::Newer;
    }
    // A new file that no save has filled holds no table yet.
    return *version == 0 ? Opened::Missing : Opened::Usable;
}

// Calls row for each result as it is read, so some rows may already have been handed over when
// this returns false: callers must then throw away what they gathered. False with an empty
// problem() means there is no log yet.
template<typename Row> bool ReviewLog::forEachRow(const char *sql, Row row)
{
    m_problem.clear();
    Connection connection(m_path);
    if (openForReading(connection) != Opened::Usable)
        return false;
    QSqlQuery query(connection.database());
    // Rows are read once from first to last, so Qt need not keep the earlier ones in memory.
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(sql))) {
        m_problem = tr("The review log %1 cannot be read (%2). Words are due by their grades.")
                        .arg(QDir::toNativeSeparators(m_path), query.lastError().text());
        return false;
    }
    while (query.next())
        row(query);
    // next() returns false both at the end and on an error; only lastError() tells a complete read
    // from one that broke off.
    if (query.lastError().isValid()) {
        m_problem = tr("The review log %1 cannot be read (%2). Words are due by their grades.")
                        .arg(QDir::toNativeSeparators(m_path), query.lastError().text());
        return false;
    }
    return true;
}

// The rows come grouped by card and in time order, so one running memory is enough: it is stored
// when the key changes and then started afresh. Cards that were not asked for are passed over
// without replaying their answers.
QHash<qint64, Fsrs::Card> ReviewLog::memories(const QSet<qint64> &cards, const Fsrs &model)
{
    QHash<qint64, Fsrs::Card> result;
    qint64 current = 0;
    Fsrs::Card card;
    bool wanted = false;
    const auto finish = [&] {
        if (wanted)
            result.insert(current, card);
    };
    const bool read = forEachRow(
        "SELECT card, at, rating FROM reviews ORDER BY card, at", [&](const QSqlQuery &row) {
            const qint64 key = row.value(0).toLongLong();
            if (key != current || !wanted) {
                if (key != current) {
                    // Must come before current and card are overwritten, since it stores the card
                    // just completed under its own key.
                    finish();
                    current = key;
                    card = {};
                    wanted = cards.contains(key);
                }
                if (!wanted)
                    return;
            }
            // A stored number outside the scale is drawn to its nearest end, so the model is never
            // handed a rating it does not have: one above Easy is replayed as Easy.
            const int rating = std::clamp(row.value(2).toInt(), int(Fsrs::Again), int(Fsrs::Easy));
            card = model.answered(card, row.value(1).toLongLong(), Fsrs::Rating(rating));
        });
    // The last card has no following row to close it.
    finish();
    // A log read halfway gives no memory at all rather than one of missing answers.
    return read ? result : QHash<qint64, Fsrs::Card>();
}

// Answers given in the same second keep the order they were added in, by id. FsrsFit and History
// both count days from a card's previous answer and rely on this order.
QList<Review> ReviewLog::reviews()
{
    QList<Review> result;
    const bool read
        = forEachRow("SELECT card, at, rating, test, source, answer_ms FROM reviews "
                     "ORDER BY at, id",
                     [&](const QSqlQuery &row) {
                         Review review;
                         review.card = row.value(0).toLongLong();
                         review.at = row.value(1).toLongLong();
                         review.rating = Fsrs::Rating(
                             std::clamp(row.value(2).toInt(), int(Fsrs::Again), int(Fsrs::Easy)));
                         review.test = Review::Test(row.value(3).toInt());
                         review.source = Review::Source(row.value(4).toInt());
                         // The reverse of append(), which stores an unknown time as NULL.
                         review.answerMs = row.value(5).isNull() ? -1 : row.value(5).toInt();
                         result.append(review);
                     });
    return read ? result : QList<Review>();
}

// Renames the log rather than deleting it, so its contents stay on disk. The connection must be
// closed by then. On failure the log keeps its name and m_setAside its old value.
bool ReviewLog::setAside()
{
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    // Two logs set aside within one second would share a name; the second gets -2 at its end, the
    // next -3. QFile::rename() does not overwrite an existing file.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, aside))
        return false;
    // Its journal belongs to it: a new log must not take it for its own.
    for (const QLatin1StringView suffix : { QLatin1StringView("-wal"), QLatin1StringView("-shm") })
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    m_setAside = aside;
    return true;
}

// Goes through making the folder and file, checking the version, creating the tables if needed and
// inserting, with everything from the tables on in one transaction. A failure at any point leaves
// its reason in m_problem, and no part of the list is kept.
bool ReviewLog::append(const QList<Review> &reviews)
{
    m_problem.clear();
    // Nothing to add counts as success and does not create a log.
    if (reviews.isEmpty())
        return true;
    const QString shown = QDir::toNativeSeparators(m_path);
    const auto fail = [&](const QString &reason) {
        m_problem = tr("The answers could not be added to the review log %1 (%2). The "
                       "dictionary was saved; these answers are not in its history.")
                        .arg(shown, reason);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return fail(tr("its folder cannot be made"));

    // The second pass exists only for a log that was set aside in the first: it starts over with a
    // new file and a new connection.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QFileInfo::exists(m_path)) {
            // Made here, not by SQLite, so that only the user may read it; SQLite's journals
            // take the same mode.
            QFile file(m_path);
            // NewOnly fails if another window made the file since the check above; that is no
            // error, so the file's existence is tested again. The empty file made here is a valid
            // SQLite database of version 0.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                && !QFileInfo::exists(m_path))
                return fail(file.errorString());
        }
        Connection connection(m_path);
        std::optional<int> version
            = connection.open() ? connection.userVersion() : std::optional<int>();
        // Only damage leads to setting aside, and only once; other failures, such as a lock that
        // outlasts the timeout, are reported and leave the file where it is.
        if (!version && isCorrupt(connection.error) && attempt == 0) {
            // An open connection would hold on to the file while it is renamed, which Windows
            // refuses.
            connection.database().close();
            if (!setAside())
                return fail(connection.error.text());
            continue;
        }
        if (!version)
            return fail(connection.error.text());
        if (*version > schemaVersion) {
            m_problem = tr("The review log %1 was written by a newer Glosso: the answers of "
                           "this save are not added to it.")
                            .arg(shown);
            return false;
        }
        // Write-ahead logging lets a second window read while this one writes; a failure here
        // only costs that.
        if (*version == 0)
            connection.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // IMMEDIATE takes the write lock at once, waiting for another writer, so that no
        // read of the schema can go stale before the first insert.
        if (!connection.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return fail(connection.error.text());
        // Once one statement fails, the ones after it are skipped, and the flag leads to the
        // rollback below. The version number is set in the same transaction as the tables, so a
        // file never claims a schema it lacks.
        bool written = true;
        if (*version == 0) {
            for (const char *statement : schema)
                written = written && connection.exec(QString::fromLatin1(statement));
            written = written
                && connection.exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion));
        }
        if (written) {
            // Declared inside this block so that the prepared statement is gone before COMMIT or
            // ROLLBACK runs.
            QSqlQuery insert(connection.database());
            written = insert.prepare(
                QStringLiteral("INSERT INTO reviews (card, at, rating, test, source, answer_ms) "
                               "VALUES (?, ?, ?, ?, ?, ?)"));
            for (qsizetype i = 0; written && i < reviews.size(); ++i) {
                const Review &review = reviews.at(i);
                insert.bindValue(0, review.card);
                insert.bindValue(1, review.at);
                insert.bindValue(2, int(review.rating));
                insert.bindValue(3, int(review.test));
                insert.bindValue(4, int(review.source));
                insert.bindValue(5, review.answerMs < 0 ? QVariant() : QVariant(review.answerMs));
                written = insert.exec();
            }
            // The insert runs on its own query, not through exec(), so its error has to be copied
            // for the report below.
            if (!written)
                connection.error = insert.lastError();
        }
        if (written && connection.exec(QStringLiteral("COMMIT")))
            return true;
        // Copied first, because a ROLLBACK that fails too would replace the error that explains
        // the failure.
        const QSqlError error = connection.error;
        connection.exec(QStringLiteral("ROLLBACK"));
        return fail(error.text());
    }
    return fail(tr("it is damaged"));
}
