// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Options page: Load, Inverse and the list's menu.
#include "app/widgets/dictionarylistview.h"
#include "app/widgets/dictionarymodel.h"
#include "app/widgets/keyboardmenukey.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"
#include "dictionary/formats/filekinds.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

void TForm1::connectOptions()
{
    connect(loadButton, &QPushButton::clicked, this, &TForm1::load);
    // Ctrl+O, as every desktop program has it, in no menu of the window's own.
    auto *openAction = new QAction(this);
    openAction->setObjectName(QStringLiteral("openDictionaryAction"));
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addWindowAction(openAction);
    connect(openAction, &QAction::triggered, this, &TForm1::load);
    connect(inverseButton, &QToolButton::clicked, this, &TForm1::invertLanguages);
    giveKey(inverseButton, QKeySequence(Qt::CTRL | Qt::Key_I),
            tr("Swaps the two languages of the list"));
    // From the other pages too: a key of the window's while the button is not shown, so that
    // the two never compete for the key.
    auto *inverseKey = new QShortcut(inverseButton->shortcut(), this);
    inverseKey->setEnabled(false);
    connect(inverseKey, &QShortcut::activated, inverseButton, &QToolButton::click);
    connect(pageTabs, &QTabWidget::currentChanged, inverseKey, [this, inverseKey] {
        inverseKey->setEnabled(pageTabs->currentWidget() != optionsTab);
    });
    listView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport.
    connect(listView, &QListView::customContextMenuRequested, this,
            [this](const QPoint &pos) { listContextMenu(listView->viewport()->mapToGlobal(pos)); });
    // From the keyboard the menu is about the current row, wherever it opens.
    new KeyboardMenuKey(listView,
                        [this](const QPoint &at) { popupListMenu(at, listView->currentIndex()); });
}

void TForm1::load()
{
    if (!maybeSave())
        return;
    const std::optional<QString> chosen = m_ui.getOpenFileName(this, openDialogRequest());
    if (chosen)
        loadFile(*chosen);
}

OpenFileRequest TForm1::openDialogRequest() const
{
    OpenFileRequest request;
    request.directory = QDir(m_workingFolder).absoluteFilePath(QStringLiteral("Res"));
    request.selectedFile = m_dictionary.lastConfirmedPath();
    request.nameFilters = loadFilters();
    request.defaultSuffix = QStringLiteral("dct");
    return request;
}

void TForm1::loadFile(const QString &path)
{
    const DictionaryUpdate update = m_dictionary.loadDictionary(path);
    renderDictionary(update);
    if (update.rowsChanged)
        updateSpokenLanguages();
    if (!update.error.isEmpty())
        m_ui.showError(this, update.error);
}

void TForm1::invertLanguages()
{
    const DictionaryUpdate update = m_dictionary.invertDictionary();
    renderDictionary(update);
    if (update.rowsChanged)
        m_speech->swapLanguages();
}

void TForm1::listContextMenu(const QPoint &globalPos)
{
    popupListMenu(globalPos, listView->indexAt(listView->viewport()->mapFromGlobal(globalPos)));
}

void TForm1::popupListMenu(const QPoint &globalPos, const QModelIndex &row)
{
    m_speech->prepareMenu(row.isValid() ? row.row() : -1);
    m_listMenu->popupForList(globalPos);
}

void TForm1::renderDictionary(const DictionaryUpdate &update)
{
    if (update.rowsChanged) {
        m_listModel->setList(m_dictionary.list());
        // Shift+F9 speaks no answer of the pairs just replaced, nor in the languages swapped.
        m_quiz.forgetCheckedAnswer();
        forgetCharacterBarLetters();
        // Other words, or the other way round: their next due moment is not the last one's.
        m_dueScheduledAt = ~quint64(0);
    }
    if (update.status) {
        watchDictionaryFile();
        m_dictionaryStatus = *update.status;
        m_showsVerdict = false;
        statusBar->showMessage(*update.status);
    }
    if (update.rating) {
        effectivityBar->setValue(update.rating->progress);
        effectivityLabel->setText(update.rating->text);
        effectivityBar->setAccessibleDescription(update.rating->text);
    }
    // The status just shown says whether the grades are saved.
    m_gradesShown = m_dictionary.progress().changes();
    if (update.rowsChanged) {
        renderProgress();
        noteUnplayedSounds();
    }
    renderMemoryLater();
}
