// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/memory/fsrsfit.h"
#include "dictionary/memory/history.h"

#include <QDialog>
#include <atomic>
#include <functional>

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

// The history of a dictionary's answers, beside the progress view: four figures, each with its
// text for a screen reader; the desired retention; and "Fit to my answers", which fits the
// model on the review log off the window's thread, with a progress bar, and can be cancelled.
class HistoryView : public QDialog
{
    Q_OBJECT

public:
    // reviews: the whole log, for fitting. chosen is told a new retention or parameter set.
    HistoryView(const History &history, QList<Review> reviews, QWidget *parent = nullptr);
    ~HistoryView() override;

    // The figures' texts, in the order shown.
    QStringList figureTexts() const;
    // Why fitting refused, what it found, or that it was cancelled.
    QString fitText() const;
    // Waits for a fit under way to end; for tests.
    void waitForFit();

signals:
    void retentionChosen(double retention);
    void parametersChosen(const Fsrs::Parameters &parameters);

private:
    void startFit();
    void fitFinished();

    QList<Review> m_reviews;
    QList<QWidget *> m_figures;
    QDoubleSpinBox *m_retention = nullptr;
    QPushButton *m_fit = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_fitText = nullptr;
    QThread *m_thread = nullptr;
    std::atomic<int> m_done { 0 }; // in thousandths
    std::atomic<bool> m_cancelled { false };
    FsrsFit::Result m_result;
};
