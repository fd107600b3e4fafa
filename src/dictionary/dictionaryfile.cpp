#include "dictionaryfile.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

QString openError(const QString &absolutePath, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(absolutePath, reason);
}

// Empty when opening the path may go ahead (a regular file, or nothing there: the open then
// gives the system's reason), else why it is refused.
QString refusalReason(const QString &path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), ec);
    switch (status.type()) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
        return {};
    case std::filesystem::file_type::directory:
        return QStringLiteral("It is a folder, not a file.");
    default:
        return QStringLiteral("It is not a regular file (a pipe, socket or device).");
    }
}

} // namespace

DictionaryList ParseDictionaryBytes(QByteArrayView bytes, QString *encoding)
{
    return DictionaryList::fromText(DecodeDictionaryBytes(bytes, encoding));
}

DictionaryReadResult ReadDictionaryFile(const QString &path)
{
    DictionaryReadResult result;
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (const QString reason = refusalReason(path); !reason.isEmpty()) {
        result.error = openError(absolutePath, reason);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = openError(absolutePath, file.errorString());
        return result;
    }
    if (file.isSequential()) {
        result.error = openError(absolutePath, QStringLiteral("It is not a regular file."));
        return result;
    }
    // Mapping spares a copy of large files; an empty file cannot be mapped.
    const qint64 size = file.size();
    if (size > 0) {
        if (const uchar *mapped = file.map(0, size)) {
            result.list = ParseDictionaryBytes(
                QByteArrayView(reinterpret_cast<const char *>(mapped), size), &result.encoding);
            file.unmap(const_cast<uchar *>(mapped));
            result.ok = true;
            return result;
        }
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = openError(absolutePath, file.errorString());
        return result;
    }
    result.list = ParseDictionaryBytes(bytes, &result.encoding);
    result.ok = true;
    return result;
}
