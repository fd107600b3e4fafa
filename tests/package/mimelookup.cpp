// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what QMimeDatabase makes of each file name given, one tab-separated line each: the
// name, its type and the type's comment. Only the name is matched, so no file need exist.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    QTextStream out(stdout);
    const QStringList names = QCoreApplication::arguments().mid(1);
    for (const QString &name : names) {
        const QMimeType type = database.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        out << name << '\t' << type.name() << '\t' << type.comment() << '\n';
    }
    return 0;
}
