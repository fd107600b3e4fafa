// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xmltree.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the sample KVTML files and finding their entries, shared by the writer's tests.

// A file's bytes; "#crlf" after the name turns its line ends into CR LF, "#bom" puts a byte-order
// mark before it.
QByteArray fileBytes(const QString &name);

// The ids of the entries in the order the file holds them.
QStringList entryOrder(const XmlNode &root);

// The lesson that holds the entry directly, by name, or empty.
QString lessonOf(const XmlNode &node, const QString &id);

QString firstLesson(const XmlNode &root);
