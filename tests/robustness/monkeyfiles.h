// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// A dictionary the monkey may start with or load, and how many rows it shows.
struct GoodFile
{
    QString name;
    QByteArray bytes;
    int rows = 0;
};

const QList<GoodFile> &goodFiles();

// Names Load must refuse with one box.
enum class BadFile { Missing, Folder, Fifo, DeviceLink, Vanishing };
const QList<std::pair<BadFile, QString>> &badFiles();
