// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include "startpictureengine.h"

#include <QFont>
#include <QPainter>
#include <functional>

namespace {

// Draws the start picture and a fallback window icon in code, as bold white text on a green field.
// Both go through paintLettering; drawn wraps such a painting function into a pixmap for a given
// pixel ratio, while paintStartPicture can also serve a painter supplied by its caller.
const QColor brightGreen(0, 200, 0);
constexpr QSize designedStartSize(61, 25);
constexpr int designedStartLettering = 18; // pixels, for the designed height

void paintLettering(QPainter &painter, const QRectF &rect, const QString &text, int pixelSize)
{
    painter.save();
    painter.fillRect(rect, brightGreen);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    // A pixel size must be above zero, which a very flat rectangle would otherwise break.
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

QPixmap drawn(QSize logicalSize, qreal devicePixelRatio,
              const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(brightGreen);
    QPainter painter(&pixmap);
    // The rectangle comes from the pixmap because its pixels are rounded. 61x25 at ratio 1.5
    // becomes 92x38 pixels, slightly more than 61x25 logical ones, and the painting must reach the
    // edge.
    paint(painter, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
    return pixmap;
}

} // namespace

void paintStartPicture(QPainter &painter, const QRectF &rect)
{
    // Lettering scales with height alone: a height of 50 gives 18 * 50 / 25 = 36 pixels.
    const int pixelSize
        = qRound(designedStartLettering * rect.height() / designedStartSize.height());
    paintLettering(painter, rect, QStringLiteral("START"), pixelSize);
}

QPixmap startPicture(qreal devicePixelRatio, QSize logicalSize)
{
    return drawn(logicalSize, devicePixelRatio, paintStartPicture);
}

QIcon startIcon()
{
    return QIcon(new StartPictureEngine);
}

QIcon builtInIcon()
{
    QIcon icon;
    for (const int side : { 16, 32, 48 }) {
        icon.addPixmap(drawn(QSize(side, side), 1.0, [side](QPainter &painter, const QRectF &rect) {
            paintLettering(painter, rect, QStringLiteral("G"), side * 3 / 4);
        }));
    }
    return icon;
}
