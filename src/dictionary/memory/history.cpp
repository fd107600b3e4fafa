// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/memory/history.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace {

// Sorts the answers and words of one dictionary into fixed arrays of counts, which the text
// methods then read out as sentences. A first pass over the answers fills the past days and weeks;
// a second over the words fills the coming days and the recall bins. Both passes turn times into
// day numbers with dayOf() and compare them with today's, so a day changes at the learner's
// midnight.
constexpr qint64 secondsPerDay = 24 * 60 * 60;

// Rounds down before 1970 too, where plain division would round towards zero: a local time of -1
// gives day -1, not day 0.
qint64 dayOf(qint64 at, int offset)
{
    const qint64 local = at + offset;
    return local >= 0 ? local / secondsPerDay : (local - secondsPerDay + 1) / secondsPerDay;
}

} // namespace

History History::of(const QList<Review> &reviews, const Progress &progress, qint64 now,
                    int utcOffsetSeconds, double retention)
{
    History history;
    history.retention = retention;
    const qint64 today = dayOf(now, utcOffsetSeconds);
    // Updated for every answer, even one too old to be counted, so that the first answer inside
    // the window still finds the one before it.
    QHash<qint64, qint64> lastAnswer;
    for (const Review &review : reviews) {
        const qint64 ago = today - dayOf(review.at, utcOffsetSeconds);
        const bool right = review.rating > Fsrs::Again;
        // Today (ago 0) lands at index 89 and 89 days ago at index 0; answers dated after today
        // are left out.
        if (ago >= 0 && ago < pastDays)
            ++(right ? history.right : history.wrong)[pastDays - 1 - ago];
        const auto last = lastAnswer.constFind(review.card);
        if (last != lastAnswer.cend() && Fsrs::elapsedDays(*last, review.at) > 0 && ago >= 0
            && ago < 7 * weeks) {
            // Weeks are blocks of seven days counted back from today, not calendar weeks: ago 6
            // gives index 12, ago 7 gives 11 and ago 90 gives 0.
            const qsizetype week = weeks - 1 - ago / 7;
            ++history.weekAnswers[week];
            history.weekRight[week] += right;
        }
        lastAnswer.insert(review.card, review.at);
    }

    for (qsizetype pair = 0; pair < progress.size(); ++pair) {
        // A word is skipped only when it has neither a practised grade nor a memory.
        if (!progress.answerGrade(pair).isPractised() && !progress.answerMemory(pair))
            continue;
        if (const std::optional<qint64> due = progress.answerDueAt(pair)) {
            // An overdue word has a negative distance, which the maximum turns into today.
            const qint64 ahead = std::max<qint64>(0, dayOf(*due, utcOffsetSeconds) - today);
            if (ahead < comingDays)
                ++history.comingDue[ahead];
        } else {
            ++history.comingDue[0];
        }
        const std::optional<Fsrs::Card> card = progress.answerMemory(pair);
        if (card && progress.schedule()) {
            const double recall = progress.schedule()->model.recallAt(*card, now);
            // A recall of 0.87 falls in bin 8; exactly 1.0 would give bin 10, so it is clamped
            // into bin 9.
            ++history.recall[std::clamp(int(recall * recallBins), 0, recallBins - 1)];
        }
    }
    return history;
}

// Days without answers are left out of the list, but the totals are always given, even as zeros.
QString History::pastText() const
{
    int rights = 0, wrongs = 0;
    QStringList days;
    for (int i = 0; i < pastDays; ++i) {
        rights += right[i];
        wrongs += wrong[i];
        if (right[i] + wrong[i] > 0)
            days.append(tr("%n days ago: %1 right, %2 wrong", nullptr, pastDays - 1 - i)
                            .arg(right[i])
                            .arg(wrong[i]));
    }
    QString text = tr("Answers in the last 90 days: %1 right, %2 wrong.").arg(rights).arg(wrongs);
    if (!days.isEmpty())
        text += u' ' + days.join(QStringLiteral("; ")) + u'.';
    return text;
}

QString History::retentionText() const
{
    QStringList shares;
    for (int i = 0; i < weeks; ++i) {
        // Also guards the division below. With 9 right of 12, the week reads 75 %.
        if (weekAnswers[i] > 0)
            shares.append(tr("%n weeks ago: %1 % of %2", nullptr, weeks - 1 - i)
                              .arg(std::lround(100.0 * weekRight[i] / weekAnswers[i]))
                              .arg(weekAnswers[i]));
    }
    QString text = tr("Share right per week, of answers a day or more after the one before; "
                      "desired: %1 %.")
                       .arg(std::lround(100 * retention));
    if (shares.isEmpty())
        return text + u' ' + tr("No such answers yet.");
    return text + u' ' + shares.join(QStringLiteral("; ")) + u'.';
}

QString History::comingText() const
{
    QStringList days;
    for (int i = 0; i < comingDays; ++i) {
        if (comingDue[i] > 0) {
            days.append(i == 0 ? tr("today: %1").arg(comingDue[i])
                               : tr("in %n days: %1", nullptr, i).arg(comingDue[i]));
        }
    }
    if (days.isEmpty())
        return tr("No word comes due in the next 30 days.");
    return tr("Words coming due in the next 30 days: %1.").arg(days.join(QStringLiteral("; ")));
}

// Bin 8 is read out as 80 to 90 %; empty bins are skipped.
QString History::recallText() const
{
    QStringList bins;
    for (int i = 0; i < recallBins; ++i) {
        if (recall[i] > 0)
            bins.append(tr("%1 to %2 %: %3").arg(i * 10).arg(i * 10 + 10).arg(recall[i]));
    }
    if (bins.isEmpty())
        return tr("No word has answers in the review log yet.");
    return tr("Words by their predicted recall now: %1.").arg(bins.join(QStringLiteral("; ")));
}
