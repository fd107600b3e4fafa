// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "app/widgets/artwork.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The ratio this run was started with; CTest runs the suite once plain and once doubled.
qreal requestedRatio()
{
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// The smallest rectangle holding every pixel of the given colour.
QRect boundsOf(const QImage &image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Whether an area of an image equals a picture's pixels read from an offset.
bool sameArea(const QImage &image, const QRect &area, const QImage &picture, QPoint offset)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != picture.pixel(QPoint(x, y) - area.topLeft() + offset))
                return false;
        }
    }
    return true;
}

// Whether an area of an image shows, pixel for pixel, part of a start picture drawn at the
// ratio for a logical size up to a few pixels larger than the area.
bool isDrawnPicture(const QImage &image, const QRect &area, qreal ratio)
{
    const QSize smallest = area.size() / ratio;
    for (int grownWidth = 0; grownWidth <= 3; ++grownWidth) {
        for (int grownHeight = 0; grownHeight <= 3; ++grownHeight) {
            const QImage picture = startPicture(ratio, smallest + QSize(grownWidth, grownHeight))
                                       .toImage()
                                       .convertToFormat(QImage::Format_RGB32);
            for (int dy = 0; dy <= picture.height() - area.height(); ++dy) {
                for (int dx = 0; dx <= picture.width() - area.width(); ++dx) {
                    if (sameArea(image, area, picture, QPoint(dx, dy)))
                        return true;
                }
            }
        }
    }
    return false;
}

} // namespace

// The window on a screen of the requested device pixel ratio: laid out in the same logical
// pixels as on a plain screen, its start picture drawn pixel for pixel at the screen's
// resolution rather than blown up.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void runsAtTheRequestedRatio();
    void startPictureIsSharp_data();
    void startPictureIsSharp();
    void keepsProportions_data();
    void keepsProportions();
    void windowKeepsItsSize();

private:
    void showPage(int index) { m_window->showPage(index); }

    std::unique_ptr<ActiveWindow> m_window; // with neither dictionary nor icon
};

void TestHiDpi::initTestCase()
{
    m_window = std::make_unique<ActiveWindow>(std::nullopt, 3);
    QVERIFY(QTest::qWaitForWindowExposed(&m_window->form()));
}

void TestHiDpi::cleanupTestCase()
{
    m_window.reset();
}

void TestHiDpi::runsAtTheRequestedRatio()
{
    QCOMPARE(m_window->form().devicePixelRatioF(), requestedRatio());
}

void TestHiDpi::startPictureIsSharp_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("write test") << 1 << u"SpeedButton1"_s;
    QTest::newRow("multiple choice test") << 2 << u"SpeedButton2"_s;
}

void TestHiDpi::startPictureIsSharp()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    const qreal ratio = m_window->form().devicePixelRatioF();
    if (ratio != 1.0 && ratio != 2.0)
        QSKIP("a fractional ratio leaves the picture's place between device pixels");
    showPage(page);
    auto *start = control<QToolButton>(m_window->form(), button);

    // The icon draws the picture for the ratio it is asked for, at the size asked for.
    const QPixmap asked = start->icon().pixmap(start->iconSize(), ratio);
    QCOMPARE(asked.devicePixelRatio(), ratio);
    QCOMPARE(asked.size(), start->iconSize() * ratio);

    // On screen the style fits the picture inside the button's frame, where it may cut off an
    // edge. What shows must be a picture drawn in device pixels at some size near the field's:
    // not resampled from another size, nor blown up from plain pixels.
    const QImage shown = start->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), start->size() * ratio);
    const QRect field = boundsOf(shown, startPicture(ratio).toImage().pixel(0, 0));
    QVERIFY2(field.width() >= 50 * ratio && field.height() >= 20 * ratio,
             qPrintable(u"%1x%2"_s.arg(field.width()).arg(field.height())));
    QVERIFY2(isDrawnPicture(shown, field, ratio),
             qPrintable(u"%1x%2 at %3,%4"_s.arg(field.width())
                            .arg(field.height())
                            .arg(field.x())
                            .arg(field.y())));
}

void TestHiDpi::keepsProportions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // logical pixels, in the parent

    QTest::newRow("start button") << u"SpeedButton1"_s << QRect(4, 4, 61, 25);
    QTest::newRow("write name button") << u"SpeedButton3"_s << QRect(602, 4, 61, 25);
    QTest::newRow("choice name button") << u"SpeedButton6"_s << QRect(602, 4, 61, 25);
    QTest::newRow("choice 1") << u"Button4"_s << QRect(5, 6, 161, 27);
    QTest::newRow("choice 2") << u"Button5"_s << QRect(171, 6, 161, 27);
    QTest::newRow("choice 3") << u"Button6"_s << QRect(337, 6, 161, 27);
    QTest::newRow("choice 4") << u"Button7"_s << QRect(503, 6, 161, 27);
    QTest::newRow("Load") << u"Button8"_s << QRect(8, 8, 137, 25);
}

// The designed places and sizes stay in logical pixels, whatever the ratio: the resize rule
// and the splitters see the same widths and heights on every screen.
void TestHiDpi::keepsProportions()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QCOMPARE(control(m_window->form(), name)->geometry(), geometry);
}

void TestHiDpi::windowKeepsItsSize()
{
    QCOMPARE(m_window->form().frameGeometry(), QRect(205, 116, 685, 353));
    QCOMPARE(m_window->form().grab().size(),
             m_window->form().size() * m_window->form().devicePixelRatioF());
    for (const auto &[name, height] : { std::pair { "Panel2", 33 }, std::pair { "Panel3", 40 },
                                        std::pair { "Panel6", 33 }, std::pair { "Panel8", 40 } })
        QCOMPARE(control(m_window->form(), name)->height(), height);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
