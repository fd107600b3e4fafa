// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlgrade.h"

#include "dictionary/formats/kvtmlxml.h"
#include "dictionary/formats/localoffset.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

// Text that is not a number, or too big for an int, reads as 0 and not as atMost; the bounds apply
// only to what toInt could read, so "-3" gives 0 and "9" with an atMost of 7 gives 7.
int number(const QString &text, int atMost = std::numeric_limits<int>::max())
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? qBound(0, value, atMost) : 0;
}

bool isDigits(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// Parley's form, 2010-04-10T18:41:08, read without a full ISO parse.
std::optional<qint64> plainLocalDate(QStringView text)
{
    // The length is tested first, as at() and the fixed slices below need all 19 characters.
    if (text.size() != 19 || text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u'T'
        || text.at(13) != u':' || text.at(16) != u':')
        return std::nullopt;
    const auto field = [text](qsizetype from, qsizetype length) {
        const QStringView digits = text.sliced(from, length);
        // toInt alone would accept "+4" or " 4", so each character is checked before it.
        return isDigits(digits) ? digits.toInt() : -1;
    };
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    const QTime time(field(11, 2), field(14, 2), field(17, 2));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // The wall clock is first counted as if it were UTC, then the local offset is taken off: at an
    // offset of 7200, 18:41:08 becomes 16:41:08 UTC.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    const qint64 seconds = wall - localOffsetForWallClock(date, time, wall);
    // A time the clocks skipped when summer time began is left to Qt, which reads no date.
    if (seconds + localOffsetAt(seconds) != wall)
        return std::nullopt;
    return seconds;
}

std::optional<qint64> date(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    // KVTML 1 and early KVTML 2 files give seconds since 1970.
    const qint64 seconds = trimmed.toLongLong(&isNumber);
    // Zero and negative numbers mean no date. A number is not tried as ISO text afterwards, so
    // "2010" is 2010 seconds and not a year.
    if (isNumber)
        return seconds > 0 ? std::optional<qint64>(seconds) : std::nullopt;
    if (const std::optional<qint64> plain = plainLocalDate(trimmed))
        return plain;
    // Other ISO forms end up here, such as one that closes with "Z" and so is 20 characters long.
    const QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toSecsSinceEpoch();
}

} // namespace

Grade KvtmlGrade::read(const Fields &fields)
{
    Grade grade;
    grade.count = number(fields.count);
    grade.errorCount = number(fields.errorCount);
    // Unlike the counts, the interval keeps a negative value; unreadable text still gives 0.
    grade.interval = fields.interval.trimmed().toInt();
    grade.date = date(fields.date);
    if (grade.date) {
        grade.preGrade = number(fields.preGrade, Grade::maxGrade);
        grade.grade = number(fields.currentGrade, Grade::maxGrade);
    }
    return grade;
}

void KvtmlGrade::write(QXmlStreamWriter &out, const Grade &grade, const QString &indent)
{
    // The same bytes a splice puts in, so that a rewritten entry and a spliced one agree.
    QByteArray bytes;
    appendXml(bytes, grade, indent.toLatin1()); // white space is ASCII
    writeRaw(out, bytes);
}

void KvtmlGrade::appendXml(QByteArray &out, const Grade &grade, QByteArrayView indent)
{
    // Numbers and a date: nothing to escape. Written without a QString or a QByteArray of
    // their own, as a save may write a grade for every entry.
    const auto child = [&out, indent](QByteArrayView name, QByteArrayView text) {
        // No line break is added here, so the indent has to bring its own. An empty indent leaves
        // the whole element on one line.
        if (!indent.isEmpty())
            out.append(indent).append("  ");
        out.append('<').append(name).append('>').append(text);
        out.append("</").append(name).append('>');
    };
    const auto number = [&child](QByteArrayView name, int value) {
        // The longest int, with its sign, takes 11 characters. to_chars writes no terminator, so
        // the length comes from the end it returns.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        child(name, QByteArrayView(digits, end - digits));
    };
    out.append("<grade>");
    number("pregrade", grade.preGrade);
    number("currentgrade", grade.grade);
    number("count", grade.count);
    number("errorcount", grade.errorCount);
    // Without a date the element is still written, but empty, and date() reads that back as no
    // date.
    child("date", grade.date ? dateBytes(*grade.date) : QByteArray());
    number("interval", grade.interval);
    out.append(indent).append("</grade>");
}

QByteArray KvtmlGrade::dateBytes(qint64 secondsSinceEpoch)
{
    const qint64 local = secondsSinceEpoch + localOffsetAt(secondsSinceEpoch);
    // Division rounds down, also before 1970: a local of -1 gives day -1 and second 86399, which
    // is 23:59:59 on 1969-12-31.
    const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const qint64 second = local - days * 86400;
    // The civil date of a day count, as in Howard Hinnant's date algorithms.
    const qint64 shifted = days + 719468;
    // Rounded down in the same way, which keeps dayOfEra from 0 to 146096.
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 dayOfEra = shifted - era * 146097;
    const qint64 yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March, so a leap day comes last in the year. Day count 0 has era 4,
    // yearOfEra 369 and dayOfYear 306; monthIndex is then 10, giving day 1 of month 1, and the 1
    // added for January and February turns 1969 into 1970.
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2);
    // The buffer has four places for the year and none for a sign.
    if (year < 0 || year > 9999)
        return dateText(secondsSinceEpoch).toLatin1();
    char text[20];
    // Fills from the last digit backwards and pads with zeros: month 4 in two digits becomes "04".
    const auto put = [&text](int at, qint64 value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, second / 3600, 2);
    text[13] = ':';
    put(14, second / 60 % 60, 2);
    text[16] = ':';
    put(17, second % 60, 2);
    return QByteArray(text, 19);
}

QString KvtmlGrade::dateText(qint64 secondsSinceEpoch)
{
    // The offset is already added, so the time is labelled UTC to stop Qt from applying a zone
    // again.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        secondsSinceEpoch + localOffsetAt(secondsSinceEpoch), Qt::UTC);
    const QDate date = local.date();
    const QTime time = local.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}
