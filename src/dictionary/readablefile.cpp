#include "readablefile.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

QString openError(const QFile &file, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2")
        .arg(QFileInfo(file.fileName()).absoluteFilePath(), reason);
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

bool OpenForReading(QFile &file, QString &error)
{
    if (const QString reason = refusalReason(file.fileName()); !reason.isEmpty()) {
        error = openError(file, reason);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = openError(file, file.errorString());
        return false;
    }
    // The name may have been swapped for something else since it was looked at.
    if (file.isSequential()) {
        file.close();
        error = openError(file, QStringLiteral("It is not a regular file."));
        return false;
    }
    return true;
}
