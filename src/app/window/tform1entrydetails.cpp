// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the dictionary knows about the word checked last, beside each test's statistics.
#include "app/widgets/entrydetailsview.h"
#include "app/window/tform1.h"

#include <QPlainTextEdit>

namespace {

// Made when a word first has details to show: a dictionary without any never gets one.
void renderDetails(EntryDetailsView *&view, QPlainTextEdit *statistics,
                   const std::optional<PairRiches> &details)
{
    if (!view && !details)
        return;
    if (!view)
        view = new EntryDetailsView(statistics);
    view->setDetails(details);
    // After the statistics' lines, whose room it takes.
    view->place();
}

} // namespace

void TForm1::renderEntryDetails()
{
    renderDetails(m_writeDetails, writeStatisticsText, m_quiz.writePage().details);
    renderDetails(m_choiceDetails, choiceStatisticsText, m_quiz.choicePage().details);
}
