// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/startup/translations.h"
#include "sourcelanguages.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Questions of 10, 20, 30 and 60 characters, as a learner's lists hold them.
const QStringList questions {
    u"Washington"_s,
    u"South Carolina (USA)"_s,
    u"he would be going to the shop"_s + u"s"_s,
    u"the quick brown fox jumps over the lazy dog by the river bank"_s.left(60),
};

QByteArray entry(int id, const QString &question, const QByteArray &grade)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>"
        + question.toUtf8() + "</text></translation><translation id=\"1\"><text>answer"
        + QByteArray::number(id) + "</text>" + grade + "</translation></entry>\n";
}

// The questions and 20 other words never practised, so due, and four words learnt an hour ago,
// which are not: the due button shows beside the start button.
QByteArray dictionary()
{
    const QByteArray learnt = "<grade><currentgrade>5</currentgrade><count>1</count><date>"
        + QDateTime::currentDateTime().addSecs(-3600).toString(Qt::ISODate).toUtf8()
        + "</date></grade>";
    QByteArray entries;
    for (int i = 0; i < questions.size(); ++i) {
        entries += entry(i, questions.at(i), {});
        entries += entry(100 + i, u"learnt %1"_s.arg(i), learnt);
    }
    // A count of two digits, as a real list has.
    for (int i = 0; i < 20; ++i)
        entries += entry(200 + i, u"new %1"_s.arg(i), {});
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><identifiers>"
           "<identifier id=\"0\"><name>English</name></identifier><identifier id=\"1\"><name>"
           "German</name></identifier></identifiers><entries>\n"
        + entries + "</entries></kvtml>\n";
}

// Answers wrong until the question is on display; the wrong answers show the repeat button.
bool askUntil(const StartedWindow &window, bool write, const QString &question)
{
    auto *panel = window.control<QLabel>(write ? "Panel2" : "Panel6");
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (panel->accessibleName() == question
            && window.control(write ? "repeatWriteButton" : "repeatChoiceButton")->isVisible())
            return true;
        if (write) {
            auto *entry = window.control<QLineEdit>("Edit1");
            entry->selectAll();
            QTest::keyClicks(entry, u"surely wrong"_s);
            QTest::keyClick(entry, Qt::Key_Return);
        } else {
            const QString right = u"answer%1"_s.arg(questions.indexOf(panel->accessibleName()));
            for (const char *name : { "Button4", "Button5", "Button6", "Button7" }) {
                auto *button = window.control<QPushButton>(name);
                if (button->isEnabled() && button->accessibleName() != right) {
                    button->click();
                    break;
                }
            }
        }
    }
    return false;
}

} // namespace

// At the designed size, with every addition the question panel holds shown (repeat, due, the
// answer rules and speech), a question of up to 30 characters stands whole in every language;
// a longer one is cut with "…", its tooltip and accessible name holding it whole. Nothing the
// program added covers the text shown.
class TestQuestionFit : public QObject
{
    Q_OBJECT

private slots:
    void questionStandsWhole_data();
    void questionStandsWhole();
};

void TestQuestionFit::questionStandsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("question");
    QStringList languages { QString() };
    languages += sourceLanguages();
    for (const QString &language : std::as_const(languages)) {
        for (const bool write : { true, false }) {
            for (const QString &question : questions) {
                QTest::addRow("%s, %s, %d characters",
                              language.isEmpty() ? "en" : qPrintable(language),
                              write ? "write" : "choice", int(question.size()))
                    << language << write << question;
            }
        }
    }
}

void TestQuestionFit::questionStandsWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, write);
    QFETCH(QString, question);
    Translations translations(language);
    translations.install(*QCoreApplication::instance());

    ActiveWindow window(std::nullopt, 5);
    QVERIFY(QTest::qWaitForWindowActive(&window.form()));
    window.ui().errors.clear(); // the missing default dictionary
    window.ui().fileAnswers.append(window.folder().writeFile(u"words.kvtml"_s, dictionary()));
    window.control<QPushButton>("Button8")->click();
    QVERIFY2(window.ui().errors.isEmpty(), qPrintable(window.ui().errors.join(u'\n')));
    const int page = write ? 1 : 2;
    window.showPage(page);
    window.begin(page);
    QVERIFY(askUntil(window, write, question));

    auto *panel = window.control<QLabel>(write ? "Panel2" : "Panel6");
    QStringList additions { write ? u"repeatWriteButton"_s : u"repeatChoiceButton"_s,
                            write ? u"dueWriteButton"_s : u"dueChoiceButton"_s,
                            write ? u"speakQuestionButton2"_s : u"speakQuestionButton6"_s };
    if (write)
        additions.append(u"answerRulesButton"_s);
    for (const QString &name : std::as_const(additions))
        QVERIFY2(window.control(name)->isVisible(), qPrintable(name));
    QCOMPARE(window.form().frameGeometry().size(), QSize(685, 353));

    QCOMPARE(panel->accessibleName(), question);
    const QString shown = panel->text();
    if (question.size() <= 30) {
        QCOMPARE(shown, question);
    } else {
        QVERIFY2(shown.endsWith(u'…') && question.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY2(panel->toolTip().startsWith(question), qPrintable(panel->toolTip()));
    }
    // The text where the label puts it, centred or from its indent, clear of every addition.
    const QRect room = panel->contentsRect();
    const int advance = panel->fontMetrics().horizontalAdvance(shown);
    const int left = panel->alignment() & Qt::AlignLeft
        ? room.left() + panel->indent()
        : room.left() + (room.width() - advance) / 2;
    QVERIFY2(left >= 0 && left + advance <= panel->width(), qPrintable(shown));
    for (const QString &name : std::as_const(additions)) {
        const QRect place = window.control(name)->geometry();
        QVERIFY2(place.right() < left || place.left() >= left + advance,
                 qPrintable(u"%1 covers \"%2\""_s.arg(name, shown)));
    }
}

QTEST_MAIN(TestQuestionFit)
#include "tst_questionfit.moc"
