// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/progressview.h"

#include "app/widgets/levelbars.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Stacks a bold title, a LevelBars chart and a line of due counts for each direction, then one
// legend and the buttons. The chart is painted and so has no text of its own to read out;
// figuresText() puts the same summary into words for its accessible description, ending with the
// sentence from dueText() that is also shown under the bars. The dialog does not open the history
// itself: it passes the button's click on as a signal.
ProgressView::ProgressView(const QList<Direction> &directions, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("progressView"));
    setWindowTitle(tr("Progress"));
    auto *layout = new QVBoxLayout(this);
    for (const Direction &direction : directions) {
        auto *title = new QLabel(direction.title, this);
        // Plain text keeps a title that happens to contain markup from being rendered as such.
        title->setTextFormat(Qt::PlainText);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title);
        auto *bars = new LevelBars(direction.summary, this);
        bars->setAccessibleName(direction.title);
        bars->setAccessibleDescription(figuresText(direction.summary));
        layout->addWidget(bars);
        auto *due = new QLabel(dueText(direction.summary), this);
        due->setTextFormat(Qt::PlainText);
        due->setWordWrap(true);
        layout->addWidget(due);
    }
    auto *legend = new QLabel(tr("New: not practised yet. Start: in the first day of practice. "
                                 "1 to 7: learnt, asked again after ever longer waits."),
                              this);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so it arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The action role neither accepts nor rejects, so the dialog stays open when this is clicked.
    QPushButton *history = buttons->addButton(tr("History…"), QDialogButtonBox::ActionRole);
    history->setObjectName(QStringLiteral("historyButton"));
    connect(history, &QPushButton::clicked, this, &ProgressView::historyAsked);
    layout->addWidget(buttons);
}

QString ProgressView::levelName(int level)
{
    if (level == Grade::NotPractised)
        return tr("Not practised");
    if (level == Grade::Starting)
        return tr("Starting");
    // Grades count from 1 whatever value Grade1 has: the level two after it reads as Grade 3.
    return tr("Grade %1").arg(level - Grade::Grade1 + 1);
}

QString ProgressView::figuresText(const Progress::Summary &summary)
{
    QStringList levels;
    for (int level = 0; level < Grade::levelCount; ++level)
        levels.append(tr("%1: %2").arg(levelName(level)).arg(summary.levels.at(level)));
    return levels.join(QStringLiteral(", ")) + QStringLiteral(". ") + dueText(summary);
}

QString ProgressView::dueText(const Progress::Summary &summary)
{
    return tr("Due now: %1, within a day: %2, within a week: %3.")
        .arg(summary.dueNow)
        .arg(summary.dueWithinDay)
        .arg(summary.dueWithinWeek);
}
