// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's editing of the dictionary: the editor's two ways in, what its closing and
// saving do, and the question before edits not saved would be replaced.
#include "app/editor/dictionaryeditor.h"
#include "app/widgets/languagerow.h"
#include "app/widgets/progressview.h"
#include "app/window/listmenu.h"
#include "app/window/tform1.h"
#include "app/window/windowspeech.h"
#include "dictionary/editing/pairmodel.h"
#include "dictionary/formats/dictionaryencoding.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <memory>

void TForm1::connectEditing()
{
    m_saveAction = new QAction(tr("Save"), this);
    m_saveAction->setObjectName(QStringLiteral("saveDictionaryAction"));
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction = new QAction(tr("Save As…"), this);
    m_saveAsAction->setObjectName(QStringLiteral("saveDictionaryAsAction"));
    m_saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    for (QAction *action : { m_saveAction, m_saveAsAction })
        addWindowAction(action);
    // The window's only menu offers them too, so that Save is found without its key.
    m_listMenu->addFileActions(m_saveAction, m_saveAsAction);
    connect(m_listMenu->editAction(), &QAction::triggered, this, [this] { editDictionary(false); });
    connect(m_listMenu->newAction(), &QAction::triggered, this, [this] { editDictionary(true); });
    connect(m_saveAction, &QAction::triggered, this, [this] { saveDictionary(false); });
    connect(m_saveAsAction, &QAction::triggered, this, [this] { saveDictionary(true); });
    // The speech glue keeps them from the window's start, before its controls are built.
    m_saver.setSideLanguages([this] { return m_speech->languages(); });
}

void TForm1::saveDictionary(bool saveAs)
{
    const std::optional<DictionaryUpdate> saved
        = m_saver.save(this, PairRows(m_dictionary.list(), m_dictionary.pairEntries()), saveAs);
    if (saved)
        renderDictionary(*saved);
}

void TForm1::editDictionary(bool startNew)
{
    if (startNew && !maybeSave())
        return;
    const SourceFormat format = startNew ? SourceFormat() : m_dictionary.format();
    auto *languages = new LanguageRow(format);
    // The editor gets the list itself, not a copy kept here, so that once a save has handed it
    // the saved lines, the lines it opened can be freed.
    DictionaryEditor editor(
        startNew ? DictionaryList() : m_dictionary.list(), format,
        [this, startNew, &editor, languages](bool saveAs) {
            const bool saved
                = saveEdited(editor, *languages, saveAs, startNew && !editor.savedAny());
            if (saved)
                editor.setDocumentName(dictionaryName(), false);
            return saved;
        },
        this);
    // The sides' languages, from the speech boxes' list, as the headers name them.
    languages->offerLanguages([this] { return m_speech->voiceLanguages(); });
    editor.setLanguageRow(languages);
    connect(languages, &LanguageRow::changed, &editor, [&editor, languages] {
        editor.languagesChosen(LanguageRow::headerName(languages->question()),
                               LanguageRow::headerName(languages->answer()));
    });
    // The grades as the dictionary holds them now, saved edits included.
    if (!startNew && m_dictionary.progress().isKept()) {
        editor.showLevels([this](qsizetype pair) {
            const Progress &progress = m_dictionary.progress();
            const bool graded = pair >= 0 && pair < progress.size();
            return ProgressView::levelName(graded ? progress.answerGrade(pair).level()
                                                  : Grade::NotPractised);
        });
    }
    if (!startNew && !m_dictionary.lessons().isEmpty()) {
        // A row's entry leads to its lesson; the entries are looked up only for an edited row.
        std::shared_ptr<QHash<qint32, qint32>> lessonOfEntry;
        editor.showLessons([this, lessonOfEntry](qsizetype pair, qint32 entry) mutable {
            const Lessons &lessons = m_dictionary.lessons();
            const QList<qint32> &entries = m_dictionary.pairEntries();
            qint32 lesson = -1;
            if (pair >= 0 && pair < entries.size() && entries.at(pair) == entry) {
                lesson = lessons.lessonOf(pair);
            } else if (entry >= 0) {
                if (!lessonOfEntry) {
                    lessonOfEntry = std::make_shared<QHash<qint32, qint32>>();
                    for (qsizetype known = 0; known < entries.size(); ++known)
                        lessonOfEntry->insert(entries.at(known), lessons.lessonOf(known));
                }
                lesson = lessonOfEntry->value(entry, -1);
            }
            return lesson < 0 ? QString() : lessons.lesson(lesson).name;
        });
    }
    if (startNew)
        editor.setDocumentName(tr("New dictionary"), true);
    else
        editor.setDocumentName(dictionaryName(), m_dictionary.isUnsaved());
    m_ui.runDialog(&editor);

    // Pairs saved and not changed since are the program's already; a new dictionary is taken
    // even unchanged, as asked for.
    const PairModel &pairs = editor.pairs();
    if (pairs.isModified() || (startNew && !editor.savedAny())) {
        const DictionaryUpdate update = m_dictionary.adoptEdited(
            pairLines(pairs.rows()), startNew && !editor.savedAny(), pairs.rows().entries());
        renderDictionary(update);
        if (!update.error.isEmpty())
            m_ui.showError(this, update.error);
    }
    nameEditedLanguages(editor, *languages);
    // Edited pairs keep the languages they had, which the user may have chosen; a new
    // dictionary's are guessed from its letters once it is taken.
    if (startNew && (editor.savedAny() || m_dictionary.isNew()))
        updateSpokenLanguages();
}

void TForm1::nameEditedLanguages(const DictionaryEditor &editor, const LanguageRow &languages)
{
    if (!editor.languagesChanged())
        return;
    const auto name = [](QLocale::Language language) {
        return language == QLocale::AnyLanguage ? QString() : QLocale::languageToString(language);
    };
    const auto locale = [](QLocale::Language language) {
        return language == QLocale::AnyLanguage ? QString() : QLocale::languageToCode(language);
    };
    const QLocale::Language question = languages.question();
    const QLocale::Language answer = languages.answer();
    m_dictionary.nameLanguages(name(question), locale(question), name(answer), locale(answer));
    updateSpokenLanguages();
}

bool TForm1::saveEdited(DictionaryEditor &editor, const LanguageRow &languages, bool saveAs,
                        bool startedNew)
{
    PairModel &pairs = editor.pairs();
    // The text built for the program's dictionary is the one written.
    const DictionaryList lines = pairLines(pairs.rows());
    const DictionaryUpdate taken
        = m_dictionary.adoptEdited(lines, startedNew, pairs.rows().entries());
    renderDictionary(taken);
    if (!taken.error.isEmpty()) {
        m_ui.showError(this, taken.error);
        return false;
    }
    // A new dictionary's sides are its own, as far as its words tell, not those of the one
    // shown before it: a KVTML file is written with them.
    if (startedNew)
        updateSpokenLanguages();
    nameEditedLanguages(editor, languages);
    const std::optional<DictionaryUpdate> saved
        = m_saver.save(this, pairs.rows(), saveAs, lines.text());
    if (saved)
        renderDictionary(*saved);
    // The editor reads its pairs off the program's lines, whatever the file became, rather
    // than keep the lines it opened beside them; a KVTML file gave added pairs their entries.
    // A save merged with another program's changes shows the pairs as merged.
    if (saved && saved->rowsChanged)
        pairs.open(m_dictionary.list(), m_dictionary.pairEntries());
    else
        pairs.readFrom(lines, m_dictionary.pairEntries());
    return saved.has_value();
}

QString TForm1::dictionaryName() const
{
    if (m_dictionary.path().isEmpty())
        return m_dictionary.isNew() ? tr("New dictionary") : Dictionary::defaultStatus();
    return QFileInfo(m_dictionary.path()).fileName();
}

bool TForm1::maybeSave()
{
    return m_saver.maybeSave(this,
                             [this](const DictionaryUpdate &update) { renderDictionary(update); });
}
