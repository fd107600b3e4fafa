// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/lessons.h"
#include "quiz/studyplan.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDialogButtonBox;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// "Study plan…": the lessons in practice, a checkbox each with its words and their levels, the
// direction asked and the size of a session. OK applies what it shows.
class StudyPlanDialog : public QDialog
{
    Q_OBJECT

public:
    StudyPlanDialog(const Lessons &lessons, const QList<Lessons::Figures> &figures,
                    const StudyPlan &plan, QWidget *parent = nullptr);
    ~StudyPlanDialog() override;

    StudyPlan plan() const;
    // One value a lesson. A lesson whose box the learner left as it was keeps its value, so
    // that a parent shown checked for its children is not put in practice by looking.
    QList<bool> inPractice() const;

    // The largest limit the boxes take.
    static constexpr int largestLimit = 99999;

private:
    void buildLessons(const Lessons &lessons, const QList<Lessons::Figures> &figures);
    QList<bool> shownInPractice() const;
    void updateOk();

    QTreeWidget *m_lessonTree = nullptr;
    QComboBox *m_directionBox = nullptr;
    QSpinBox *m_sessionSizeBox = nullptr;
    QSpinBox *m_newWordsBox = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QList<QTreeWidgetItem *> m_items; // by lesson number
    QList<bool> m_read; // each lesson's value as the dialog opened
    QList<bool> m_shownAtStart; // what the boxes showed then
};
