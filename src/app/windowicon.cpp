#include "windowicon.h"

#include "readablefile.h"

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
    QFile file(path);
    QString error;
    if (!OpenForReading(file, error))
        return { QIcon(), error };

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
