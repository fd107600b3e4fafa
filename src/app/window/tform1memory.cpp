// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tform1.h"

#include <QStatusBar>
#include <QTimer>

void TForm1::connectMemory()
{
    m_saver.setReviewLog(&m_reviewLog);
}

void TForm1::renderMemoryLater()
{
    // Out of the way of the first paint and of the answer that led here.
    if (!m_memoryPending) {
        m_memoryPending = true;
        QTimer::singleShot(0, this, &TForm1::renderMemory);
    }
}

void TForm1::renderMemory()
{
    m_memoryPending = false;
    const Progress &progress = m_dictionary.progress();
    if (progress.isKept() && !progress.hasSchedule()) {
        m_dictionary.recallMemories(m_reviewLog, m_schedule);
        renderProgress();
    }
    // Once a run for each reason: the words are due by their grades until it is mended.
    const QString &problem = m_reviewLog.problem();
    if (!problem.isEmpty() && problem != m_memoryProblemShown) {
        m_memoryProblemShown = problem;
        statusBar->showMessage(problem);
    }
}
