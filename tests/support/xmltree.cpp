// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xmltree.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// The '=' belongs to the prefix so that asking for "id" doesn't find "idx=1". Only the first '='
// separates, so a value may contain more of them. A missing attribute and one with an empty value
// both come back empty.
QString XmlNode::attribute(const QString &attributeName) const
{
    const QString prefix = attributeName + u'=';
    for (const QString &pair : attributes) {
        if (pair.startsWith(prefix))
            return pair.mid(prefix.size());
    }
    return {};
}

// Looks at direct children only. The pointer leads into the children list, so adding or removing
// children can leave it dangling.
const XmlNode *XmlNode::child(const QString &childName) const
{
    for (const XmlNode &node : children) {
        if (node.name == childName)
            return &node;
    }
    return nullptr;
}

XmlNode *XmlNode::child(const QString &childName)
{
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<XmlNode *>(std::as_const(*this).child(childName));
}

// Reads just the first node inside the child: "<b>x<i/>y</b>" gives "x". A missing child, an empty
// one and one that starts with an element all give an empty string.
QString XmlNode::childText(const QString &childName) const
{
    const XmlNode *node = child(childName);
    return node && !node->children.isEmpty() ? node->children.first().text : QString();
}

// The node itself isn't tested. Children go first, so drop never sees what lies below a removed
// node; it is also called for text and comment nodes.
void XmlNode::removeIf(const std::function<bool(const XmlNode &)> &drop)
{
    children.removeIf(drop);
    for (XmlNode &node : children)
        node.removeIf(drop);
}

// No end tags are written; nesting shows only in the indent, two spaces a level.
QString XmlNode::dump(int depth) const
{
    const QString indent(2 * depth, u' ');
    if (name.isEmpty())
        return indent + u'"' + text + u"\"\n"_s;
    if (name == u"!--")
        return indent + u"<!--"_s + text + u"-->\n"_s;
    QString lines = indent + u'<' + name;
    for (const QString &pair : attributes)
        lines += u' ' + pair;
    lines += u">\n";
    for (const XmlNode &node : children)
        lines += node.dump(depth + 1);
    return lines;
}

XmlDocument parseXml(const QByteArray &bytes)
{
    XmlDocument document;
    QXmlStreamReader xml(bytes);
    // The elements begun but not yet ended, outermost first. Each joins its parent's children at
    // its end tag, when its own are complete.
    QList<XmlNode> open;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            document.doctype = xml.text().trimmed().toString();
            break;
        case QXmlStreamReader::StartElement: {
            XmlNode node;
            node.name = xml.qualifiedName().toString();
            // With the reader's default namespace processing, xmlns declarations aren't among
            // attributes(), so they leave no trace in the node.
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                node.attributes.append(attribute.qualifiedName().toString() + u'='
                                       + attribute.value().toString());
            open.append(node);
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlNode node = open.takeLast();
            if (open.isEmpty())
                document.root = node;
            else
                open.last().children.append(node);
            break;
        }
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace() && !open.isEmpty()) {
                // A text split by a comment or CDATA reads as one.
                QList<XmlNode> &siblings = open.last().children;
                // Only text directly after text is joined: "a<i/>b" stays two text nodes around
                // the element.
                if (!siblings.isEmpty() && siblings.last().name.isEmpty())
                    siblings.last().text += xml.text();
                else
                    siblings.append({ {}, {}, xml.text().toString(), {} });
            }
            break;
        case QXmlStreamReader::Comment:
            // Comments before or after the root element have no parent and are left out.
            if (!open.isEmpty())
                open.last().children.append({ u"!--"_s, {}, xml.text().toString(), {} });
            break;
        default:
            break;
        }
    }
    // An error also ends the loop. For "<a><b></a>" both elements are still open then, so root
    // stays empty; look at error before root.
    if (xml.hasError())
        document.error = xml.errorString();
    return document;
}
