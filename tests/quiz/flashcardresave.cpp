// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the flashcard test on a KVTML file to its end and writes the file back as Save does,
// for check-kde-reader: every other card is first not known, then known. Prints the grades of the
// cards answered as KDE's reader should see them, one translation a line.
//
//   flashcardresave IN.kvtml OUT.kvtml
#include "dictionary/dictionary.h"
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "quiz/flashcards.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: flashcardresave IN.kvtml OUT.kvtml\n");
        return 2;
    }
    QFile in(arguments.at(0));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const DictionaryReadResult read = KvtmlReader::read(in.readAll());
    if (!read.error.isEmpty() || read.format.kvtml.isNull()) {
        std::fprintf(stderr, "cannot use it: %s\n", qPrintable(read.error));
        return 1;
    }
    Dictionary dictionary;
    dictionary.loadDictionary(arguments.at(0), read);
    const Progress progress = dictionary.progress();

    qint64 now = 1270917668;
    Flashcards cards(QRandomGenerator(7), [&now] { return now; });
    if (!cards.begin(Selection::All, dictionary.pairs(), progress))
        return 1;
    QSet<qsizetype> answered;
    for (int shown = 0; cards.question(); ++shown) {
        const qsizetype pair = cards.state().currentIndex();
        cards.turn();
        if (shown % 2 == 1 && !answered.contains(pair))
            cards.dontKnow();
        else
            cards.know();
        answered.insert(pair);
        now += 3601;
    }
    for (qsizetype pair = 0; pair < dictionary.pairs().size(); ++pair) {
        if (!answered.contains(pair))
            continue;
        const Grade grade = progress.answerGrade(pair);
        std::printf(" text=%s pregrade=%d grade=%d count=%d errors=%d date=%s \n",
                    qPrintable(read.list.line(2 * pair + 1).toString()), grade.preGrade,
                    grade.grade, grade.count, grade.errorCount,
                    qPrintable(KvtmlGrade::dateText(grade.date.value_or(0))));
    }

    PairModel model;
    model.open(read.list, read.format.kvtml.pairEntries);
    const KvtmlSaved saved = KvtmlWriter::write(read.format.kvtml, model.rows(), progress);
    QFile out(arguments.at(1));
    if (!saved.error.isEmpty() || !out.open(QIODevice::WriteOnly)
        || out.write(saved.document.bytes) != saved.document.bytes.size())
        return 1;
    return 0;
}
