// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/dictionaryeditor.h"

#include "app/editor/pairdelegate.h"
#include "app/editor/pairfilter.h"
#include "dictionary/editing/pairmodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Typing in the find field waits this long before a million rows are looked through.
constexpr int findPauseMs = 250;

} // namespace

// Builds a modal window that edits question and answer pairs in a table. Edits go to m_pairs,
// whose changed signal refreshes the counts, the undo and redo buttons and the modified mark. The
// table shows m_pairs directly or, while there is a text to find, m_filter on top of it, so a row
// of the view has to be mapped back before it is handed to m_pairs. Writing the dictionary is left
// to the m_save callback, and the marks for unsaved work are cleared only when it returns true.
DictionaryEditor::DictionaryEditor(const DictionaryList &lines, const SourceFormat &format,
                                   Save save, QWidget *parent)
    : QDialog(parent)
    , m_pairs(new PairModel(this))
    , m_filter(new PairFilter(this))
    , m_save(std::move(save))
{
    setObjectName(QStringLiteral("dictionaryEditor"));
    setWindowTitle(tr("Edit dictionary"));
    setModal(true);
    m_pairs->open(lines, format.kvtml.pairEntries);
    // A KVTML file names its translations, which Inverse swapped on the columns.
    if (format.kvtml.swapped)
        m_pairs->setLanguages(format.answerLanguage, format.questionLanguage);
    else
        m_pairs->setLanguages(format.questionLanguage, format.answerLanguage);
    // Comes after open because it selects the first cell, and before renderCounts, which needs the
    // label and the undo and redo actions.
    buildControls();
    connect(m_pairs, &PairModel::changed, this, &DictionaryEditor::renderCounts);
    connect(m_pairs, &PairModel::changed, this, &DictionaryEditor::renderModified);
    m_findPause.setSingleShot(true);
    m_findPause.setInterval(findPauseMs);
    connect(&m_findPause, &QTimer::timeout, this, &DictionaryEditor::applyFind);
    // Each keystroke restarts the single-shot timer, so the search runs once, after the last key.
    // textEdited is not emitted when code calls clear(), so such code must call applyFind itself.
    connect(findEdit, &QLineEdit::textEdited, this, [this] { m_findPause.start(); });
    renderCounts();
    resize(720, 560);
}

void DictionaryEditor::showLevels(std::function<QString(qsizetype pair)> level)
{
    m_pairs->showLevels(std::move(level));
    // Columns 0 and 1 are the question and the answer. They stretch, while the level column takes
    // only the width of its contents.
    pairTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
}

void DictionaryEditor::showLessons(std::function<QString(qsizetype pair, qint32 entry)> lesson)
{
    m_pairs->showLessons(std::move(lesson));
    // The lesson column is addressed as the last one, not by a fixed number, and is counted only
    // after the model was told to show it.
    pairTable->horizontalHeader()->setSectionResizeMode(m_pairs->columnCount() - 1,
                                                        QHeaderView::ResizeToContents);
}

// Makes one action serve the shortcut, the button and the tooltip. The list of keys must not be
// empty: the first is shown in the tooltip, as in "Saves the dictionary (Ctrl+S)", and the others
// work unannounced. The order of the calls is the order of the buttons, since buildControls walks
// m_commands.
QAction *DictionaryEditor::addCommand(const QString &text, const QList<QKeySequence> &keys,
                                      const QString &description, void (DictionaryEditor::*run)())
{
    auto *action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(
        tr("%1 (%2)").arg(description, keys.constFirst().toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, run);
    // A shortcut works only once its action belongs to a widget, here the window.
    addAction(action);
    m_commands.append(action);
    return action;
}

void DictionaryEditor::buildControls()
{
    pairTable = new QTableView;
    pairTable->setObjectName(QStringLiteral("pairTable"));
    pairTable->setAccessibleName(tr("Pairs"));
    pairTable->setModel(m_pairs);
    auto *delegate = new PairDelegate(pairTable);
    pairTable->setItemDelegate(delegate);
    // Rows pasted while a cell is being edited are reported by the delegate and take the same path
    // as the Paste command.
    connect(delegate, &PairDelegate::rowsPasted, this, &DictionaryEditor::pastePairs);
    pairTable->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::DoubleClicked);
    pairTable->setWordWrap(false);
    // Rows of one height let the view place a million of them without measuring any.
    pairTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pairTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    pairTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setAccessibleName(tr("Find"));
    findEdit->setPlaceholderText(tr("Find in questions and answers"));
    findEdit->setClearButtonEnabled(true);
    // Lets eventFilter see Esc before the field and the dialog do.
    findEdit->installEventFilter(this);
    auto *findLabel = new QLabel(tr("&Find:"));
    findLabel->setBuddy(findEdit);

    countsLabel = new QLabel;
    countsLabel->setObjectName(QStringLiteral("countsLabel"));
    countsLabel->setTextFormat(Qt::PlainText);

    addCommand(tr("Insert"), { QKeySequence(Qt::Key_Insert) },
               tr("Inserts an empty pair above the current one"), &DictionaryEditor::insertPair);
    addCommand(tr("Delete"), { QKeySequence(Qt::CTRL | Qt::Key_Delete) },
               tr("Deletes the selected pairs"), &DictionaryEditor::deletePairs);
    addCommand(tr("Up"), { QKeySequence(Qt::CTRL | Qt::Key_Up) }, tr("Moves the selected pairs up"),
               &DictionaryEditor::moveUp);
    addCommand(tr("Down"), { QKeySequence(Qt::CTRL | Qt::Key_Down) },
               tr("Moves the selected pairs down"), &DictionaryEditor::moveDown);
    m_undoAction = addCommand(tr("Undo"), { QKeySequence(Qt::CTRL | Qt::Key_Z) },
                              tr("Undoes the last change"), &DictionaryEditor::undo);
    m_redoAction = addCommand(
        tr("Redo"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        tr("Does the undone change again"), &DictionaryEditor::redo);
    addCommand(tr("Copy"), { QKeySequence(Qt::CTRL | Qt::Key_C) },
               tr("Copies the selected pairs, a tab between question and answer"),
               &DictionaryEditor::copyPairs);
    addCommand(tr("Paste"), { QKeySequence(Qt::CTRL | Qt::Key_V) },
               tr("Pastes rows copied from a spreadsheet from the current cell on"),
               &DictionaryEditor::pastePairs);
    addCommand(tr("Save"), { QKeySequence(Qt::CTRL | Qt::Key_S) }, tr("Saves the dictionary"),
               &DictionaryEditor::save);
    addCommand(tr("Save As…"), { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
               tr("Saves the dictionary under another name or kind"), &DictionaryEditor::saveAs);
    // Made without addCommand, so it stays out of m_commands and gets no button.
    auto *find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, &DictionaryEditor::findPairs);
    addAction(find);

    auto *commands = new QHBoxLayout;
    for (QAction *action : std::as_const(m_commands)) {
        auto *button = new QToolButton;
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::NoFocus); // the keys reach every command from the table
        button->setAccessibleName(action->text());
        button->setAccessibleDescription(action->toolTip());
        commands->addWidget(button);
    }
    commands->addStretch();
    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a dialog are auto-default, so Enter in the find field could otherwise press
    // Close.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(findEdit);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(countsLabel, 1);
    bottom->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    // Kept so that setLanguageRow can insert its row later.
    m_layout = layout;
    layout->addLayout(commands);
    layout->addLayout(findRow);
    layout->addWidget(pairTable, 1);
    layout->addLayout(bottom);
    pairTable->setFocus();
    pairTable->selectionModel()->setCurrentIndex(m_pairs->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
}

bool DictionaryEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Esc empties the find field first, and closes the editor only once it is empty.
    if (watched == findEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
        && !findEdit->text().isEmpty()) {
        findEdit->clear();
        // Applies the empty text at once, without the typing pause. Returning true then keeps the
        // key from QDialog, which would close the window.
        applyFind();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Gives the current cell in terms of m_pairs whichever model the table shows. The result is
// invalid when there is no current cell, so callers test it before using its row.
QModelIndex DictionaryEditor::currentSourceIndex() const
{
    const QModelIndex current = pairTable->currentIndex();
    if (pairTable->model() == m_filter)
        return m_filter->mapToSource(current);
    return current;
}

// Returns rows of m_pairs, ascending and without duplicates, which movePairs relies on. With
// nothing selected it falls back to the current row, and it is empty only if there is none either.
QList<qsizetype> DictionaryEditor::selectedRows() const
{
    QList<qsizetype> rows;
    const bool filtered = pairTable->model() == m_filter;
    const QItemSelection selection = pairTable->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        // Each row is mapped on its own, because neighbours in the filtered view may lie far apart
        // in m_pairs.
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(filtered ? m_filter->mapToSource(m_filter->index(row, 0)).row() : row);
    }
    if (rows.isEmpty() && currentSourceIndex().isValid())
        rows.append(currentSourceIndex().row());
    // A row appears once for every range that touches it. Ranges over rows 4, 4 and 2 become 2, 4.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Takes rows of m_pairs and expects a count of at least 1. First 3 with count 2 selects rows 3 and
// 4 over the question and answer columns.
void DictionaryEditor::selectRows(qsizetype first, qsizetype count)
{
    QModelIndex top = m_pairs->index(int(first), 0);
    QModelIndex bottom = m_pairs->index(int(first + count - 1), 1);
    if (pairTable->model() == m_filter) {
        top = m_filter->mapFromSource(top);
        bottom = m_filter->mapFromSource(bottom);
    }
    pairTable->selectionModel()->select(QItemSelection(top, bottom),
                                        QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without shrinking the new selection to that cell.
    pairTable->selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
}

void DictionaryEditor::insertPair()
{
    const QModelIndex current = currentSourceIndex();
    // Without a current cell the new pair goes after the last one.
    const qsizetype row = current.isValid() ? current.row() : m_pairs->pairCount();
    if (m_pairs->insertPairAbove(row))
        selectRows(row, 1);
}

void DictionaryEditor::deletePairs()
{
    const QList<qsizetype> rows = selectedRows();
    // The test for an empty list guards constFirst below.
    if (!m_pairs->deletePairs(rows) || rows.isEmpty())
        return;
    // The cursor lands on the row that moved into the first gap. Deleting rows 2 and 5 leaves it
    // on row 2; deleting the last pairs leaves it no further than the new pair count.
    const qsizetype next = qMin(rows.constFirst(), m_pairs->pairCount());
    pairTable->selectionModel()->clearSelection();
    QModelIndex current = m_pairs->index(int(next), 0);
    if (pairTable->model() == m_filter)
        current = m_filter->mapFromSource(current);
    pairTable->setCurrentIndex(current);
}

void DictionaryEditor::moveUp()
{
    movePairs(-1);
}

void DictionaryEditor::moveDown()
{
    movePairs(1);
}

void DictionaryEditor::movePairs(qsizetype delta)
{
    // Neighbouring rows move as a block; otherwise only the current row moves.
    QList<qsizetype> rows = selectedRows();
    // Rows at or beyond the pair count hold no pair, and would make the block below longer than
    // what can be moved.
    rows.removeIf([this](qsizetype row) { return row >= m_pairs->pairCount(); });
    // The rows are sorted and unique, so they form a block exactly when the span equals their
    // number: 3, 4, 5 spans 3 and moves whole, while 3, 5 spans 3 with only 2 rows.
    if (rows.isEmpty() || rows.constLast() - rows.constFirst() + 1 != rows.size())
        rows = { currentSourceIndex().row() };
    const qsizetype first = rows.constFirst();
    // The selection follows the block only if the model accepted the move, so repeated key presses
    // carry the same pairs on.
    if (m_pairs->movePairs(first, rows.size(), delta))
        selectRows(first + delta, rows.size());
}

void DictionaryEditor::undo()
{
    m_pairs->undo();
}

void DictionaryEditor::redo()
{
    m_pairs->redo();
}

void DictionaryEditor::copyPairs()
{
    QApplication::clipboard()->setText(m_pairs->copy(selectedRows()));
}

void DictionaryEditor::pastePairs()
{
    const QModelIndex current = currentSourceIndex();
    const qsizetype row = current.isValid() ? current.row() : m_pairs->pairCount();
    // Pasting starts at the current cell's column, or at the question column after the last pair
    // if there is no current cell.
    m_pairs->paste(row, current.isValid() ? current.column() : 0,
                   QApplication::clipboard()->text());
}

void DictionaryEditor::findPairs()
{
    findEdit->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    findEdit->selectAll();
}

void DictionaryEditor::save()
{
    saveWith(false);
}

void DictionaryEditor::saveAs()
{
    saveWith(true);
}

void DictionaryEditor::saveWith(bool asNew)
{
    // A cell being edited is committed as it loses focus, and is part of what is saved.
    pairTable->setFocus();
    // A missing callback or a false result leaves every mark as it was, so the title still shows
    // unsaved changes.
    if (m_save && m_save(asNew)) {
        m_savedAny = true;
        m_openedUnsaved = false;
        m_languagesUnsaved = false;
        // Must come before renderModified, which asks the model whether it is modified.
        m_pairs->markSaved();
        renderModified();
    }
}

void DictionaryEditor::setDocumentName(const QString &name, bool unsaved)
{
    // Qt shows the mark where the title holds [*].
    setWindowTitle(name + QStringLiteral("[*]"));
    m_openedUnsaved = unsaved;
    renderModified();
}

void DictionaryEditor::renderModified()
{
    // Three independent reasons keep the mark on: a document already unsaved when it was named
    // here, a language choice not yet saved, and changes to the pairs. The first two are not held
    // by the pair model, so they have flags of their own.
    setWindowModified(m_openedUnsaved || m_languagesUnsaved || m_pairs->isModified());
}

void DictionaryEditor::setLanguageRow(QWidget *row)
{
    // Right above the table, below the find field.
    m_layout->insertWidget(m_layout->indexOf(pairTable), row);
}

void DictionaryEditor::languagesChosen(const QString &question, const QString &answer)
{
    m_pairs->setLanguages(question, answer);
    // Stays set after a save, unlike m_languagesUnsaved, which saveWith clears.
    m_languagesChanged = true;
    m_languagesUnsaved = true;
    renderModified();
}

void DictionaryEditor::applyFind()
{
    // Esc gets here while the pause may still be running; stopping it prevents a second, needless
    // search.
    m_findPause.stop();
    const QString text = findEdit->text();
    // Unfiltered, the view shows the pairs themselves and the filter lets go of them: a filter
    // that maps a million rows would redo its mapping on every insert and delete.
    if (text.isEmpty()) {
        // The table leaves the filter before the filter loses its source, so it never shows an
        // emptied filter. The comparison matters because setModel gives the view a new selection
        // model, losing the selection and current cell.
        if (pairTable->model() != m_pairs)
            pairTable->setModel(m_pairs);
        m_filter->setSourceModel(nullptr);
        m_filter->setFindText(text);
        return;
    }
    if (m_filter->sourceModel() != m_pairs)
        m_filter->setSourceModel(m_pairs);
    m_filter->setFindText(text);
    // Once the filter is shown, further typing changes only its text. Code that needs the
    // selection asks the table for its selection model each time, as a switch replaces it.
    if (pairTable->model() != m_filter)
        pairTable->setModel(m_filter);
}

void DictionaryEditor::renderCounts()
{
    const QString pairs = tr("Pairs: %1").arg(m_pairs->pairCount());
    const qsizetype unaskable = m_pairs->unaskableCount();
    // With 12 pairs, 3 of them unaskable, the label reads "Pairs: 12, cannot be asked: 3"; with
    // none it is just "Pairs: 12".
    countsLabel->setText(unaskable == 0 ? pairs
                                        : tr("%1, cannot be asked: %2").arg(pairs).arg(unaskable));
    m_undoAction->setEnabled(m_pairs->canUndo());
    m_redoAction->setEnabled(m_pairs->canRedo());
}
