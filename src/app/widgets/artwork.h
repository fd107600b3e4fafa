// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/designedlook.h"

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

// The word on the start picture, START in English, and its font at the designed size.
QString startLettering();
QFont designedStartLetteringFont();

// Paints the start picture into rect: START in white capitals on a bright green field, the
// lettering sized with the field's height.
void paintStartPicture(QPainter &painter, const QRectF &rect);

// The picture of both start buttons at a logical size (as designed by default), drawn sharp for the
// given device pixel ratio.
QPixmap startPicture(qreal devicePixelRatio, QSize logicalSize = designedStartSize);

// The window icon used when "Glosso.ico" cannot be read.
QIcon builtInIcon();
