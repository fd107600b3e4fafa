// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a KVTML file back as Save does, for check-kde-reader: unchanged, or with --edit the
// first question edited, a pair added above the third, the fourth deleted and the first moved
// down one; or with --answer the first five pairs answered, and the first question of the second
// answered after Inverse, their grades printed as check-kde-reader expects KDE's reader to see
// them, one translation a line; --unpaired, with --answer, then adds a last row without an
// answer, as the editor does, and saves as the window does. --edit prints the question the
// moved pair follows then and the answer of the pair deleted; --merge-onto THEIRS, with --edit,
// merges the edits onto THEIRS, the file as another program saved it meanwhile. --lessons puts
// every lesson in practice or out of it, the other way from the file.
//
//   kvtmlresave [--edit | --answer [--unpaired] | --lessons] IN.kvtml OUT.kvtml
#include "dictionary/dictionary.h"
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlinpractice.h"
#include "dictionary/formats/kvtmlmerge.h"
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
    const bool answer = arguments.removeAll(QStringLiteral("--answer")) > 0;
    const bool unpaired = arguments.removeAll(QStringLiteral("--unpaired")) > 0;
    const bool lessons = arguments.removeAll(QStringLiteral("--lessons")) > 0;
    // The file another program saved meanwhile, which the rows are merged onto.
    QString theirs;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--merge-onto"));
        at >= 0 && at + 1 < arguments.size()) {
        theirs = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr,
                     "usage: kvtmlresave [--edit | --answer [--unpaired] | --lessons] IN.kvtml "
                     "OUT.kvtml\n");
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
        // The question the moved pair now follows, which a lesson holding both lists first,
        // and the answer of the pair deleted.
        std::printf("%s\n%s\n", qPrintable(model.rows().text(0, 0).toString()),
                    qPrintable(read.list.lineText(7)));
    }
    // The dictionary as the window holds it, whose grades the answers set.
    Dictionary dictionary;
    dictionary.loadDictionary(arguments.at(0), read);
    Progress progress;
    if (answer) {
        progress = dictionary.progress();
        const auto grade = [](Progress side, qsizetype pair, int k, QStringView text) {
            Grade answered;
            answered.preGrade = k % 2 ? 0 : k + 1;
            answered.grade = k % 2 ? k + 1 : 0;
            answered.count = 10 + k;
            answered.errorCount = k;
            answered.date = 1270917668 + k * 3601;
            side.setAnswerGrade(pair, answered);
            std::printf(" text=%s pregrade=%d grade=%d count=%d errors=%d date=%s \n",
                        qPrintable(text.toString()), answered.preGrade, answered.grade,
                        answered.count, answered.errorCount,
                        qPrintable(KvtmlGrade::dateText(*answered.date)));
        };
        for (int k = 0; k < 5; ++k)
            grade(progress, k, k, read.list.line(2 * k + 1));
        grade(progress.inverted(), 1, 5, read.list.line(2));
    }
    KvtmlSaved saved;
    if (!theirs.isEmpty()) {
        QFile other(theirs);
        if (!other.open(QIODevice::ReadOnly))
            return 1;
        const KvtmlMerge merged = KvtmlMerge::merge(read.format.kvtml, model.rows(), {},
                                                    KvtmlReader::read(other.readAll()));
        saved = KvtmlWriter::write(merged.document, PairRows(merged.lines, merged.entries),
                                   merged.progress);
    } else if (unpaired) {
        model.setText(model.pairCount(), 0, QStringLiteral("unpaired"));
        dictionary.adoptEdited(pairLines(model.rows()), false, model.rows().entries());
        saved = KvtmlWriter::write(dictionary.format().kvtml,
                                   PairRows(dictionary.list(), dictionary.pairEntries()),
                                   dictionary.progress());
    } else {
        saved = KvtmlWriter::write(read.format.kvtml, model.rows(), progress);
    }
    if (lessons && saved.error.isEmpty()) {
        QList<bool> flipped = read.lessons.inPractice();
        for (bool &inPractice : flipped)
            inPractice = !inPractice;
        saved.error = KvtmlInPractice::write(saved.document, flipped, read.lessons.inPractice());
    }
    QFile out(arguments.at(1));
    if (!saved.error.isEmpty() || !out.open(QIODevice::WriteOnly)
        || out.write(saved.document.bytes) != saved.document.bytes.size())
        return 1;
    return 0;
}
