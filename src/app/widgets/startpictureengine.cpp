// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/startpictureengine.h"

#include "app/widgets/artwork.h"

#include <QPainter>

// The start buttons are never disabled, so every mode and state shows the same picture.

void StartPictureEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    paintStartPicture(*painter, rect);
}

QPixmap StartPictureEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap StartPictureEngine::scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale)
{
    if (size.isEmpty() || scale <= 0)
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(scale);
    QPainter painter(&pixmap);
    paintStartPicture(painter, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()));
    return pixmap;
}

QIconEngine *StartPictureEngine::clone() const
{
    return new StartPictureEngine;
}

QString StartPictureEngine::key() const
{
    return QStringLiteral("StartPictureEngine");
}

QIcon startIcon()
{
    return QIcon(new StartPictureEngine);
}
