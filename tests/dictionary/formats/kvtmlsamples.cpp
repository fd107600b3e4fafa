// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvtmlsamples.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Gives the tests sample files as bytes and answers questions about where entries sit in a parsed
// tree. Variants are made in memory: only the part of the name before the first "#" is opened, and
// its ending picks the change. A file that does not open gives empty bytes, to which "#bom" still
// adds its three.
QByteArray fileBytes(const QString &name)
{
    QFile file(name.section(u'#', 0, 0));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (name.endsWith(u"#crlf"))
        bytes.replace("\n", "\r\n");
    else if (name.endsWith(u"#bom"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QStringList entryOrder(const XmlNode &root)
{
    QStringList ids;
    if (const XmlNode *section = root.child(u"entries"_s)) {
        for (const XmlNode &entry : section->children)
            ids.append(entry.attribute(u"id"_s));
    }
    return ids;
}

// The lesson that holds the entry directly, by name, or empty.
QString lessonOf(const XmlNode &node, const QString &id)
{
    for (const XmlNode &child : node.children) {
        if (child.name != u"container")
            continue;
        for (const XmlNode &entry : child.children) {
            if (entry.name == u"entry" && entry.attribute(u"id"_s) == id)
                return child.childText(u"name"_s);
        }
        // Nested containers are searched only after this one's own entries. An empty result counts
        // as not found, so the search goes on.
        if (const QString found = lessonOf(child, id); !found.isEmpty())
            return found;
    }
    return {};
}

QString firstLesson(const XmlNode &root)
{
    const XmlNode *lessons = root.child(u"lessons"_s);
    const XmlNode *first = lessons ? lessons->child(u"container"_s) : nullptr;
    return first ? first->childText(u"name"_s) : QString();
}
