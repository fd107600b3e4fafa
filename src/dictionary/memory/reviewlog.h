// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/fsrs.h"
#include "dictionary/memory/review.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The history of every answer to a dictionary that keeps progress, which KVTML has no room
// for: an SQLite database in the user's data folder, read when a dictionary is opened and
// written only when one is saved. A log that cannot be read or written never stops the
// program: problem() says why, and the words are due by their grades meanwhile.
class ReviewLog
{
    Q_DECLARE_TR_FUNCTIONS(ReviewLog)

public:
    static constexpr int schemaVersion = 1;
    // How long a save waits for another window that is writing the same log.
    static constexpr int busyTimeoutMs = 10000;

    explicit ReviewLog(const QString &path = defaultPath());
    // The data folder's reviews.sqlite.
    static QString defaultPath();
    const QString &path() const { return m_path; }

    // The memory of each of cards the log has answers to, replayed by model. Opens the file
    // only if it exists, and writes nothing.
    QHash<qint64, Fsrs::Card> memories(const QSet<qint64> &cards, const Fsrs &model);
    // Every answer, in time order.
    QList<Review> reviews();

    // Appends reviews in one transaction, creating the log (mode 0600) if there is none yet;
    // a corrupt one is first set aside under a new name. False when nothing was written.
    bool append(const QList<Review> &reviews);

    // Why the log could not be used the last time it was, in a sentence; empty when it could.
    const QString &problem() const { return m_problem; }
    // The file a corrupt log was set aside as; empty if none.
    const QString &setAsidePath() const { return m_setAside; }

private:
    class Connection;
    enum class Opened { Missing, Usable, Newer, Failed };

    Opened openForReading(Connection &connection);
    bool setAside();
    template<typename Row> bool forEachRow(const char *sql, Row row);

    QString m_path;
    QString m_problem;
    QString m_setAside;
};
