// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner knows: the buttons that ask the words due, the picture of the progress and
// the mark of grades not yet saved.
#include "app/widgets/languagebox.h"
#include "app/widgets/progressview.h"
#include "app/window/flashcardwindow.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

namespace {

const QKeySequence dueKey(Qt::CTRL | Qt::Key_D);

// The languages of the file's two translations, or what stands for them.
QString sideName(const QString &language, int translation)
{
    if (!language.isEmpty())
        return language;
    return translation == 0 ? TForm1::tr("First side") : TForm1::tr("Second side");
}

} // namespace

void TForm1::connectProgress()
{
    clickFromAnyPage(dueKey, dueWriteButton, dueChoiceButton);
    connect(dueWriteButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Write, Selection::Due); });
    connect(dueChoiceButton, &QToolButton::clicked, this,
            [this] { begin(Quiz::Test::Choice, Selection::Due); });
    // A child, so that it can be found; as a member it leaves its parent before the parent ends.
    m_dueCountTimer.setParent(this);
    m_dueCountTimer.setObjectName(QStringLiteral("dueCountTimer"));
    m_dueCountTimer.setSingleShot(true);
    m_dueCountTimer.setTimerType(Qt::PreciseTimer); // never early: the word is due by then
    connect(&m_dueCountTimer, &QTimer::timeout, this, [this] {
        // Counted afresh: the time passing is what changed.
        m_dictionary.progress().forgetDueCount();
        m_dueScheduledAt = ~quint64(0);
        renderProgress();
    });
    connect(m_listMenu->progressAction(), &QAction::triggered, this, &TForm1::showProgress);
}

void TForm1::renderProgress()
{
    const Progress &progress = m_dictionary.progress();
    // In the list's menu after the designed entry, only for a dictionary that keeps progress.
    m_listMenu->setProgressShown(progress.isKept());
    m_listMenu->setLessonsShown(!m_dictionary.lessons().isEmpty());
    // Through the dictionary's own status, which a verdict shown meanwhile gives way to.
    if (progress.changes() != m_gradesShown && m_dictionary.isUnsaved())
        renderDictionary(m_dictionary.progressChanged());
    // When every pair is due, Begin asks the same pairs. The count follows every answer at
    // once; the time passing is counted at the latest a minute on, by the timer, so that no
    // answer or hint waits for a count of the whole dictionary.
    const qint64 now = m_clock();
    const qsizetype due = progress.recentDueCount(now);
    scheduleDueCount(now);
    const qsizetype shownDue = due < m_dictionary.pairs().size() ? due : 0;
    renderDueButton(dueWriteButton, { repeatWriteButton }, shownDue);
    renderDueButton(dueChoiceButton, { repeatChoiceButton }, shownDue);
    if (m_flashcardWindow)
        m_flashcardWindow->renderDue(shownDue);
}

void TForm1::scheduleDueCount(qint64 now)
{
    const Progress &progress = m_dictionary.progress();
    if (!progress.isKept()) {
        m_dueCountTimer.stop();
        m_dueScheduledAt = ~quint64(0);
        return;
    }
    // Only a new grade or a new dictionary can bring the next moment nearer.
    if (m_dueCountTimer.isActive() && m_dueScheduledAt == progress.changes())
        return;
    m_dueScheduledAt = progress.changes();
    const std::optional<qint64> next = progress.nextDueAt(now);
    if (!next) {
        m_dueCountTimer.stop();
        return;
    }
    // A timer waits at most some 24 days; a word due later is counted then, the timer set again.
    constexpr qint64 longestWait = std::numeric_limits<int>::max() / 1000;
    m_dueCountTimer.start(std::chrono::seconds(std::min(*next - now, longestWait)));
}

void TForm1::renderDueButton(QToolButton *button, const QList<const QToolButton *> &before,
                             qsizetype due)
{
    button->setVisible(due > 0);
    if (due == 0)
        return;
    const int count = int(qMin<qsizetype>(due, std::numeric_limits<int>::max()));
    button->setText(tr("%n due", nullptr, count));
    button->setToolTip(tr("Words due: %n; ask them (%1)", nullptr, count)
                           .arg(dueKey.toString(QKeySequence::NativeText)));
    button->setAccessibleDescription(button->toolTip());
    // Beside the repeat button (and "I was right") as it stands beside the start button, or
    // in its place while none of them is shown.
    const QToolButton *repeatButton = before.constFirst();
    int left = repeatButton->x();
    for (const QToolButton *neighbour : before) {
        if (neighbour->isVisibleTo(neighbour->parentWidget()))
            left = qMax(left, neighbour->geometry().right() + 1 + afterRepeatGap);
    }
    button->setGeometry(left, repeatButton->y(),
                        qMax(button->minimumWidth(), button->sizeHint().width()),
                        repeatButton->height());
}

void TForm1::showProgress()
{
    const Progress &progress = m_dictionary.progress();
    if (!progress.isKept())
        return;
    const qint64 now = m_clock();
    // In the user's language, as the Options page names them, where the language is known;
    // in the file's order, which Inverse turns the spoken sides from.
    const bool inverted = progress.answerTranslation() == Progress::First;
    const SideLanguages spoken = inverted ? m_speech->languages().swapped() : m_speech->languages();
    const auto named = [](QLocale::Language language, const QString &fileName, int side) {
        return LanguageBox::isLanguage(language) ? LanguageBox::shortLanguageName(language)
                                                 : sideName(fileName, side);
    };
    const QString names[] = { named(spoken.question, m_dictionary.format().questionLanguage, 0),
                              named(spoken.answer, m_dictionary.format().answerLanguage, 1) };
    // The direction asked now first: the answer's grades are the ones shown.
    QList<ProgressView::Direction> directions;
    for (const Progress &side : { progress, progress.inverted() }) {
        const int answer = side.answerTranslation();
        directions.append(
            { tr("%1 → %2").arg(names[1 - answer], names[answer]), side.summary(now) });
    }
    ProgressView view(directions, this);
    connect(&view, &ProgressView::historyAsked, this, &TForm1::showHistory);
    m_ui.runDialog(&view);
}
