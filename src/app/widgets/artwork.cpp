// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/artwork.h"

#include "app/widgets/designedlook.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <functional>

namespace {

// Draws the start buttons' picture and the built-in window icon, both as white letters centred on
// a bright green field. Both go through paintLettering, which fills the field before it draws the
// text. Pixmaps are made by drawn, which hands a paint function a rectangle in logical units, so
// the painting code needs no knowledge of the pixel ratio.
constexpr int designedStartLettering = 18; // pixels, for the designed height

QFont letteringFont(int pixelSize)
{
    return designedFont(pixelSize, true);
}

void paintLettering(QPainter &painter, const QRectF &rect, const QString &text, int pixelSize)
{
    // The caller's font, pen and render hints come back with restore.
    painter.save();
    painter.fillRect(rect, brightGreen);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(letteringFont(pixelSize));
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

QPixmap drawn(QSize logicalSize, qreal devicePixelRatio,
              const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    // Set before the painter opens, so that 100 by 20 at ratio 1.5 has 150 by 30 pixels but is
    // still painted as 100 by 20.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(brightGreen);
    QPainter painter(&pixmap);
    paint(painter, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
    return pixmap;
}

} // namespace

QString startLettering()
{
    //: Capitals on the start buttons' picture; keep it as short as START.
    return QCoreApplication::translate("Artwork", "START");
}

QFont designedStartLetteringFont()
{
    return letteringFont(designedStartLettering);
}

void paintStartPicture(QPainter &painter, const QRectF &rect)
{
    // Twice the designed height gives 36 pixels; the width plays no part.
    const int pixelSize
        = qRound(designedStartLettering * rect.height() / designedStartSize.height());
    paintLettering(painter, rect, startLettering(), pixelSize);
}

QPixmap startPicture(qreal devicePixelRatio, QSize logicalSize)
{
    return drawn(logicalSize, devicePixelRatio, paintStartPicture);
}

QIcon builtInIcon()
{
    QIcon icon;
    // Font sizes come out as 12, 24 and 36 pixels.
    for (const int side : { 16, 32, 48 }) {
        icon.addPixmap(drawn(QSize(side, side), 1.0, [side](QPainter &painter, const QRectF &rect) {
            paintLettering(painter, rect, QStringLiteral("G"), side * 3 / 4);
        }));
    }
    return icon;
}
