// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/memolines.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

// Setting one line of a statistics memo.
class TestMemoLines : public QObject
{
    Q_OBJECT

private slots:
    void setsMemoLines_data();
    void setsMemoLines();
};

void TestMemoLines::setsMemoLines_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    // Index 1 is the second line; its neighbours a and c must come through unchanged.
    QTest::newRow("other lines stay")
        << u"a\nb\nc"_s << 1 << u"Wrong: 1"_s << QStringList { u"a"_s, u"Wrong: 1"_s, u"c"_s };
    QTest::newRow("emptied memo") << QString() << 3 << u"Word: dog"_s
                                  << QStringList { {}, {}, {}, u"Word: dog"_s };
    QTest::newRow("an empty text") << u"a\nb"_s << 0 << QString() << QStringList { {}, u"b"_s };
    // U+2029 would start a new block in a Qt document; U+2028 breaks the line but stays inside the
    // block, so the memo keeps two.
    QTest::newRow("a paragraph separator stays within its line")
        << u"a\nb"_s << 0 << u"x\u2029y"_s << QStringList { u"x\u2028y"_s, u"b"_s };
}

void TestMemoLines::setsMemoLines()
{
    QFETCH(QString, before);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QPlainTextEdit memo(before);
    setMemoLine(&memo, index, text);
    QStringList lines;
    // Walks the blocks because toPlainText() turns both separators into newlines and would hide
    // the difference.
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    QCOMPARE(lines, after);
}

QTEST_MAIN(TestMemoLines)
#include "tst_memolines.moc"
