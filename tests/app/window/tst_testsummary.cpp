// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// At "Start over!" each test page shows what the test came to under its statistics, as text a
// screen reader reads, without a box; the next start hides it.
class TestTestSummary : public QObject
{
    Q_OBJECT

private slots:
    // The rows run the same test on both pages: the number goes to begin() and also picks the
    // control names to look up.
    void summaryAtTheEnd_data();
    void summaryAtTheEnd();
};

void TestTestSummary::summaryAtTheEnd_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("write test") << 1;
    QTest::newRow("multiple choice") << 2;
}

// Answers a whole test through the window's own controls, wrong once and right from then on, so
// that the figures of the summary are known beforehand.
void TestTestSummary::summaryAtTheEnd()
{
    QFETCH(int, page);
    const bool write = page == 1;
    const QHash<QString, QString> answers { { u"dog"_s, u"Hund"_s }, { u"cat"_s, u"Katze"_s } };
    ActiveWindow window("dog\nHund\ncat\nKatze\n"_ba, 3);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    auto *panel = window.control<QLabel>(write ? "Panel2" : "Panel6");
    auto *row = window.control(write ? "writeNoteRow" : "choiceNoteRow");
    auto *note = window.control<QLabel>(write ? "writeNote" : "choiceNote");
    window.begin(page);

    // One wrong answer, then each word right.
    QString missed;
    // The panel shows the question, and "Start over!" once the test has ended. The limit of ten
    // keeps a test that never ends from looping forever; the comparison after the loop then fails.
    for (int answer = 0; answer < 10 && panel->text() != u"Start over!"_s; ++answer) {
        // Checks only the first pass, before anything is answered: the summary must not show yet.
        QVERIFY(!row->isVisible() || answer > 0);
        const QString right = answers.value(panel->text());
        const bool wrong = answer == 0;
        if (wrong)
            missed = panel->text();
        if (write) {
            auto *entry = window.control<QLineEdit>("Edit1");
            // Selected text is replaced by the typed keys, so nothing left in the field mixes with
            // the new answer.
            entry->selectAll();
            QTest::keyClicks(entry, wrong ? u"x"_s : right);
            QTest::keyClick(entry, Qt::Key_Return);
        } else {
            for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
                auto *button = window.control<QPushButton>(name);
                // The comparison turns round with wrong: on the first pass it takes an enabled
                // button that does not show the right answer, later the one that does.
                if (button->isEnabled() && (button->accessibleName() == right) != wrong) {
                    button->click();
                    break;
                }
            }
        }
    }
    QCOMPARE(panel->text(), u"Start over!"_s);
    QVERIFY(row->isVisible());
    const QStringList lines = note->text().split(u'\n');
    QVERIFY2(lines.size() == 2, qPrintable(note->text()));
    // The time between the two fixed parts varies and is not compared. One of two words was missed
    // at first, hence 50 %.
    QVERIFY2(lines.at(0).startsWith(u"2 words in "_s)
                 && lines.at(0).endsWith(u", 50 % right at the first try."_s),
             qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), u"Missed: "_s + missed + u'.');
    QCOMPARE(note->accessibleName(), lines.join(u' '));
    QVERIFY(window.ui().messages.isEmpty());

    window.begin(page);
    QVERIFY(!row->isVisible());
}

QTEST_MAIN(TestTestSummary)
#include "tst_testsummary.moc"
