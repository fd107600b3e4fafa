// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmllessonscan.h"

#include "dictionary/formats/kvtmlxml.h"

#include <QXmlStreamReader>

namespace {

// Nesting beyond this is read as one level, so that a hostile file cannot exhaust the stack.
constexpr int deepestLesson = 64;

} // namespace

KvtmlLessonScan::KvtmlLessonScan(QXmlStreamReader &xml)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"container")
            readContainer(xml, -1);
        else
            xml.skipCurrentElement();
    }
}

void KvtmlLessonScan::readContainer(QXmlStreamReader &xml, qint32 parent)
{
    // The name and <inpractice> come first in what KDE writes, but any order is read.
    const qint32 number = lessons.addLesson(QString(), parent, false);
    int depth = 0;
    for (qint32 up = parent; up >= 0; up = lessons.lesson(up).parent)
        ++depth;
    QString name;
    bool inPractice = false;
    while (xml.readNextStartElement()) {
        const QStringView element = xml.name();
        if (element == u"name") {
            name = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (element == u"inpractice") {
            inPractice = xml.readElementText(QXmlStreamReader::IncludeChildElements) == u"true";
        } else if (element == u"entry") {
            const std::optional<qint32> id = entryId(xml.attributes());
            if (id && !lessonOfEntry.contains(*id))
                lessonOfEntry.insert(*id, number);
            xml.skipCurrentElement();
        } else if (element == u"container" && depth < deepestLesson) {
            readContainer(xml, number);
        } else {
            xml.skipCurrentElement();
        }
    }
    lessons.setLesson(number, name, inPractice);
}
