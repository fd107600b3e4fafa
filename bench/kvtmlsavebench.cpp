// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a KVTML file back into itself, as Save does: the file read as Load reads it, a text
// edited, a pair added, one deleted and one moved, then the document written and the file
// replaced. Prints the time of the save, the memory the opened dictionary took and the peak
// memory the save took beside it. With --merge, another program has saved the file meanwhile
// (a text changed, an entry added, a thousand grades newer), and 2,000 answers were given: the
// save reads the file again and merges, as Save does then.
//
//   glosso_kvtmlsavebench [--merge] --load FILE.kvtml
#include "dictionary/dictionary.h"
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlmerge.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "files/safesave.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool merge = QCoreApplication::arguments().contains(QStringLiteral("--merge"));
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
    Progress progress
        = dictionary.progress().following(dictionary.pairs(), PairList(pairLines(model.rows())));
    if (merge) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (qsizetype pair = 0; pair < 2000; ++pair)
            progress.setAnswerGrade(pair * 7, Grade().answered(true, false, now - pair));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QByteArray theirs = file.readAll();
        theirs.replace("<text>word0000005</text>", "<text>changed</text>");
        theirs.replace("</entries>",
                       "<entry id=\"999999\"><translation id=\"0\"><text>new"
                       "</text></translation><translation id=\"1\"><text>neu"
                       "</text></translation></entry></entries>");
        const QByteArray grade = "<grade><currentgrade>3</currentgrade><count>4</count><date>"
            + KvtmlGrade::dateBytes(now + 60) + "</date></grade>";
        QByteArray graded;
        graded.reserve(theirs.size() + 1000 * grade.size());
        qsizetype from = 0;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray answer
                = "<text>Wort" + QByteArray::number(i * 7).rightJustified(7, '0') + "</text>";
            const qsizetype at = theirs.indexOf(answer, from);
            if (at < 0)
                break;
            graded.append(QByteArrayView(theirs).sliced(from, at + answer.size() - from));
            graded.append(grade);
            from = at + answer.size();
        }
        graded.append(QByteArrayView(theirs).sliced(from));
        theirs = graded;
        if (const QString error = saveFileSafely(path, theirs); !error.isEmpty())
            qFatal("cannot save as another program: %s", qPrintable(error));
    }

    const long long edited = ProcessStatusKilobytes("VmRSS");
    if (!ResetPeakMemory())
        qFatal("cannot reset the peak memory");
    const ProbeClock::time_point start = ProbeClock::now();
    KvtmlSaved saved;
    if (merge) {
        const std::optional<QByteArray> now = dictionary.format().file.changedBytes(path);
        if (!now)
            qFatal("the change on disk was not seen");
        const DictionaryReadResult disk = KvtmlReader::read(*now);
        const KvtmlMerge merged
            = KvtmlMerge::merge(dictionary.format().kvtml, model.rows(), progress, disk);
        if (merged.added != 1 || merged.textsTaken != 1 || merged.gradesKept == 0)
            qFatal("unexpected merge: %s", qPrintable(merged.summary()));
        saved = KvtmlWriter::write(merged.document, PairRows(merged.lines, merged.entries),
                                   merged.progress);
    } else {
        saved = KvtmlWriter::write(dictionary.format().kvtml, model.rows());
    }
    if (!saved.error.isEmpty())
        qFatal("cannot write: %s", qPrintable(saved.error));
    if (const QString error = saveFileSafely(path, saved.document.bytes); !error.isEmpty())
        qFatal("cannot save: %s", qPrintable(error));
    PrintFigure(merge ? "merge_save_ms" : "save_ms", MillisecondsSince(start));
    PrintFigure(merge ? "merge_save_growth_kb" : "save_growth_kb",
                double(ProcessStatusKilobytes("VmHWM") - edited));
    return 0;
}
