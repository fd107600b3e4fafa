// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "progresswindow.h"

#include "answering.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Only the two grades and the date vary. Every graded entry has the same counts, three answers
// with one error.
QByteArray gradeElement(int preGrade, int grade, const QDateTime &date)
{
    return "<grade><pregrade>" + QByteArray::number(preGrade) + "</pregrade><currentgrade>"
        + QByteArray::number(grade) + "</currentgrade><count>3</count><errorcount>1</errorcount>"
        + "<date>" + date.toString(Qt::ISODate).toUtf8() + "</date></grade>";
}

// The grade goes inside the answer's translation, and an empty one leaves the entry never
// practised. The texts are put in as they are, so they must hold no characters that XML reserves.
QByteArray entry(int id, const char *question, const char *answer, const QByteArray &grade)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + question
        + "</text></translation><translation id=\"1\"><text>" + answer + "</text>" + grade
        + "</translation></entry>\n";
}

} // namespace

// The bird is not among the starting pairs. It comes with the file that loadKvtml() loads, and its
// answer is kept here beforehand.
ProgressWindow::ProgressWindow()
    : ActiveWindow("dog\nHund\ncat\nKatze\nmouse\nMaus\n"_ba, 11)
    , m_answers { { u"dog"_s, u"Hund"_s },
                  { u"cat"_s, u"Katze"_s },
                  { u"mouse"_s, u"Maus"_s },
                  { u"bird"_s, u"Vogel"_s } }
{
    // The loop runs over a copy because inserting into a hash while going through it may
    // invalidate the iterators. The four pairs become eight, so a question can be looked up in
    // either direction.
    const QHash<QString, QString> oneWay = m_answers;
    for (const auto &[question, answer] : oneWay.asKeyValueRange())
        m_answers.insert(answer, question);
}

QString ProgressWindow::loadKvtml()
{
    // dog learnt a day ago (grade 7: due in 60 days), cat never practised, mouse due long
    // since, bird at grade 3 two days ago (due in two days).
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray entries = entry(0, "dog", "Hund", gradeElement(0, 7, now.addDays(-1)))
        + entry(1, "cat", "Katze", {})
        + entry(2, "mouse", "Maus", gradeElement(0, 1, QDateTime(QDate(2001, 2, 3), QTime(4, 5))))
        + entry(3, "bird", "Vogel", gradeElement(0, 3, now.addDays(-2)));
    const QString path = folder().writeFile(
        u"words/animals.kvtml"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
        "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>"
        "German</name></identifier></identifiers><entries>\n"
            + entries + "</entries></kvtml>\n");
    // The path has to be waiting before the click, which asks for a file and takes it from there.
    ui().fileAnswers.append(path);
    control<QPushButton>(u"Button8")->click();
    // The check macros return without a value, which a function giving a QString does not allow,
    // so they stand in a lambda. After a failure the path is still returned, and the test is
    // marked as failed.
    [&] {
        QVERIFY2(ui().errors.isEmpty(), qPrintable(ui().errors.join(u'\n')));
        QCOMPARE(status(), path);
    }();
    return path;
}

void ProgressWindow::answer(int page, bool right)
{
    answerShownQuestion(*this, page, m_answers, right);
}

QLabel *ProgressWindow::panel(int page) const
{
    // Page 1 has its question on Panel2. Any other number is taken as the multiple choice page.
    return control<QLabel>(page == 1 ? u"Panel2" : u"Panel6");
}

QString ProgressWindow::status() const
{
    return control<QStatusBar>(u"StatusBar1")->currentMessage();
}
