// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/lessons.h"

#include <QHash>

class QXmlStreamReader;

// The lessons of a KVTML 2 document: containers within containers, each with its name, whether
// it is in practice and the entries it holds directly.
class KvtmlLessonScan
{
public:
    // Reads the lessons section whose start tag xml is at, to its end tag.
    explicit KvtmlLessonScan(QXmlStreamReader &xml);

    Lessons lessons;
    QHash<qint32, qint32> lessonOfEntry; // the first lesson to name each entry

private:
    void readContainer(QXmlStreamReader &xml, qint32 parent);
};
