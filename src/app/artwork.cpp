#include "artwork.h"

#include <QFont>
#include <QPainter>

namespace {

const QColor brightGreen(0, 200, 0);

QPixmap drawn(QSize logicalSize, qreal devicePixelRatio, const QString &text, int pixelSize)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(brightGreen);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), logicalSize), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

QPixmap StartPicture(qreal devicePixelRatio)
{
    return drawn(QSize(61, 25), devicePixelRatio, QStringLiteral("START"), 18);
}

QIcon BuiltInIcon()
{
    QIcon icon;
    for (const int side : { 16, 32, 48 })
        icon.addPixmap(drawn(QSize(side, side), 1.0, QStringLiteral("G"), side * 3 / 4));
    return icon;
}
