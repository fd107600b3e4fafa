// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowstate.h"

#include "app/widgets/dictionarymodel.h"
#include "app/window/tform1.h"
#include "control.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

namespace {

// In the order they sit on their pages.
const char *const answerControls[]
    = { "Edit1",   "Button3", "SpeedButton4", "SpeedButton5", "Button1",
        "Button4", "Button5", "Button6",      "Button7" };

// An empty memo yields a list with one empty string, not an empty list, because split() keeps
// empty parts; a trailing line break likewise adds an empty last entry.
QStringList memoLines(const TForm1 &form, const char *name)
{
    return control<QPlainTextEdit>(form, name)->toPlainText().split(QLatin1Char('\n'));
}

// The closing quote comes before the ellipsis, so a cut text can be told from one that itself ends
// in dots. A text of 61 characters shows its first 60 and then "(61 characters)"; one of 60 is
// shown whole. The count is in UTF-16 units, as size() gives it.
QString quoted(const QString &text)
{
    constexpr qsizetype shownLength = 60;
    if (text.size() <= shownLength)
        return u'"' + text + u'"';
    return u'"' + text.left(shownLength) + QStringLiteral("\"… (%1 characters)").arg(text.size());
}

// count is the true total and may exceed texts.size(), since the lists are read only up to
// readLimit. With 1200 rows, 1000 are read, 8 are shown and the tail says "… 1192 more".
QString quoted(const QStringList &texts, qsizetype count)
{
    constexpr qsizetype shownCount = 8;
    QStringList shown;
    for (qsizetype i = 0; i < texts.size() && i < shownCount; ++i)
        shown.append(quoted(texts.at(i)));
    if (count > shown.size())
        shown.append(QStringLiteral("… %1 more").arg(count - shown.size()));
    return shown.join(QLatin1Char(' '));
}

// Each part of the state by name, as one line of text.
QList<std::pair<const char *, QString>> partsOf(const WindowState &state)
{
    // The names and their order are the same for every state; qCompare relies on that when it
    // matches two of these lists by index. A new field of WindowState needs an entry here, or a
    // difference in it is reported without its name.
    return {
        { "list",
          QStringLiteral("%1 rows %2")
              .arg(state.rowCount)
              .arg(quoted(state.rows, state.rowCount)) },
        { "pairs",
          QStringLiteral("%1 %2").arg(state.pairCount).arg(quoted(state.pairs, state.pairCount)) },
        { "status", quoted(state.status) },
        { "rating", QStringLiteral("%1, bar %2").arg(quoted(state.rating)).arg(state.bar) },
        { "page", QString::number(state.page) },
        { "write question", quoted(state.writeQuestion) },
        { "entry", quoted(state.entry) },
        { "write statistics", quoted(state.writeStatistics, state.writeStatistics.size()) },
        { "choice question", quoted(state.choiceQuestion) },
        { "choices", quoted(state.choices, state.choices.size()) },
        { "choice statistics", quoted(state.choiceStatistics, state.choiceStatistics.size()) },
        { "answerable", state.answerable.join(QLatin1Char(' ')) },
    };
}

} // namespace

const DictionaryList &shownLines(const TForm1 &form)
{
    const auto *model
        = qobject_cast<const DictionaryModel *>(control<QListView>(form, "ListBox1")->model());
    // qobject_cast gives null for a missing model as well as for one of another class. qFatal ends
    // the process, so the dereference below is reached only with a real DictionaryModel.
    if (!model)
        qFatal("the list shows no dictionary");
    return model->list();
}

WindowState WindowState::of(const TForm1 &form)
{
    WindowState state;
    const QAbstractItemModel *model = control<QListView>(form, "ListBox1")->model();
    state.rowCount = model->rowCount();
    // The count stays whole while the reading stops: 1200 rows give rowCount 1200 and 1000 entries
    // in rows.
    for (int row = 0; row < state.rowCount && row < readLimit; ++row)
        state.rows.append(model->data(model->index(row, 0)).toString());
    const DictionaryList &lines = shownLines(form);
    state.pairCount = lines.count() / 2;
    for (qsizetype i = 0; i < state.pairCount && i < readLimit; ++i)
        state.pairs.append(lines.line(2 * i).toString() + u'=' + lines.line(2 * i + 1).toString());
    state.status = control<QStatusBar>(form, "StatusBar1")->currentMessage();
    state.rating = control<QLabel>(form, "Label1")->text();
    state.bar = control<QProgressBar>(form, "ProgressBar1")->value();
    state.page = control<QTabWidget>(form, "PageControl1")->currentIndex();
    state.writeQuestion = control<QLabel>(form, "Panel2")->text();
    state.entry = control<QLineEdit>(form, "Edit1")->text();
    state.writeStatistics = memoLines(form, "Memo1");
    state.choiceQuestion = control<QLabel>(form, "Panel6")->text();
    // The order is fixed because equality compares captions by position: the same four answers on
    // other buttons make a different state.
    for (const char *name : { "Button4", "Button5", "Button6", "Button7" })
        state.choices.append(control<QPushButton>(form, name)->text());
    state.choiceStatistics = memoLines(form, "Memo2");
    for (const char *name : answerControls) {
        // isEnabled() is also false when a parent widget is disabled, but it doesn't depend on
        // visibility, so controls on the page that isn't in front count too.
        if (control(form, name)->isEnabled())
            state.answerable.append(QString::fromLatin1(name));
    }
    return state;
}

// The result is for reading, not for comparing: unequal states can give the same string, since
// long texts and lists are cut.
QString WindowState::toString() const
{
    QStringList lines;
    for (const auto &[name, text] : partsOf(*this))
        lines.append(QLatin1String(name) + QLatin1String(": ") + text);
    return lines.join(QLatin1Char('\n'));
}

bool QTest::qCompare(const WindowState &actual, const WindowState &expected, const char *actualText,
                     const char *expectedText, const char *file, int line)
{
    // Equality of the whole states decides, not that of their texts. Rows and pairs past readLimit
    // take part through their counts alone.
    if (actual == expected)
        return compare_helper(true, "", actualText, expectedText, file, line);
    const auto actualParts = partsOf(actual);
    const auto expectedParts = partsOf(expected);
    QStringList names;
    QStringList actualLines;
    QStringList expectedLines;
    for (qsizetype i = 0; i < actualParts.size(); ++i) {
        const auto &[name, text] = actualParts.at(i);
        // A part whose difference lies past the cut counts as equal here: two lists of 20 rows
        // that first differ in the tenth give the same text, as 8 are shown.
        if (text == expectedParts.at(i).second)
            continue;
        names.append(QLatin1String(name));
        actualLines.append(QLatin1String(name) + QLatin1String(": ") + text);
        expectedLines.append(QLatin1String(name) + QLatin1String(": ")
                             + expectedParts.at(i).second);
    }
    // The texts cut long lists and lines, so the difference may lie past what they show.
    if (names.isEmpty())
        names.append(QStringLiteral("what the texts cut off"));
    // One arg() call with all five strings fills the places in a single pass. Chained calls would
    // also replace a "%2" that happens to stand in a dictionary text.
    const QString message
        = QStringLiteral("Compared window states differ in %1.\n"
                         "   Actual   (%2): %3\n"
                         "   Expected (%4): %5")
              .arg(names.join(QLatin1String(", ")), QLatin1String(actualText),
                   actualLines.join(QLatin1String("; ")), QLatin1String(expectedText),
                   expectedLines.join(QLatin1String("; ")));
    return compare_helper(false, qPrintable(message), actualText, expectedText, file, line);
}
