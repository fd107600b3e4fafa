// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The study plan: which lessons are in practice, which way the pairs are asked and how many
// words a test takes. The direction and the limits are options, remembered once changed; the
// lessons are the dictionary's, saved with it.
#include "app/widgets/studyplandialog.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"

#include <QAction>
#include <QStatusBar>

namespace {

const QString directionKey = QStringLiteral("studyPlan/direction");
const QString sessionSizeKey = QStringLiteral("studyPlan/sessionSize");
const QString newWordsKey = QStringLiteral("studyPlan/newWords");

// A stored number within its bounds, else the default.
int storedNumber(const SettingsStore &settings, const QString &key, int largest)
{
    bool number = false;
    const int value = settings.value(key, 0).toInt(&number);
    return number && value >= 0 && value <= largest ? value : 0;
}

} // namespace

void TForm1::connectStudyPlan()
{
    StudyPlan plan;
    plan.direction = StudyPlan::Direction(storedNumber(m_settings, directionKey, 2));
    plan.sessionSize = storedNumber(m_settings, sessionSizeKey, StudyPlanDialog::largestLimit);
    plan.newWords = storedNumber(m_settings, newWordsKey, StudyPlanDialog::largestLimit);
    m_studyPlan = plan;
    connect(m_listMenu->studyPlanAction(), &QAction::triggered, this, &TForm1::showStudyPlan);
}

void TForm1::showStudyPlan()
{
    const Lessons &lessons = m_dictionary.lessons();
    StudyPlanDialog dialog(lessons, lessons.figures(m_dictionary.progress()), m_studyPlan, this);
    // Applied as OK closes it.
    connect(&dialog, &QDialog::accepted, this,
            [this, &dialog] { applyStudyPlan(dialog.plan(), dialog.inPractice()); });
    m_ui.runDialog(&dialog);
}

void TForm1::applyStudyPlan(const StudyPlan &plan, const QList<bool> &inPractice)
{
    const StudyPlan before = m_studyPlan;
    // Only what the user changed is written.
    if (plan.direction != before.direction)
        m_settings.setValue(directionKey, int(plan.direction));
    if (plan.sessionSize != before.sessionSize)
        m_settings.setValue(sessionSizeKey, plan.sessionSize);
    if (plan.newWords != before.newWords)
        m_settings.setValue(newWordsKey, plan.newWords);
    m_studyPlan = plan;
    const DictionaryUpdate update = m_dictionary.setLessonsInPractice(inPractice);
    if (update.status) {
        m_noLessonNoted.clear();
        renderDictionary(update);
    }
    if (!m_settings.problem().isEmpty())
        statusBar->showMessage(m_settings.problem());
}

QBitArray TForm1::pairsInPractice()
{
    const Lessons &lessons = m_dictionary.lessons();
    QBitArray asked = lessons.pairsInPractice();
    const bool noneInPractice
        = lessons.allOutOfPractice() || (!asked.isEmpty() && asked.count(true) == 0);
    if (!noneInPractice)
        return asked;
    const QString dictionary
        = m_dictionary.path().isEmpty() ? QStringLiteral("-") : m_dictionary.path();
    if (m_noLessonNoted != dictionary) {
        m_noLessonNoted = dictionary;
        statusBar->showMessage(tr("No lesson with words is in practice: every word is asked."));
    }
    return {};
}
