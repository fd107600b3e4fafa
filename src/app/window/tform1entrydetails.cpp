// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the dictionary knows about the word checked last, beside each test's statistics.
#include "app/widgets/entrydetailsview.h"
#include "app/window/tform1.h"

#include <QPlainTextEdit>
#include <QStatusBar>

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

void TForm1::noteUnplayedSounds()
{
    if (m_soundsNoted)
        return;
    const std::shared_ptr<const PairDetails> &details = m_dictionary.pairs().allDetails();
    if (!details)
        return;
    for (const EntryDetails &entry : details->byPair) {
        if (!entry[0].sound.isEmpty() || !entry[1].sound.isEmpty()) {
            // Once a run: the speaker buttons go on speaking the words.
            m_soundsNoted = true;
            statusBar->showMessage(tr("This dictionary's sounds are not played: this build of "
                                      "Glosso has no sound player (Qt Multimedia)."));
            return;
        }
    }
}
