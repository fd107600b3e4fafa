#include "windowicon.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

WindowIconResult failure(const QString &format, const QString &path, const QString &reason)
{
    return { QIcon(), format.arg(QFileInfo(path).absoluteFilePath(), reason) };
}

} // namespace

WindowIconResult ReadWindowIcon(const QString &path)
{
    const QString cannotOpen = QStringLiteral("Cannot open file \"%1\". %2");
    const QFileInfo info(path);
    // Opening a FIFO would block until someone writes to it.
    if (info.exists() && !info.isFile())
        return failure(cannotOpen, path, QStringLiteral("It is not a regular file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(cannotOpen, path, file.errorString());

    QImageReader reader(&file, "ico");
    reader.setAutoDetectImageFormat(false);
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    if (icon.isNull())
        return failure(QStringLiteral("File \"%1\" is not a valid icon. %2"), path,
                       reader.errorString());
    return { icon, QString() };
}
