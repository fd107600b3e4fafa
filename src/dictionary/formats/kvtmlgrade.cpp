// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlgrade.h"

#include <QDateTime>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

int number(const QString &text, int atMost = std::numeric_limits<int>::max())
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? qBound(0, value, atMost) : 0;
}

std::optional<qint64> date(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    // KVTML 1 and early KVTML 2 files give seconds since 1970.
    const qint64 seconds = trimmed.toLongLong(&isNumber);
    if (isNumber)
        return seconds > 0 ? std::optional<qint64>(seconds) : std::nullopt;
    const QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toSecsSinceEpoch();
}

} // namespace

Grade KvtmlGrade::read(const Fields &fields)
{
    Grade grade;
    grade.count = number(fields.count);
    grade.errorCount = number(fields.errorCount);
    grade.interval = fields.interval.trimmed().toInt();
    grade.date = date(fields.date);
    if (grade.date) {
        grade.preGrade = number(fields.preGrade, Grade::maxGrade);
        grade.grade = number(fields.currentGrade, Grade::maxGrade);
    }
    return grade;
}

QList<std::pair<QString, QString>> KvtmlGrade::elements(const Grade &grade)
{
    return {
        { u"pregrade"_s, QString::number(grade.preGrade) },
        { u"currentgrade"_s, QString::number(grade.grade) },
        { u"count"_s, QString::number(grade.count) },
        { u"errorcount"_s, QString::number(grade.errorCount) },
        { u"date"_s, grade.date ? dateText(*grade.date) : QString() },
        { u"interval"_s, QString::number(grade.interval) },
    };
}

void KvtmlGrade::write(QXmlStreamWriter &out, const Grade &grade, const QString &indent)
{
    out.writeStartElement(u"grade"_s);
    for (const auto &[name, text] : elements(grade)) {
        if (!indent.isEmpty())
            out.writeCharacters(indent + u"  "_s);
        out.writeTextElement(name, text);
    }
    if (!indent.isEmpty())
        out.writeCharacters(indent);
    out.writeEndElement();
}

QString KvtmlGrade::dateText(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(Qt::ISODate);
}
