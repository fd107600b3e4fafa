// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>

// Draws the start picture at exactly the size and pixel ratio asked for. Icons made of fixed
// pixmaps are scaled to fit when a style shows them smaller than they were drawn, which blurs
// the lettering.
class StartPictureEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    // size is in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;
};

// The start picture as an icon that is drawn afresh at whatever size and pixel ratio it is
// shown: a style that fits it inside a button's frame never resamples it.
QIcon startIcon();
