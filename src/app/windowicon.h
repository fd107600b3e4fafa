#pragma once

#include <QIcon>
#include <QString>

struct WindowIconResult
{
    QIcon icon; // every image of the file; null when not read
    QString error; // names the full path and the reason when not read
};

// Reads an icon file (all its sizes). A missing file, anything but a regular file and a file
// that is not a valid icon are reported, never guessed around.
WindowIconResult ReadWindowIcon(const QString &path);
