// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activewindow.h"

#include <QHash>
#include <QString>

class QWidget;

// The active window on a dictionary of four pairs whose answers are distinct, of one length and
// first letter, so that the hints read the same for every question; one holds an ampersand.
// Where the tests of screen readers and of the keyboard start.
class AccessibleWindow : public ActiveWindow
{
public:
    AccessibleWindow();

    // Question to answer.
    const QHash<QString, QString> &answers() const { return m_answers; }

private:
    QHash<QString, QString> m_answers;
};

// What a screen reader reads for the widget.
QString nameOf(QWidget *widget);
QString descriptionOf(QWidget *widget);
