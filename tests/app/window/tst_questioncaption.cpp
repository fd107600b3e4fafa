// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Questions far wider than the room the page's buttons leave.
const QStringList questions {
    u"the quick brown fox jumps over the lazy dog near the river bank"_s,
    u"a long way from home the travellers slept under the open sky"_s,
    u"every morning the baker opens the shop before the sun rises"_s,
    u"she sells sea shells on the sea shore and the shells are real"_s,
};
const QStringList answers { u"Fuchs"_s, u"Reise"_s, u"Bäcker"_s, u"Muscheln"_s };

QByteArray dictionary()
{
    QString text;
    for (qsizetype pair = 0; pair < questions.size(); ++pair)
        text += questions.at(pair) + u'\n' + answers.at(pair) + u'\n';
    return text.toUtf8();
}

} // namespace

// A long question is cut where the program's own buttons on its panel would cover it, so that
// its start stays readable, and the panel names it whole.
class TestQuestionCaption : public QObject
{
    Q_OBJECT

private slots:
    void longQuestionsStayReadable_data();
    void longQuestionsStayReadable();
};

void TestQuestionCaption::longQuestionsStayReadable_data()
{
    QTest::addColumn<int>("page"); // 1: write, 2: multiple choice
    QTest::addColumn<bool>("answerWrong");
    // The answer rules' and the speaker buttons stand on the pages from the start.
    QTest::newRow("write page") << 1 << false;
    QTest::newRow("write page, \"I was right\" shown") << 1 << true;
    QTest::newRow("choice page") << 2 << false;
    QTest::newRow("choice page, the repeat button shown") << 2 << true;
}

void TestQuestionCaption::longQuestionsStayReadable()
{
    QFETCH(int, page);
    QFETCH(bool, answerWrong);

    ActiveWindow window(dictionary(), 7);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    window.showPage(page);
    const bool write = page == 1;
    auto *panel = window.control<QLabel>(write ? "Panel2" : "Panel6");
    window.control<QToolButton>(write ? "SpeedButton1" : "SpeedButton2")->click();
    if (answerWrong) {
        if (write) {
            auto *edit = window.control<QLineEdit>("Edit1");
            QTest::keyClicks(edit, u"wrong"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            const QString right = answers.at(questions.indexOf(panel->accessibleName()));
            for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
                auto *button = window.control<QPushButton>(name);
                if (!button->toolTip().contains(right)) {
                    button->click();
                    break;
                }
            }
        }
    }

    const QString question = panel->accessibleName();
    QVERIFY2(questions.contains(question), qPrintable(question));
    const QString shown = panel->text();
    // Whole where the room beside the buttons holds it, else cut there.
    QVERIFY2(shown == question || (shown.endsWith(u'…') && question.startsWith(shown.chopped(1))),
             qPrintable(shown));
    // Where the label puts it, the text shown passes under none of the program's own buttons.
    const int advance = panel->fontMetrics().horizontalAdvance(shown);
    const QRect room = panel->contentsRect();
    const int left = panel->alignment() & Qt::AlignLeft
        ? room.left() + panel->indent()
        : room.left() + (room.width() - advance) / 2;
    const QList<const QWidget *> designed {
        window.control(write ? "SpeedButton1" : "SpeedButton2"),
        window.control(write ? "SpeedButton3" : "SpeedButton6"),
    };
    int covering = 0;
    for (const QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || designed.contains(child))
            continue;
        ++covering;
        QVERIFY2(child->geometry().right() < left || child->geometry().left() >= left + advance,
                 qPrintable(child->objectName()));
    }
    QVERIFY(covering > 0);
}

QTEST_MAIN(TestQuestionCaption)
#include "tst_questioncaption.moc"
