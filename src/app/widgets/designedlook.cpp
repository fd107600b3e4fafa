// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/designedlook.h"

#include <QWidget>

QFont designedFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    // QFont refuses a pixel size of zero or less, so such a request becomes 1.
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    return font;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    // Starting from the widget's own palette leaves its other colours as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
