// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

struct WindowIconImages
{
    QString path; // the full path
    QList<QImage> images; // every image of the file; empty when not read
    QString error; // names the full path and the reason when not read
};

struct WindowIconResult
{
    QIcon icon; // every image of the file; null when not read
    QString error; // names the full path and the reason when not read
};

// Reads an icon file (all its sizes). A missing file, anything but a regular file and a file
// that is not a valid icon are reported, never guessed around. Safe on any thread.
WindowIconImages readWindowIconImages(const QString &path);

// The icon of images that were read; on the GUI thread only, as it makes pixmaps.
WindowIconResult windowIconFromImages(const WindowIconImages &read);

// Both steps at once.
WindowIconResult readWindowIcon(const QString &path);
