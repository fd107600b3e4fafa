// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workingdirectory.h"

#include <QDir>

// Switches the whole process to the path, or ends the run, and the destructor returns to the
// directory remembered first.
WorkingDirectory::WorkingDirectory(const QString &path)
    : m_previous(QDir::currentPath())
{
    if (!QDir::setCurrent(path))
        qFatal("cannot enter %s", qPrintable(path));
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(m_previous);
}
