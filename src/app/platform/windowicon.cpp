// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/windowicon.h"

#include "files/readablefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QString notAnIcon(const QString &absolutePath, const QString &reason)
{
    // Both values go into one arg() call, so a "%2" inside a file name is left as it is and not
    // replaced by the reason.
    return QCoreApplication::translate("WindowIcon", "File \"%1\" is not a valid icon. %2")
        .arg(absolutePath, reason);
}

} // namespace

WindowIconImages readWindowIconImages(const QString &path)
{
    WindowIconImages read;
    read.path = QFileInfo(path).absoluteFilePath();
    QFile file(path);
    if (!openForReading(file, read.error))
        return read;

    QImageReader reader(&file, "ico");
    // Holds the reader to the ico format: a PNG renamed to .ico becomes an error, not an icon.
    reader.setAutoDetectImageFormat(false);
    do {
        const QImage image = reader.read();
        // A broken image ends the loop but keeps those before it. With a good first and a bad
        // second image, the result has one image and no error.
        if (image.isNull())
            break;
        read.images.append(image);
    } while (reader.jumpToNextImage());
    if (read.images.isEmpty())
        read.error = notAnIcon(read.path, reader.errorString());
    return read;
}

WindowIconResult windowIconFromImages(const WindowIconImages &read)
{
    QIcon icon;
    for (const QImage &image : read.images)
        icon.addPixmap(QPixmap::fromImage(image));
    // Images that make no pixmap leave the icon null, which must not pass as read.
    if (icon.isNull() && read.error.isEmpty())
        return { icon,
                 notAnIcon(
                     read.path,
                     QCoreApplication::translate("WindowIcon", "Its images cannot be shown.")) };
    // An error from the reading step passes through unchanged, together with a null icon.
    return { icon, read.error };
}

WindowIconResult readWindowIcon(const QString &path)
{
    return windowIconFromImages(readWindowIconImages(path));
}
