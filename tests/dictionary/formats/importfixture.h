// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/sourceformat.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(DictionaryKind)

// Another program's files, written to a folder of the test's own and read as Load reads them.
class ImportFixture
{
public:
    // Writes the bytes to the file of that name in the folder and returns its path; a test
    // that cannot write its own input cannot go on.
    QString write(const QString &name, const QByteArray &bytes) const;

    // The columns of a table of files that read: name, bytes, lines, kind, leftOut, holdsMore.
    static void addColumns();
    // Reads the current row's file and compares what it gives, inverted too, with the row.
    void checkRead() const;

private:
    QTemporaryDir m_dir;
};

// The text in UTF-16 LE, with its byte order mark.
QByteArray utf16(const QString &text);

// A KVTML 2.0 document of these identifiers and entries, the rest after the entries.
QByteArray kvtml2(const QByteArray &identifiers, const QByteArray &entries,
                  const QByteArray &rest = {});
QByteArray identifier(int id, const QByteArray &name, const QByteArray &locale);
// An entry of two translations, identifiers 0 and 1.
QByteArray entry(int id, const QByteArray &question, const QByteArray &answer);

// English (en) as identifier 0, German (de) as 1.
extern const QByteArray twoLanguages;
extern const QStringList dogCat;
