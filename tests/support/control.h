// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QWidget>

// Ends the run naming the control and the test, since no check can go on without it.
[[noreturn]] void missingControl(const QObject &parent, const char *typeName, QAnyStringView name);

// The parent's child of the type and objectName, at any depth; never null.
template<typename T = QWidget> T *control(const QObject &parent, QAnyStringView name)
{
    T *found = parent.findChild<T *>(name.toString());
    if (!found)
        missingControl(parent, T::staticMetaObject.className(), name);
    return found;
}
