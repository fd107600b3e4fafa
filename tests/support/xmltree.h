// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// An XML element as a tree, for comparing two documents as XML: names, attributes in their order,
// texts and comments; the whitespace between elements is no part of it.
struct XmlNode
{
    QString name; // empty for text; "!--" for a comment
    QStringList attributes; // name=value, in document order
    QString text; // of text and comments
    QList<XmlNode> children;

    QString attribute(const QString &attributeName) const;
    // The first child element of that name, or null.
    const XmlNode *child(const QString &childName) const;
    XmlNode *child(const QString &childName);
    // The text of the first child element of that name.
    QString childText(const QString &childName) const;
    // Removes, at any depth, the elements for which drop is true.
    void removeIf(const std::function<bool(const XmlNode &)> &drop);
    // Indented lines, for a failure message.
    QString dump(int depth = 0) const;

    friend bool operator==(const XmlNode &, const XmlNode &) = default;
};

struct XmlDocument
{
    QString doctype; // the DTD as written
    XmlNode root;
    QString error; // why it is no well-formed XML, or empty
};

XmlDocument parseXml(const QByteArray &bytes);
