// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/arrangecontrols.h"

#include <QTest>

// Readable failures: every field of a layout on one line.
char *toString(const ControlLayout &l)
{
    // Each arg() call fills the lowest numbered marker still left, so the eight calls must stay in
    // the order of the labels in the text.
    QString text = QStringLiteral("Edit1 %1+%2, Button3 %3, SpeedButton4 %4, SpeedButton5 %5, "
                                  "Button1 %6, SpeedButton3 %7, SpeedButton6 %8, choices")
                       .arg(l.answerEdit.left)
                       .arg(l.answerEdit.width)
                       .arg(l.checkLeft)
                       .arg(l.lengthHintLeft)
                       .arg(l.firstLetterHintLeft)
                       .arg(l.nextLeft)
                       .arg(l.writeJokersLeft)
                       .arg(l.choiceJokersLeft);
    for (const Span &choice : l.choices)
        text += QStringLiteral(" %1+%2").arg(choice.left).arg(choice.width);
    // QTest frees the returned text with delete[], so it must be a heap copy. A pointer into text
    // would dangle once the function returns.
    return qstrdup(qPrintable(text));
}

class TestArrangeControls : public QObject
{
    Q_OBJECT

private slots:
    void arranges_data();
    void arranges();
    void minimumRowLeavesEdit1NoNegativeWidth();

private:
    // The designed controls: every button right of Edit1 is 49 wide, the name buttons 61.
    static ArrangeInput designed(int windowWidth, int answerRowWidth)
    {
        // The values are positional. As the uneven row shows, the last six are the widths of
        // Button1, Button3, SpeedButton3, SpeedButton4, SpeedButton5 and SpeedButton6.
        return { windowWidth, answerRowWidth, 49, 49, 61, 49, 49, 61 };
    }
};

void TestArrangeControls::arranges_data()
{
    QTest::addColumn<ArrangeInput>("input");
    QTest::addColumn<ControlLayout>("expected");

    ControlLayout design;
    // Edit1 gets what the row leaves over: 667 less 8 on its left, 7 on its right and four buttons
    // of 49 with 5 after each, so 667 - 231 = 436.
    design.answerEdit = { 8, 436 };
    design.checkLeft = 451;
    design.lengthHintLeft = 505;
    design.firstLetterHintLeft = 559;
    design.nextLeft = 613;
    // The name buttons hang on the window's width, not the row's: 685 - 22 - 61 = 602.
    design.writeJokersLeft = 602;
    design.choiceJokersLeft = 602;
    // Four choices share the window's width less 41: (685 - 41) / 4 = 161, each starting 5 after
    // the one before.
    design.choices = { Span { 5, 161 }, Span { 171, 161 }, Span { 337, 161 }, Span { 503, 161 } };
    QTest::newRow("design size") << designed(685, 667) << design;

    // 100 pixels wider: Edit1 takes all of Panel3's growth and the row moves along.
    ControlLayout wider = design;
    wider.answerEdit = { 8, 536 };
    wider.checkLeft = 551;
    wider.lengthHintLeft = 605;
    wider.firstLetterHintLeft = 659;
    wider.nextLeft = 713;
    wider.writeJokersLeft = 702;
    wider.choiceJokersLeft = 702;
    wider.choices = { Span { 5, 186 }, Span { 196, 186 }, Span { 387, 186 }, Span { 578, 186 } };
    QTest::newRow("785 wide") << designed(785, 767) << wider;

    // Widths that differ per button show which width feeds which left edge.
    ControlLayout uneven;
    uneven.answerEdit = { 8, 365 };
    uneven.checkLeft = 380;
    uneven.lengthHintLeft = 415;
    uneven.firstLetterHintLeft = 460;
    uneven.nextLeft = 485;
    uneven.writeJokersLeft = 531;
    uneven.choiceJokersLeft = 511;
    // 603 - 41 = 562, and a quarter of that, 140.5, is rounded down to 140.
    uneven.choices = { Span { 5, 140 }, Span { 150, 140 }, Span { 295, 140 }, Span { 440, 140 } };
    QTest::newRow("uneven widths, width not divisible by 4")
        << ArrangeInput { 603, 500, 10, 30, 50, 40, 20, 70 } << uneven;
}

void TestArrangeControls::arranges()
{
    QFETCH(ArrangeInput, input);
    QFETCH(ControlLayout, expected);
    QCOMPARE(arrangeControls(input), expected);
}

void TestArrangeControls::minimumRowLeavesEdit1NoNegativeWidth()
{
    // The row width is what is being asked for, so 0 stands in its place. The answer is 8 + 7 + 4
    // * (49 + 5) = 231.
    const int minimum = minimumAnswerRowWidth(designed(685, 0));
    QCOMPARE(minimum, 231);
    QCOMPARE(arrangeControls(designed(685, minimum)).answerEdit.width, 0);
}

QTEST_APPLESS_MAIN(TestArrangeControls)
#include "tst_arrangecontrols.moc"
