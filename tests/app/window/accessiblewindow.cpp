// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblewindow.h"

#include <QAccessible>
#include <QWidget>

using namespace Qt::StringLiterals;

// The dictionary's lines alternate between question and answer. The hash repeats the same four
// pairs, so a change to one has to be made in the other too.
AccessibleWindow::AccessibleWindow()
    : ActiveWindow("cat\nKat\ncow\nKuh\nwho\nKto\nand\nK&K\n"_ba, 11)
    , m_answers { { u"cat"_s, u"Kat"_s },
                  { u"cow"_s, u"Kuh"_s },
                  { u"who"_s, u"Kto"_s },
                  { u"and"_s, u"K&K"_s } }
{ }

namespace {

// The function returns a value, so the test macros, which return nothing, cannot be used in it. A
// missing interface ends the program instead.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face->text(text);
}

} // namespace

QString nameOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Name);
}

QString descriptionOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Description);
}
