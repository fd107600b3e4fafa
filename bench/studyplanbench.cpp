// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study plan at a million pairs in a thousand lessons, a third of them graded: opening the
// dialog until it is painted, a Begin with half the lessons in practice, both ways mixed and a
// session of 20 words of which 5 new, and the bytes a pair the plan keeps beside the
// dictionary. Prints studyplan_dialog_ms, studyplan_begin_ms (medians) and
// studyplan_bytes_per_pair.
#include "app/widgets/studyplandialog.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/pairs.h"
#include "quiz/quiz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int pairCount = 1'000'000;
constexpr int lessonCount = 1'000;

QByteArray millionInLessons()
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                       "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers>"
                       "<entries>\n";
    bytes.reserve(160 * pairCount);
    for (int id = 0; id < pairCount; ++id) {
        const QByteArray number = QByteArray::number(id);
        // A third practised long ago, so that some are due and most overdue first matters.
        const QByteArray grade = id % 3 ? QByteArray()
                                        : "<grade><currentgrade>" + QByteArray::number(1 + id % 7)
                + "</currentgrade><count>1</count><date>20" + QByteArray::number(10 + id % 10)
                + "-01-01T00:00:00</date></grade>";
        bytes += "<entry id=\"" + number + "\"><translation id=\"0\"><text>word" + number
            + "</text></translation><translation id=\"1\"><text>Wort" + number + "</text>" + grade
            + "</translation></entry>\n";
    }
    bytes += "</entries><lessons>\n";
    for (int lesson = 0; lesson < lessonCount; ++lesson) {
        bytes += "<container><name>Unit " + QByteArray::number(lesson) + "</name><inpractice>"
            + (lesson % 2 ? "false" : "true") + "</inpractice>";
        for (int id = lesson; id < pairCount; id += lessonCount)
            bytes += "<entry id=\"" + QByteArray::number(id) + "\"/>";
        bytes += "</container>\n";
    }
    return bytes + "</lessons></kvtml>\n";
}

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const DictionaryReadResult read = KvtmlReader::read(millionInLessons());
    if (!read.error.isEmpty() || read.lessons.count() != lessonCount) {
        std::fprintf(stderr, "cannot read the generated file: %s\n", qPrintable(read.error));
        return 1;
    }
    const PairList pairs = buildPairs(read.list);

    QList<qint64> dialog;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        StudyPlanDialog view(read.lessons, read.lessons.figures(read.progress), StudyPlan());
        view.show();
        view.repaint();
        dialog.append(timer.nsecsElapsed());
    }

    Quiz quiz { QRandomGenerator(1234) };
    QList<qint64> begin;
    qsizetype bitBytes = 0;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        Selection selection;
        selection.inPractice = read.lessons.pairsInPractice();
        selection.plan.direction = StudyPlan::Direction::Mixed;
        selection.plan.sessionSize = 20;
        selection.plan.newWords = 5;
        if (!quiz.begin(Quiz::Test::Write, selection, pairs, read.progress)) {
            std::fprintf(stderr, "the Begin asked nothing\n");
            return 1;
        }
        begin.append(timer.nsecsElapsed());
        bitBytes = selection.inPractice.size() / 8;
    }
    // The lesson of each pair, and the pairs in practice while a Begin chooses.
    const double bytesPerPair
        = double(read.lessons.pairCount() * qsizetype(sizeof(qint32)) + bitBytes) / pairCount;
    std::printf("studyplan_dialog_ms=%.1f studyplan_begin_ms=%.1f studyplan_bytes_per_pair=%.2f "
                "studyplan_questions=%lld\n",
                medianMs(dialog), medianMs(begin), bytesPerPair,
                static_cast<long long>(quiz.state().unanswered().count()));
    return 0;
}
