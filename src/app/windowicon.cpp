#include "windowicon.h"

#include "readablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

WindowIconImages ReadWindowIconImages(const QString &path)
{
    WindowIconImages read;
    QFile file(path);
    if (!OpenForReading(file, read.error))
        return read;

    QImageReader reader(&file, "ico");
    reader.setAutoDetectImageFormat(false);
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        read.images.append(image);
    } while (reader.jumpToNextImage());
    if (read.images.isEmpty()) {
        read.error = QStringLiteral("File \"%1\" is not a valid icon. %2")
                         .arg(QFileInfo(path).absoluteFilePath(), reader.errorString());
    }
    return read;
}

WindowIconResult WindowIconFromImages(const WindowIconImages &read)
{
    QIcon icon;
    for (const QImage &image : read.images)
        icon.addPixmap(QPixmap::fromImage(image));
    return { icon, read.error };
}

WindowIconResult ReadWindowIcon(const QString &path)
{
    return WindowIconFromImages(ReadWindowIconImages(path));
}
