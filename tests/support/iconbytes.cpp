// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconbytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

// Encodes through Qt's ico image plugin into a buffer in memory, so a run without that plugin ends
// here instead of returning empty bytes.
QByteArray iconBytes(const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "ico").write(image))
        qFatal("cannot write the icon");
    return buffer.data();
}
