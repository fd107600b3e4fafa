// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include <cstdlib>

void missingControl(const QObject &parent, const char *typeName, QAnyStringView name)
{
    qFatal("no %s named \"%s\" in %s \"%s\"", typeName, qPrintable(name.toString()),
           parent.metaObject()->className(), qPrintable(parent.objectName()));
    std::abort(); // qFatal is not declared to end the run
}
