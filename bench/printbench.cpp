// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing's two figures: the preview of 1,000 pairs from the request to its pages painted, and
// a PDF of 100,000 pairs, each layout, printed as key=value lines in milliseconds.
#include "app/print/pairprinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Needs a running QApplication, since both columns take its font.
PrintedPairs pairsOf(int count)
{
    PrintedPairs printed;
    printed.title = QStringLiteral("bench");
    printed.questionHeading = QStringLiteral("English");
    printed.answerHeading = QStringLiteral("Deutsch");
    printed.questionFont = QApplication::font();
    printed.answerFont = printed.questionFont;
    printed.pairs.reserve(count);
    for (int k = 0; k < count; ++k)
        printed.pairs.append({ QStringLiteral("word%1").arg(k), QStringLiteral("Wort%1").arg(k) });
    return printed;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Indexed by the same number that is cast to PairPrinter::Layout, so the order here must
    // follow that enum's values.
    const char *names[] = { "list", "exam", "cards" };

    const PrintedPairs small = pairsOf(1000);
    for (int layout = 0; layout < 3; ++layout) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget preview(&printer);
        // Connected before the preview is shown, so that no request goes unanswered. The captured
        // references stay valid because the preview dies at the end of each round, before layout
        // and small do.
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *target) {
            PairPrinter(small, PairPrinter::Layout(layout)).print(*target);
        });
        QElapsedTimer timer;
        timer.start();
        preview.show();
        preview.updatePreview();
        // Handles the pending paint events while the timer still runs, so the figure covers
        // drawing the pages as well as laying them out.
        QApplication::processEvents();
        std::printf("preview_%s_ms=%.3f\n", names[layout], timer.nsecsElapsed() / 1e6);
    }

    const PrintedPairs big = pairsOf(100'000);
    // Each layout writes to the same name in this folder, which is removed with its contents when
    // main returns.
    QTemporaryDir folder;
    for (int layout = 0; layout < 3; ++layout) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("big.pdf")));
        QElapsedTimer timer;
        timer.start();
        // A failed print ends the run with status 1 before a figure for that layout is printed.
        if (!PairPrinter(big, PairPrinter::Layout(layout)).print(printer))
            return 1;
        // Nanoseconds over 1e6 keep the fraction: 2,500,000 prints as 2.500.
        std::printf("pdf_%s_ms=%.3f\n", names[layout], timer.nsecsElapsed() / 1e6);
    }
    return 0;
}
