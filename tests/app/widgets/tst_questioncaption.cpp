// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/questioncaption.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString longText = u"the quick brown fox jumps over the lazy dog near the river bank"_s;
const QString mediumText = u"the quick brown"_s;
const QString shortText = u"dog"_s;

} // namespace

// Where the question stands: centred as designed, unless a button beyond the designed ones is
// in its way; then beside that button, and cut only where the room there is too small. Again
// each time those buttons come and go.
class TestQuestionCaption : public QObject
{
    Q_OBJECT

private slots:
    void cutsOnlyForButtonsOfItsOwn_data();
    void cutsOnlyForButtonsOfItsOwn();
    void followsTheButtons();
};

void TestQuestionCaption::cutsOnlyForButtonsOfItsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("extraShown");
    QTest::addColumn<QString>("placed"); // centred, beside the button, or cut beside it
    QTest::newRow("long, only the designed buttons") << longText << false << u"centred"_s;
    QTest::newRow("long, a button of its own") << longText << true << u"cut"_s;
    QTest::newRow("medium, a button of its own") << mediumText << true << u"beside"_s;
    QTest::newRow("short, a button of its own") << shortText << true << u"centred"_s;
}

void TestQuestionCaption::cutsOnlyForButtonsOfItsOwn()
{
    QFETCH(QString, text);
    QFETCH(bool, extraShown);
    QFETCH(QString, placed);

    QLabel panel;
    panel.setAlignment(Qt::AlignCenter);
    panel.resize(400, 33);
    auto *start = new QToolButton(&panel);
    start->setGeometry(4, 4, 61, 25);
    auto *extra = new QToolButton(&panel);
    extra->setGeometry(69, 4, 100, 25);
    extra->setVisible(extraShown);
    QuestionCaption caption(&panel, { start });
    panel.show();
    caption.setText(text);
    if (placed == u"centred"_s) {
        QCOMPARE(panel.text(), text);
        QCOMPARE(panel.alignment(), Qt::AlignCenter);
        return;
    }
    // Right of the button, in the room it leaves.
    QCOMPARE(panel.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY2(panel.indent() >= 169, qPrintable(QString::number(panel.indent())));
    QVERIFY(panel.indent() + panel.fontMetrics().horizontalAdvance(panel.text()) <= 400);
    if (placed == u"beside"_s) {
        QCOMPARE(panel.text(), text);
        return;
    }
    QVERIFY2(panel.text().endsWith(u'…'), qPrintable(panel.text()));
    QVERIFY(text.startsWith(panel.text().chopped(1)));
    QCOMPARE(panel.toolTip(), text);
}

void TestQuestionCaption::followsTheButtons()
{
    QLabel panel;
    panel.setAlignment(Qt::AlignCenter);
    panel.resize(400, 33);
    auto *extra = new QToolButton(&panel);
    extra->setGeometry(300, 4, 60, 25);
    QuestionCaption caption(&panel, {});
    caption.setText(longText);
    // Hidden, the panel is not measured; shown, it is.
    QCOMPARE(panel.text(), longText);
    panel.show();
    QVERIFY(panel.text().endsWith(u'…'));
    extra->hide();
    QCOMPARE(panel.text(), longText);
    extra->show();
    QVERIFY(panel.text().endsWith(u'…'));
    // A button added later counts too.
    extra->hide();
    auto *later = new QToolButton(&panel);
    later->setGeometry(4, 4, 100, 25);
    later->show();
    QVERIFY(panel.text().endsWith(u'…'));
    // Wide enough, the whole question fits beside it again.
    panel.resize(2000, 33);
    QCOMPARE(panel.text(), longText);
}

QTEST_MAIN(TestQuestionCaption)
#include "tst_questioncaption.moc"
