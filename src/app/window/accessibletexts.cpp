// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/accessibletexts.h"

#include "app/widgets/displaytext.h"
#include "quiz/answerdifference.h"
#include "quiz/pages.h"
#include "quiz/statisticslines.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Letters = QList<AnswerDifference::Letter>;

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    // value(0) gives an empty string for an empty list, where first() would need an entry.
    if (items.size() < 2)
        return items.value(0);
    return QCoreApplication::translate("AccessibleTexts", "%1 and %2")
        .arg(items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// The letters' numbers; a run of three or more reads as "3 to 7".
QString numbers(const Letters &letters)
{
    QStringList items;
    // Each round handles one run and continues after it. The letters must come in ascending order
    // for neighbours to be recognised as a run.
    for (qsizetype first = 0; first < letters.size();) {
        qsizetype last = first;
        while (last + 1 < letters.size()
               && letters.at(last + 1).number == letters.at(last).number + 1)
            ++last;
        // Numbers 2, 3, 5, 6, 7 read as "2, 3 and 5 to 7": the first run spans a difference of 1
        // and is listed singly, the second spans 2 and is joined.
        if (last - first >= 2) {
            items.append(QCoreApplication::translate("AccessibleTexts", "%1 to %2")
                             .arg(QString::number(letters.at(first).number),
                                  QString::number(letters.at(last).number)));
        } else {
            for (qsizetype index = first; index <= last; ++index)
                items.append(QString::number(letters.at(index).number));
        }
        first = last + 1;
    }
    return listed(items);
}

// The letters themselves, a space named so that it is heard.
QString spoken(const Letters &letters)
{
    // Occurs when letters were expected but none typed in their place, as in "typed nothing;
    // expected e".
    if (letters.isEmpty())
        return QCoreApplication::translate("AccessibleTexts", "nothing");
    QStringList items;
    // Text that is blank once trimmed would be silent or skipped in speech, so it is replaced by a
    // word.
    for (const AnswerDifference::Letter &letter : letters)
        items.append(letter.text.trimmed().isEmpty()
                         ? QCoreApplication::translate("AccessibleTexts", "space")
                         : letter.text);
    return items.join(QStringLiteral(", "));
}

} // namespace

QString statisticsSummary(const StatisticsLines &lines, FrameColour frame, int lineCount)
{
    QStringList shown;
    // The smaller of the two bounds holds, so a caller that asks for more lines than exist does
    // not read past the last; empty lines are left out of the list.
    for (int index = 0; index < qMin(lineCount, StatisticsLines::count); ++index) {
        if (!lines.line(index).isEmpty())
            shown.append(displayText(lines.line(index)));
    }
    QString verdict;
    switch (frame) {
    case FrameColour::Right:
        verdict = QCoreApplication::translate("AccessibleTexts", "Last answer right.");
        break;
    case FrameColour::Wrong:
        verdict = QCoreApplication::translate("AccessibleTexts", "Last answer wrong.");
        break;
    // A plain frame carries no verdict, and the summary then consists of the counts alone.
    case FrameColour::Plain:
        break;
    }
    // The full stop is added to joined lines only, as the fallback sentence brings its own.
    const QString counts = shown.isEmpty()
        ? QCoreApplication::translate("AccessibleTexts", "No answers yet.")
        : shown.join(QStringLiteral(", ")) + u'.';
    return verdict.isEmpty() ? counts : verdict + u' ' + counts;
}

QString questionPanelDescription(const QString &summary, const QString &beginKey)
{
    // Both arguments are filled in by one arg() call, so a percent sign with a digit inside the
    // summary is not mistaken for a placeholder.
    return QCoreApplication::translate(
               "AccessibleTexts",
               "%1 %2 begins a test. Shift+F10 or the menu key peeks at the answer and "
               "counts a joker.")
        .arg(summary, beginKey);
}

QString repeatDescription(qsizetype words, const QString &repeatKey)
{
    // With nothing to repeat there is no description at all, rather than one that speaks of zero
    // words.
    if (words == 0)
        return {};
    // translate() puts the count in for %n, choosing the plural form where a translation has
    // several, and leaves %1 for the key that arg() adds afterwards.
    return QCoreApplication::translate("AccessibleTexts",
                                       "Words answered wrong: %n; %1 asks them again.", nullptr,
                                       int(words))
        .arg(repeatKey);
}

QString choiceDescription(int slot, const QString &question)
{
    // The slot counts from 0, but choices and keys are spoken from 1: slot 0 reads as choice 1,
    // key 1, with %1 filled in twice. A single arg() call again keeps the question's own percent
    // signs intact.
    return QCoreApplication::translate("AccessibleTexts",
                                       "Choice %1 of %2 for \"%3\"; key %1 chooses it.")
        .arg(QString::number(slot + 1), QString::number(ChoicePage::choiceCount), question);
}

QString entryName(const QString &question)
{
    return QCoreApplication::translate("AccessibleTexts", "Translation of \"%1\"").arg(question);
}

QString differenceDescription(const AnswerDifference &difference)
{
    QString only;
    // The first sentence names a difference of one sort throughout. The other kinds leave it
    // empty, so that the positions below speak for themselves.
    switch (difference.kind) {
    case AnswerDifference::Kind::CaseOnly:
        only = QCoreApplication::translate("AccessibleTexts", "Differs only in capital letters.");
        break;
    case AnswerDifference::Kind::AccentsOnly:
        only = QCoreApplication::translate("AccessibleTexts", "Differs only in accents.");
        break;
    case AnswerDifference::Kind::SpacesOnly:
        only = QCoreApplication::translate("AccessibleTexts", "Differs only in spaces.");
        break;
    case AnswerDifference::Kind::None:
    case AnswerDifference::Kind::Letters:
        break;
    }
    const Letters &expected = difference.expected;
    const Letters &typed = difference.typed;
    QString where;
    // Expected letters decide the wording and give the positions; the typed letters' own numbers
    // are used only when nothing was expected. Expected e at 3 with a typed gives "Wrong at letter
    // 3: typed a; expected e." If both lists are empty, no positions are given.
    if (!expected.isEmpty()) {
        where = (expected.size() == 1
                     ? QCoreApplication::translate("AccessibleTexts",
                                                   "Wrong at letter %1: typed %2; expected %3.")
                     : QCoreApplication::translate("AccessibleTexts",
                                                   "Wrong at letters %1: typed %2; expected %3."))
                    .arg(numbers(expected), spoken(typed), spoken(expected));
    } else if (!typed.isEmpty()) {
        where = (typed.size() == 1 ? QCoreApplication::translate("AccessibleTexts",
                                                                 "Extra letter typed at %1: %2.")
                                   : QCoreApplication::translate("AccessibleTexts",
                                                                 "Extra letters typed at %1: %2."))
                    .arg(numbers(typed), spoken(typed));
    }
    // Either part may be empty, and so may both, which gives an empty description.
    return joinedSentences(only, where);
}

QString joinedSentences(const QString &first, const QString &second)
{
    // At most one of the two has text here, so adding them returns that one without a stray space.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + u' ' + second;
}
