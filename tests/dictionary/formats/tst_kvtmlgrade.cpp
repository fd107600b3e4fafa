// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/progress.h"

#include <QDateTime>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks grades in both directions and at two levels. Field texts go through KvtmlGrade::read to a
// Grade, and a Grade or its seconds go back through appendXml, dateText and dateBytes; whole
// documents go through KvtmlReader to a Progress. Dates carry the risk, since files hold local
// time and a Grade holds seconds since 1970. The expected values therefore hold for one time zone,
// which initTestCase sets before anything else runs. For dates around the changes of summer time,
// Qt's own conversion gives the expected result.
Q_DECLARE_METATYPE(Grade)

// The grade element of a KVTML file: its fields read, its date written and read in local time
// as Qt does, and the grades of a whole file.
class TestKvtmlGrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dateBytesAreTheDateText_data();
    void dateBytesAreTheDateText();
    void readsGradeFields_data();
    void readsGradeFields();
    void writesDatesAsLocalTime();
    void readsAndWritesDatesAsQtDoes_data();
    void readsAndWritesDatesAsQtDoes();
    void readsGradesOfAFile();
};

namespace {

QByteArray kvtml2(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n<identifiers>"
           "<identifier id=\"0\"><name>English</name></identifier>"
           "<identifier id=\"1\"><name>German</name></identifier></identifiers>\n<entries>"
        + entries + "</entries></kvtml>\n";
}

// The count is 4 and the error count 2 throughout, and there is no interval, so grades read from
// it have the interval 0. The date goes in unescaped and may hold markup.
QByteArray gradeElement(const QByteArray &pre, const QByteArray &current, const QByteArray &date)
{
    return "<grade><pregrade>" + pre + "</pregrade><currentgrade>" + current
        + "</currentgrade><count>4</count><errorcount>2</errorcount><date>" + date
        + "</date></grade>";
}

} // namespace

// QTest calls this once, before the first test and its data function, so no date is converted
// under the machine's own zone.
void TestKvtmlGrade::initTestCase()
{
    // Dates in files are local time; every row below is written for this zone.
    qputenv("TZ", "Europe/Berlin");
}

void TestKvtmlGrade::readsGradeFields_data()
{
    QTest::addColumn<KvtmlGrade::Fields>("fields");
    QTest::addColumn<Grade>("expected");

    // The parameters put the date third so that rows can leave out the rest, while Fields is
    // filled by position with the date fifth. A change in the order of its members has to be
    // followed here.
    const auto fields = [](QString pre, QString current, QString date, QString count = u"4"_s,
                           QString errors = u"2"_s, QString interval = {}) {
        return KvtmlGrade::Fields { pre, current, count, errors, date, interval };
    };
    // Reorders the values in the same way; the defaults match those of the fields above.
    const auto grade
        = [](int pre, int current, std::optional<qint64> date, int count = 4, int errors = 2,
             int interval = 0) { return Grade { pre, current, count, errors, date, interval }; };
    constexpr qint64 april = 1270917668; // 2010-04-10T18:41:08 in Berlin, summer time
    const QString aprilText = u"2010-04-10T18:41:08"_s;
    QTest::newRow("Parley's") << fields(u"0"_s, u"3"_s, aprilText, u"6"_s, u"1"_s, u"300"_s)
                              << grade(0, 3, april, 6, 1, 300);
    QTest::newRow("starting") << fields(u"4"_s, u"0"_s, aprilText) << grade(4, 0, april);
    // Grades stop at 7, so both 12 and 9 become 7.
    QTest::newRow("above 7") << fields(u"12"_s, u"9"_s, aprilText) << grade(7, 7, april);
    // Text that is not a whole number gives 0: "3.5" is not cut to 3. The date is still read.
    QTest::newRow("not numbers") << fields(u"x"_s, u"3.5"_s, aprilText, u"many"_s, u""_s)
                                 << grade(0, 0, april, 0, 0);
    QTest::newRow("negative") << fields(u"-1"_s, u"-3"_s, aprilText, u"-5"_s, u"-2"_s)
                              << grade(0, 0, april, 0, 0);
    // 99999999999 does not fit in 32 bits; it gives 0 and not the largest count.
    QTest::newRow("too large a count")
        << fields(u"1"_s, u"0"_s, aprilText, u"99999999999"_s) << grade(1, 0, april, 0);
    QTest::newRow("spaces") << fields(u" 2 "_s, u"\n1\n"_s, u" "_s + aprilText + u"\n"_s)
                            << grade(2, 1, april);
    // Without a date the current grade of 5 falls to 0, while the count of 4 and the 2 errors
    // stay.
    QTest::newRow("no date") << fields(u"0"_s, u"5"_s, {}) << grade(0, 0, std::nullopt);
    QTest::newRow("date not a date")
        << fields(u"0"_s, u"5"_s, u"yesterday"_s) << grade(0, 0, std::nullopt);
    QTest::newRow("date out of range")
        << fields(u"0"_s, u"5"_s, u"2010-13-40T28:00:00"_s) << grade(0, 0, std::nullopt);
    // 16:41:08 UTC is 18:41:08 in Berlin in April, the same second as in the rows above.
    QTest::newRow("date with offset")
        << fields(u"0"_s, u"2"_s, u"2010-04-10T16:41:08Z"_s) << grade(0, 2, april);
    // A bare number is taken as seconds since 1970.
    QTest::newRow("date in seconds")
        << fields(u"0"_s, u"2"_s, u"1270917668"_s) << grade(0, 2, april);
    // Zero seconds counts as no date, so the current grade falls to 0 here as well.
    QTest::newRow("date zero seconds") << fields(u"0"_s, u"2"_s, u"0"_s) << grade(0, 0, {});
}

void TestKvtmlGrade::readsGradeFields()
{
    QFETCH(KvtmlGrade::Fields, fields);
    QFETCH(Grade, expected);

    QCOMPARE(KvtmlGrade::read(fields), expected);
}

void TestKvtmlGrade::writesDatesAsLocalTime()
{
    QCOMPARE(KvtmlGrade::dateText(1270917668), u"2010-04-10T18:41:08"_s);
    // This is 90 days less one hour before the second above. The clock shows the same time, as
    // Berlin is one hour ahead of UTC in January and two in April.
    QCOMPARE(KvtmlGrade::dateText(1263145268), u"2010-01-10T18:41:08"_s);

    Grade grade { 1, 3, 6, 2, 1270917668, 300 };
    QByteArray written;
    KvtmlGrade::appendXml(written, grade, {});
    QCOMPARE(written,
             "<grade><pregrade>1</pregrade><currentgrade>3</currentgrade><count>6</count>"
             "<errorcount>2</errorcount><date>2010-04-10T18:41:08</date>"
             "<interval>300</interval></grade>");
    // What is written reads back as it was.
    const KvtmlGrade::Fields fields { u"1"_s,  u"3"_s, u"6"_s, u"2"_s, u"2010-04-10T18:41:08"_s,
                                      u"300"_s };
    QCOMPARE(KvtmlGrade::read(fields), grade);
}

void TestKvtmlGrade::readsAndWritesDatesAsQtDoes_data()
{
    // There is no expected value, as the test asks Qt for it. Among the rows, 02:30 does not exist
    // on 2010-03-28 and comes twice on 2010-10-31, and 2010-02-29 is no date. 2038-01-19T04:14:08
    // in Berlin is 2147483648, one more than a signed 32-bit number holds.
    QTest::addColumn<QString>("text");
    // Around both changes of summer time in Berlin, one after the other, so that what one
    // row's look-up learnt cannot serve the next wrongly.
    for (const char *text : { "2010-03-28T01:59:59", "2010-03-28T03:00:00", "2010-03-28T02:30:00",
                              "2010-03-28T01:45:00", "2010-10-31T01:59:59", "2010-10-31T02:30:00",
                              "2010-10-31T03:00:00", "2010-10-31T02:59:59", "1969-12-31T23:59:59",
                              "2038-01-19T04:14:08", "2010-02-29T10:00:00", "2010-04-10T24:00:00" })
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestKvtmlGrade::readsAndWritesDatesAsQtDoes()
{
    QFETCH(QString, text);

    KvtmlGrade::Fields fields;
    fields.currentGrade = u"1"_s;
    fields.date = text;
    const std::optional<qint64> read = KvtmlGrade::read(fields).date;
    const QDateTime qt = QDateTime::fromString(text, Qt::ISODate);
    // Both have to agree on what is a date at all; for one that is not, there is nothing further
    // to compare.
    QCOMPARE(read.has_value(), qt.isValid());
    if (!read)
        return;
    QCOMPARE(*read, qt.toSecsSinceEpoch());
    // The seconds on either side reach across a change: one second before 03:00:00 on 2010-03-28
    // is 01:59:59.
    for (const qint64 second : { *read - 1, *read, *read + 1 }) {
        QCOMPARE(KvtmlGrade::dateText(second),
                 QDateTime::fromSecsSinceEpoch(second).toString(Qt::ISODate));
    }
}

void TestKvtmlGrade::readsGradesOfAFile()
{
    // The first pair has a different grade on each side, so mixing them up shows. In the last
    // entry the date holds markup, and a second grade and a third translation's grade follow; none
    // of these may reach the pair.
    const QByteArray entries = "<entry id=\"0\"><translation id=\"0\"><text>dog</text>"
        + gradeElement("3", "0", "2010-04-10T18:41:08")
        + "</translation><translation id=\"1\"><text>Hund</text>"
        + gradeElement("0", "5", "2010-04-10T18:41:08")
        + "</translation></entry>"
          // Left out for its empty answer: its grade must not slip to the next pair.
          "<entry id=\"1\"><translation id=\"0\"><text>cat</text>"
        + gradeElement("0", "6", "2010-04-10T18:41:08")
        + "</translation><translation id=\"1\"><text></text></translation></entry>"
          "<entry id=\"2\"><translation id=\"0\"><text>bird</text></translation>"
          "<translation id=\"1\"><text>Vogel</text>"
        + gradeElement("nine", "99", "<b>not</b> a date")
        + gradeElement("0", "6", "2010-04-10T18:41:08") // a second grade is not read
        + "<unknown/></translation><translation id=\"2\"><text>oiseau</text>"
        + gradeElement("0", "7", "2010-04-10T18:41:08") + "</translation></entry>";
    const DictionaryReadResult read = KvtmlReader::read(kvtml2(entries));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.count(), 4);
    const Progress &progress = read.progress;
    QVERIFY(progress.isKept());
    // Three entries but two pairs, so the bird is pair 1 and not 2.
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.answerGrade(0), (Grade { 0, 5, 4, 2, 1270917668, 0 }));
    // Inverting makes the question's grade the answer's: pregrade 3, current grade 0.
    QCOMPARE(progress.inverted().answerGrade(0), (Grade { 3, 0, 4, 2, 1270917668, 0 }));
    // The unreadable date takes the current grade of 99 down to 0, where a dated one would stop at
    // 7.
    QCOMPARE(progress.answerGrade(1), (Grade { 0, 0, 4, 2, std::nullopt, 0 }));
    // The bird's own translation has no grade element, which gives a default Grade.
    QCOMPARE(progress.inverted().answerGrade(1), Grade());
    QVERIFY(!progress.wasAnswered(0, Progress::Second));

    // The 1.x form keeps no grades Parley reads.
    const DictionaryReadResult old = KvtmlReader::read(
        "<?xml version=\"1.0\"?><kvtml><e><o>dog</o><t g=\"3\">Hund</t></e></kvtml>");
    QVERIFY(old.error.isEmpty());
    QVERIFY(!old.progress.isKept());
}

void TestKvtmlGrade::dateBytesAreTheDateText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("1970") << qint64(0);
    // 400 days and a second before 1970, which is 1968-11-27T00:59:59 in Berlin. Dividing a
    // negative number of seconds rounds towards zero in C++, which would give the wrong day if
    // left uncorrected.
    QTest::newRow("before 1970") << qint64(-86400 * 400 - 1);
    QTest::newRow("leap day 2000") << qint64(951782400 + 3599);
    // In UTC it is still 22:59:59, so one hour too many or too few shows up, the former as another
    // year.
    QTest::newRow("last second of 1999") << qint64(946681199);
    // 01:00:00 UTC on 2024-03-31, when Berlin's clock goes from 01:59:59 to 03:00:00.
    QTest::newRow("summer time begins") << qint64(1711846800);
    // This is 02:59:59 in summer time. The next row is one second later and reads 02:00:00, so the
    // text goes backwards while the seconds go on.
    QTest::newRow("summer time ends") << qint64(1729990799);
    QTest::newRow("the hour after") << qint64(1729990800);
    QTest::newRow("2010, as Parley wrote it") << qint64(1270917668); // 18:41:08 in Berlin
    // 59 days after 2100-03-01, so 29 April. Counting a leap day in 2100 would give 28 April.
    QTest::newRow("2100, no leap day") << qint64(4107542400 + 86400 * 59);
    QTest::newRow("year 9999") << qint64(253402300799 - 7200);
}

void TestKvtmlGrade::dateBytesAreTheDateText()
{
    QFETCH(qint64, seconds);
    // The two functions are compared with each other here; dateText itself is held against Qt's
    // text in readsAndWritesDatesAsQtDoes.
    QCOMPARE(QString::fromLatin1(KvtmlGrade::dateBytes(seconds)), KvtmlGrade::dateText(seconds));
}

QTEST_GUILESS_MAIN(TestKvtmlGrade)
#include "tst_kvtmlgrade.moc"
