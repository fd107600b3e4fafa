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
            // The player is loaded now, for a dictionary that has sounds, and only then.
            if (!m_sound.load()) {
                m_soundsNoted = true; // once a run; the speaker buttons go on speaking
                statusBar->showMessage(m_sound.problem());
            }
            return;
        }
    }
}

QString TForm1::soundOnDisplay(bool question) const
{
    const QWidget *page = pageTabs->currentWidget();
    std::optional<PairRiches> details;
    if (question && questionOnDisplay())
        details = m_quiz.state().currentSide().details(m_quiz.state().currentSidePair());
    else if (!question && page == writeTab)
        details = m_quiz.writePage().details;
    else if (!question && page == choiceTab)
        details = m_quiz.choicePage().details;
    if (!details)
        return {};
    const TranslationDetails &side = question ? details->question : details->answer;
    return EntryDetailsView::localFilePath(side.sound, details->folder);
}

bool TForm1::playSound(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (m_sound.play(path))
        return true;
    statusBar->showMessage(m_sound.problem().isEmpty()
                               ? tr("The sound %1 cannot be played.").arg(path)
                               : m_sound.problem());
    return false;
}
