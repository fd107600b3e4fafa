#include "startupfiles.h"

StartupFiles ReadStartupFiles(const QString &dictionaryPath, const QString &iconPath)
{
    return { ReadDictionaryFile(dictionaryPath), ReadWindowIconImages(iconPath) };
}

std::future<StartupFiles> ReadStartupFilesInBackground(const QString &dictionaryPath,
                                                       const QString &iconPath)
{
    // With both policies the library may run it deferred instead, as when no thread can start.
    return std::async(std::launch::async | std::launch::deferred, ReadStartupFiles, dictionaryPath,
                      iconPath);
}
