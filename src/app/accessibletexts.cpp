// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibletexts.h"

#include "displaytext.h"
#include "pages.h"
#include "statisticslines.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Composes the sentences that describe the quiz controls in words, all translated in the one
// context "AccessibleTexts". The statistics summary can be passed on as the opening of the
// question panel's description.
QString translated(const char *text)
{
    return QCoreApplication::translate("AccessibleTexts", text);
}

} // namespace

QString statisticsSummary(const StatisticsLines &lines, FrameColour frame, int lineCount)
{
    QStringList shown;
    // The smaller bound keeps the index within the lines that exist, and empty lines leave no
    // stray comma. Two lines "a" and "b" after a wrong answer give "Last answer wrong. a, b."
    for (int index = 0; index < qMin(lineCount, StatisticsLines::count); ++index) {
        if (!lines.line(index).isEmpty())
            shown.append(displayText(lines.line(index)));
    }
    QString verdict;
    switch (frame) {
    case FrameColour::Right:
        verdict = translated("Last answer right.");
        break;
    case FrameColour::Wrong:
        verdict = translated("Last answer wrong.");
        break;
    case FrameColour::Plain:
        break;
    }
    const QString counts
        = shown.isEmpty() ? translated("No answers yet.") : shown.join(QStringLiteral(", ")) + u'.';
    return verdict.isEmpty() ? counts : verdict + u' ' + counts;
}

QString questionPanelDescription(const QString &summary, const QString &beginKey)
{
    return translated("%1 %2 begins a test. Shift+F10 or the menu key peeks at the answer and "
                      "counts a joker.")
        .arg(summary, beginKey);
}

QString choiceDescription(int slot, const QString &question)
{
    // Slots count from 0 but are announced from 1. Passing all values to one arg call keeps a "%1"
    // inside the question from being replaced.
    return translated("Choice %1 of %2 for \"%3\"; key %1 chooses it.")
        .arg(QString::number(slot + 1), QString::number(ChoicePage::choiceCount), question);
}

QString entryName(const QString &question)
{
    return translated("Translation of \"%1\"").arg(question);
}
