// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the pairs: the preview, its choice of layout, and a progress for large dictionaries.
#include "app/print/pairprinter.h"
#include "app/widgets/dictionarylistview.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"

#include <QAction>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QToolBar>

namespace {

// From this many pairs on, painting the pages takes long enough to show its progress.
constexpr qsizetype pairsShownInProgress = 2000;

QString sideHeading(const QString &language, const QString &side)
{
    return language.isEmpty() ? side : language;
}

} // namespace

void TForm1::connectPrinting()
{
    connect(m_listMenu->printAction(), &QAction::triggered, this, &TForm1::printDictionary);
}

// Gathers the texts, headings and fonts into one value, so that the preview can paint it
// repeatedly without reading the dictionary again.
PrintedPairs TForm1::printedPairs()
{
    PrintedPairs printed;
    printed.title = dictionaryName();
    const SourceFormat &format = m_dictionary.format();
    // The file names its translations; after Inverse the sides show them the other way round.
    QString question = format.questionLanguage;
    QString answer = format.answerLanguage;
    // Swapped before the fallbacks are chosen, so that those stay with their columns: an unnamed
    // question side and an answer side "English" give, once swapped, the headings "English" and
    // "Answer".
    if (format.kvtml.swapped)
        std::swap(question, answer);
    printed.questionHeading = sideHeading(question, tr("Question"));
    printed.answerHeading = sideHeading(answer, tr("Answer"));
    printed.questionFont = listView->font();
    printed.answerFont = listView->font();
    const PairList &pairs = m_dictionary.pairs();
    const QBitArray asked = pairsInPractice();
    printed.pairs.reserve(pairs.size());
    for (qsizetype pair = 0; pair < pairs.size(); ++pair) {
        // An empty bit array means that every pair is printed, and testing it first keeps testBit
        // off an array without bits. With the bits 1, 0, 1 the pairs 0 and 2 are printed.
        if (asked.isEmpty() || asked.testBit(pair))
            printed.pairs.append(
                { pairs.question(pair).toString(), pairs.answer(pair).toString() });
    }
    return printed;
}

void TForm1::printDictionary()
{
    const PrintedPairs printed = printedPairs();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printed.title);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreviewDialog"));
    auto *layoutBox = new QComboBox(&preview);
    layoutBox->setObjectName(QStringLiteral("printLayoutBox"));
    // The index in this box is cast to PairPrinter::Layout when painting, so the order here must
    // match that enumeration.
    layoutBox->addItems({ tr("Word list"), tr("Exam"), tr("Flashcards") });
    layoutBox->setAccessibleName(tr("Layout"));
    layoutBox->setToolTip(tr("The word list, an exam with the answers left blank, or flashcards "
                             "to cut out (print on both sides)"));
    if (auto *toolBar = preview.findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addWidget(layoutBox);
    }
    // Updating the preview makes it ask for painting again, and the slot below then reads the new
    // index.
    connect(layoutBox, &QComboBox::currentIndexChanged, &preview, [&preview] {
        if (auto *pages = preview.findChild<QPrintPreviewWidget *>())
            pages->updatePreview();
    });
    // The slot holds references to this function's locals, so it may run only while they live; the
    // preview that emits the signal is one of them.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *target) {
        const PairPrinter pages(printed, PairPrinter::Layout(layoutBox->currentIndex()));
        // 1999 pairs are painted without a progress dialog, 2000 with one.
        if (printed.pairs.size() < pairsShownInProgress) {
            pages.print(*target);
            return;
        }
        QProgressDialog progress(tr("Laying out the pages…"), tr("Cancel"), 0,
                                 int(printed.pairs.size()), &preview);
        progress.setObjectName(QStringLiteral("printProgress"));
        // For a modal progress dialog setValue also processes events, which lets a click on Cancel
        // be seen by the wasCanceled call after it.
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        pages.print(*target, [&progress](qsizetype done, qsizetype) {
            progress.setValue(int(done));
            return !progress.wasCanceled();
        });
    });
    m_ui.runDialog(&preview);
}
