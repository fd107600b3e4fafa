#include "startupfiles.h"

StartupFiles ReadStartupFiles(const QString &dictionaryPath, const QString &iconPath)
{
    return { ReadDictionaryFile(dictionaryPath), ReadWindowIconImages(iconPath) };
}

std::future<StartupFiles> ReadStartupFilesInBackground(const QString &dictionaryPath,
                                                       const QString &iconPath)
{
    // With both policies, a thread that cannot be started falls back to a deferred call.
    return std::async(std::launch::async | std::launch::deferred, ReadStartupFiles, dictionaryPath,
                      iconPath);
}
