// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a KVTML file back into itself, as Save does: the file read as Load reads it, a text
// edited, a pair added, one deleted and one moved, then the document written and the file
// replaced. Prints the time of the save, the memory the opened dictionary took and the peak
// memory the save took beside it.
//
//   glosso_kvtmlsavebench --load FILE.kvtml
#include "dictionary/dictionary.h"
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "files/safesave.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString source = LoadPathArgument();
    if (source.isEmpty()) {
        std::fprintf(stderr, "usage: glosso_kvtmlsavebench --load FILE.kvtml\n");
        return 2;
    }
    // Save writes over a copy.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entries.kvtml"));
    if (!QFile::copy(source, path))
        qFatal("cannot copy %s", qPrintable(source));

    const long long before = ProcessStatusKilobytes("VmRSS");
    Dictionary dictionary;
    const DictionaryUpdate loaded = dictionary.loadDictionary(path);
    if (!loaded.error.isEmpty() || dictionary.format().kvtml.isNull())
        qFatal("cannot read %s: %s", qPrintable(path), qPrintable(loaded.error));
    const long long opened = ProcessStatusKilobytes("VmRSS");
    PrintFigure("pairs", double(dictionary.list().count() / 2));
    PrintFigure("dictionary_kb", double(opened - before));

    PairModel model;
    model.open(dictionary.list(), dictionary.pairEntries());
    model.setText(10, 0, QStringLiteral("edited"));
    model.insertPairAbove(20);
    model.setText(20, 0, QStringLiteral("added"));
    model.setText(20, 1, QStringLiteral("hinzugefügt"));
    model.deletePairs({ 30 });
    model.movePairs(40, 1, 1);

    const long long edited = ProcessStatusKilobytes("VmRSS");
    if (!ResetPeakMemory())
        qFatal("cannot reset the peak memory");
    const ProbeClock::time_point start = ProbeClock::now();
    const KvtmlSaved saved = KvtmlWriter::write(dictionary.format().kvtml, model.rows());
    if (!saved.error.isEmpty())
        qFatal("cannot write: %s", qPrintable(saved.error));
    if (const QString error = saveFileSafely(path, saved.document.bytes); !error.isEmpty())
        qFatal("cannot save: %s", qPrintable(error));
    PrintFigure("save_ms", MillisecondsSince(start));
    PrintFigure("save_growth_kb", double(ProcessStatusKilobytes("VmHWM") - edited));
    return 0;
}
