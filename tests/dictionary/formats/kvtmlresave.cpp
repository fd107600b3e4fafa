// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a KVTML file back as Save does, for check-kde-reader: unchanged, or with --edit the
// first question edited, a pair added above the third, the fourth deleted and the first moved
// down one.
//
//   kvtmlresave [--edit] IN.kvtml OUT.kvtml
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool edit = arguments.removeAll(QStringLiteral("--edit")) > 0;
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: kvtmlresave [--edit] IN.kvtml OUT.kvtml\n");
        return 2;
    }
    QFile in(arguments.at(0));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const DictionaryReadResult read = KvtmlReader::read(in.readAll());
    if (!read.error.isEmpty() || read.format.kvtml.isNull() || read.list.count() < 10) {
        std::fprintf(stderr, "cannot use it: %s\n", qPrintable(read.error));
        return 1;
    }
    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    if (edit) {
        model.setText(0, 0, QStringLiteral("edited by Glosso"));
        model.deletePairs({ 3 });
        model.insertPairAbove(2);
        model.setText(2, 0, QStringLiteral("added question"));
        model.setText(2, 1, QStringLiteral("added answer"));
        model.movePairs(0, 1, 1);
    }
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows());
    QFile out(arguments.at(1));
    if (!saved.error.isEmpty() || !out.open(QIODevice::WriteOnly)
        || out.write(saved.document.bytes) != saved.document.bytes.size())
        return 1;
    return 0;
}
