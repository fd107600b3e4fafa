/*
 * Turns an icon file into a QIcon in two steps: the file is decoded into QImages, then these
 * become pixmaps. The first step makes no QPixmap, so it does not need the GUI thread; the second
 * does. A reading error travels with the images into the result.
 */
#include "windowicon.h"

#include "readablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QString NotAnIcon(const QString &absolutePath, const QString &reason)
{
    return QStringLiteral("File \"%1\" is not a valid icon. %2").arg(absolutePath, reason);
}

} // namespace

WindowIconImages ReadWindowIconImages(const QString &path)
{
    WindowIconImages read;
    read.path = QFileInfo(path).absoluteFilePath();
    QFile file(path);
    if (!OpenForReading(file, read.error))
        return read;

    QImageReader reader(&file, "ico");
    // With detection off, a PNG renamed to .ico is refused.
    reader.setAutoDetectImageFormat(false);
    do {
        const QImage image = reader.read();
        // An unreadable image ends the loop, but those read before it are kept and no error is
        // set.
        if (image.isNull())
            break;
        read.images.append(image);
    } while (reader.jumpToNextImage());
    if (read.images.isEmpty())
        read.error = NotAnIcon(read.path, reader.errorString());
    return read;
}

WindowIconResult WindowIconFromImages(const WindowIconImages &read)
{
    QIcon icon;
    for (const QImage &image : read.images)
        icon.addPixmap(QPixmap::fromImage(image));
    // Images that make no pixmap leave the icon null, which must not pass as read.
    if (icon.isNull() && read.error.isEmpty())
        return { icon, NotAnIcon(read.path, QStringLiteral("Its images cannot be shown.")) };
    return { icon, read.error };
}

WindowIconResult ReadWindowIcon(const QString &path)
{
    return WindowIconFromImages(ReadWindowIconImages(path));
}
