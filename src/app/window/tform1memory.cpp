// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/historyview.h"
#include "app/window/tform1.h"
#include "dictionary/memory/history.h"

#include <QDateTime>
#include <QStatusBar>
#include <QTimer>

void TForm1::connectMemory()
{
    m_saver.setReviewLog(&m_reviewLog);
    // The options as last chosen; anything out of range is the default.
    auto schedule = std::make_shared<Schedule>();
    bool isNumber = false;
    const double retention = m_settings.value(retentionKey).toDouble(&isNumber);
    if (isNumber && retention >= Schedule::minRetention - 1e-9
        && retention <= Schedule::maxRetention + 1e-9)
        schedule->retention = retention;
    const QStringList numbers = m_settings.value(parametersKey).toStringList();
    if (numbers.size() == Fsrs::parameterCount) {
        Fsrs::Parameters parameters;
        bool allNumbers = true;
        for (int i = 0; i < Fsrs::parameterCount; ++i) {
            parameters[i] = numbers.at(i).toDouble(&isNumber);
            allNumbers = allNumbers && isNumber;
        }
        if (allNumbers)
            schedule->model = Fsrs(Fsrs::clamped(parameters));
    }
    m_schedule = schedule;
}

void TForm1::applySchedule()
{
    if (m_dictionary.progress().isKept())
        m_dictionary.recallMemories(m_reviewLog, m_schedule);
    renderProgress();
}

void TForm1::showHistory()
{
    // The whole log is fitted on; the figures are of this dictionary's words as asked now.
    const QList<Review> all = m_reviewLog.reviews() + m_dictionary.unsavedReviews();
    const QSet<qint64> cards = m_dictionary.answerCardKeys();
    QList<Review> own;
    for (const Review &review : all)
        if (cards.contains(review.card))
            own.append(review);
    const QDateTime now = QDateTime::currentDateTime();
    const History history = History::of(own, m_dictionary.progress(), now.toSecsSinceEpoch(),
                                        now.offsetFromUtc(), m_schedule->retention);
    HistoryView view(history, all, this);
    connect(&view, &HistoryView::retentionChosen, this, [this](double retention) {
        auto schedule = std::make_shared<Schedule>(*m_schedule);
        schedule->retention = retention;
        m_schedule = schedule;
        m_settings.setValue(retentionKey, retention);
        applySchedule();
    });
    connect(&view, &HistoryView::parametersChosen, this,
            [this](const Fsrs::Parameters &parameters) {
                auto schedule = std::make_shared<Schedule>(*m_schedule);
                schedule->model = Fsrs(parameters);
                m_schedule = schedule;
                QStringList numbers;
                for (const double w : parameters)
                    numbers.append(QString::number(w, 'g', 10));
                m_settings.setValue(parametersKey, numbers);
                applySchedule();
            });
    m_ui.runDialog(&view);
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
