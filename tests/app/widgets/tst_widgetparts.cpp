// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/artwork.h"
#include "app/widgets/dictionarymodel.h"
#include "app/widgets/displaytext.h"
#include "app/widgets/levelbars.h"
#include "app/widgets/mnemonic.h"
#include "app/widgets/progressview.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The small widget parts: captions, display texts, the start picture and the list's model.
class TestWidgetParts : public QObject
{
    Q_OBJECT

private slots:
    void cutsOverlongDisplayText_data();
    void cutsOverlongDisplayText();
    void escapesMnemonics_data();
    void escapesMnemonics();
    void drawsStartPicture_data();
    void drawsStartPicture();
    void modelServesDictionaryLines();
    void progressBarsKeepTheirLabels();
    void progressBarsShowTheirCounts();
};

void TestWidgetParts::cutsOverlongDisplayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The longest text that is shown whole. One character more and the text is cut to this length,
    // with the ellipsis added on top of it.
    const QString full(maxDisplayLength, u'x');
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("short") << u"Katze"_s << u"Katze"_s;
    QTest::newRow("as long as shown") << full << full;
    QTest::newRow("one more") << full + u'y' << full + ellipsis;
    QTest::newRow("megabytes") << QString(3'000'000, u'z')
                               << QString(maxDisplayLength, u'z') + ellipsis;
    // The emoji takes two UTF-16 units, and only one of them would fit within the limit. A cut
    // there would leave half a surrogate pair, so the whole emoji goes and the shown text is one
    // unit shorter than usual.
    const QString beforeEmoji(maxDisplayLength - 1, u'x');
    QTest::newRow("no half character")
        << beforeEmoji + u"\U0001F600tail"_s << beforeEmoji + ellipsis;
}

void TestWidgetParts::cutsOverlongDisplayText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(displayText(text), shown);
}

void TestWidgetParts::escapesMnemonics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << u"Hund"_s << u"Hund"_s;
    QTest::newRow("one ampersand") << u"rock & roll"_s << u"rock && roll"_s;
    // Each ampersand is doubled by itself, whether or not another stands beside it: three in the
    // text become six in the caption.
    QTest::newRow("doubled and trailing") << u"a&&b&"_s << u"a&&&&b&&"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestWidgetParts::escapesMnemonics()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QCOMPARE(escapeMnemonic(text), caption);
}

void TestWidgetParts::drawsStartPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestWidgetParts::drawsStartPicture()
{
    QFETCH(qreal, ratio);
    const QPixmap picture = startPicture(ratio);
    // The picture keeps its size of 61 by 25 in layout units whatever the ratio, while its pixels
    // grow: at 2.0 they are 122 by 50.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(61, 25));
    QCOMPARE(picture.size(), QSize(61, 25) * ratio);

    const QImage image = picture.toImage();
    // The corner pixel stands for the field's colour. It is checked as a range of green, so the
    // exact shade may change.
    const QColor field = image.pixelColor(0, 0);
    QVERIFY2(field.green() > 150 && field.red() < 100 && field.blue() < 100,
             qPrintable(field.name()));
    // The lettering: enough white pixels to read as a word, all within the field.
    qsizetype white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            white += image.pixelColor(x, y) == Qt::white;
    // At least a twentieth of the pixels must be pure white: at 1x that is more than 1525 / 20 =
    // 76. The blended edges of the letters do not count.
    QVERIFY2(white > image.width() * image.height() / 20, qPrintable(QString::number(white)));
}

void TestWidgetParts::modelServesDictionaryLines()
{
    DictionaryModel model;
    // The tester has to be attached before the first setList, since it watches the signals of each
    // change and reports a broken model as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // The empty line, the outer spaces, the ampersand and the markup must all come through
    // unchanged, and the last line counts though no newline ends it: five rows.
    model.setList(DictionaryList::fromText(u"dog\nHund\n\n rock & roll \n<b>x</b>"_s));
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 5);
    const QStringList expected { u"dog"_s, u"Hund"_s, QString(), u" rock & roll "_s,
                                 u"<b>x</b>"_s };
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row)).toString(), expected.at(row));
    // Only display text is served. Row 5 is one past the end and gives nothing, and a row has no
    // children, as a flat list requires.
    QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(5)).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0);

    model.setList(DictionaryList());
    // Setting an empty list is a reset like any other, so the count goes from 1 to 2.
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void TestWidgetParts::progressBarsKeepTheirLabels()
{
    // Two directions and the wrapped legend: the layout once gave the bars less height than
    // their counts and level names need, and the names were cut off.
    Progress::Summary summary;
    summary.levels.fill(3);
    summary.levels.at(0) = 31;
    ProgressView view({ { u"French → English"_s, summary }, { u"English → French"_s, summary } });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // As small as the window system may make it.
    view.resize(1, 1);
    // The layout is settled here, after which the bars have the heights that the smallest allowed
    // window leaves them.
    QApplication::processEvents();
    const QList<LevelBars *> bars = view.findChildren<LevelBars *>();
    QCOMPARE(bars.size(), 2);
    for (const LevelBars *bar : bars)
        QVERIFY2(bar->height() >= bar->sizeHint().height(),
                 qPrintable(u"%1 < %2"_s.arg(bar->height()).arg(bar->sizeHint().height())));
}

// Each bar's figure is its count: two summaries whose counts differ by one at one level, bars of
// the same heights, paint that column's figure alone differently.
void TestWidgetParts::progressBarsShowTheirCounts()
{
    Progress::Summary summary;
    // The largest count, 1000, is the same in both summaries, so 500 against 501 is a difference
    // of only a thousandth of it.
    summary.levels.fill(500);
    summary.levels.at(0) = 1000;
    Progress::Summary oneMore = summary;
    ++oneMore.levels.at(3);
    // Each summary gets a widget of its own at its preferred size, painted off screen. The two
    // pictures can be compared only if those sizes agree, which is checked first.
    const auto painted = [](const Progress::Summary &levels) {
        LevelBars bars(levels);
        bars.resize(bars.sizeHint());
        return bars.grab().toImage();
    };
    const QImage before = painted(summary);
    const QImage after = painted(oneMore);
    QCOMPARE(after.size(), before.size());
    // The picture is divided into equal columns, one for each level. Pixels left over by the
    // division lie at the right edge and are not compared.
    const int column = before.width() / Grade::levelCount;
    for (int level = 0; level < Grade::levelCount; ++level) {
        const QRect area(level * column, 0, column, before.height());
        // This checks both ways: column 3 must differ, and every other column must be the same to
        // the pixel.
        QCOMPARE(before.copy(area) != after.copy(area), level == 3);
    }
}

QTEST_MAIN(TestWidgetParts)
#include "tst_widgetparts.moc"
