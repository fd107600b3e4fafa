/*
 * Both ways of getting the bytes, a mapping of the file or a plain read, go through the same
 * decoding and splitting, so that a file gives the same lines and encoding either way.
 */
#include "dictionaryfile.h"

#include "readablefile.h"

#include <QFile>
#include <QFileInfo>

DictionaryList ParseDictionaryBytes(QByteArrayView bytes, QString *encoding)
{
    return DictionaryList::fromText(DecodeDictionaryBytes(bytes, encoding));
}

DictionaryReadResult ReadDictionaryFile(const QString &path)
{
    DictionaryReadResult result;
    QFile file(path);
    if (!OpenForReading(file, result.error))
        return result;
    // Mapping spares a copy of large files; an empty file cannot be mapped.
    const qint64 size = file.size();
    if (size > 0) {
        if (const uchar *mapped = file.map(0, size)) {
            result.list = ParseDictionaryBytes(
                QByteArrayView(reinterpret_cast<const char *>(mapped), size), &result.encoding);
            // The view of the bytes is valid only up to here, so decoding has to be finished
            // first.
            file.unmap(const_cast<uchar *>(mapped));
            result.ok = true;
            return result;
        }
    }
    // Reached by an empty file or a failed mapping; readAll reports no failure itself, hence the
    // check after it.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Cannot read file \"%1\". %2")
                           .arg(QFileInfo(path).absoluteFilePath(), file.errorString());
        return result;
    }
    result.list = ParseDictionaryBytes(bytes, &result.encoding);
    result.ok = true;
    return result;
}
