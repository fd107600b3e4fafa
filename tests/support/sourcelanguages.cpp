// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcelanguages.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Takes the languages from the translation file names, sorted by name; without matching files the
// list is empty.
QStringList sourceLanguages()
{
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(GLOSSO_TRANSLATIONS_DIR))
                                  .entryList({ u"glosso_*.ts"_s }, QDir::Files, QDir::Name);
    // Cutting 7 characters in front and 3 behind turns "glosso_de.ts" into "de".
    for (const QString &file : files)
        languages.append(file.sliced(7).chopped(3));
    return languages;
}
