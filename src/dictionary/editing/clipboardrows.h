// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Spreadsheet rows on the clipboard: cells split by tabs, one row a line.
QList<QStringList> parsePastedRows(QStringView text);
QString copiedRowsText(const QList<QStringList> &rows);
