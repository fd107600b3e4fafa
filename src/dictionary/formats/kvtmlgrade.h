// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QXmlStreamWriter>
#include <utility>

// A translation's <grade> element of KVTML 2, as Parley reads and writes it.
namespace KvtmlGrade {

// The texts of the element's children, empty where one is missing.
struct Fields
{
    QString preGrade;
    QString currentGrade;
    QString count;
    QString errorCount;
    QString date;
    QString interval;
};

// Whatever the texts hold, a grade comes out: a grade that is missing or not a number reads
// as 0 and one above 7 as 7, and without a date that can be read the word reads as never
// practised (its counts kept).
Grade read(const Fields &fields);

// Writes the element, its children in Parley's order; indent, when not empty, stands before
// each child, two spaces deeper, and before the end tag.
void write(QXmlStreamWriter &out, const Grade &grade, const QString &indent);

// Appends the element as write() writes it, as UTF-8.
void appendXml(QByteArray &out, const Grade &grade, QByteArrayView indent);

// Local time as ISO 8601 without an offset, as Parley writes it: 2010-04-10T18:41:08.
QString dateText(qint64 secondsSinceEpoch);
// The same text as Latin-1 bytes, without a QDateTime for the years 0 to 9999.
QByteArray dateBytes(qint64 secondsSinceEpoch);

} // namespace KvtmlGrade
