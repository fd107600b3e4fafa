// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/uiservices.h"
#include "dictionary/dictionary.h"
#include "dictionary/formats/kvtmlmerge.h"
#include "dictionary/formats/kvtmlwriter.h"
#include "dictionary/sidelanguages.h"

#include <QCoreApplication>
#include <optional>

class PairRows;
class QWidget;

// Saves the program's dictionary: in place when the file takes it whole, else under a name
// asked for; any failure shown in one box, leaving the file and the pairs as they were.
class DictionarySaver
{
    Q_DECLARE_TR_FUNCTIONS(DictionarySaver)

public:
    // A dictionary of no file of its own is saved in the folder of the one last opened or
    // saved, else in newFileFolder, unless the user browses.
    DictionarySaver(UiServices &ui, Dictionary &dictionary, const QString &newFileFolder);
    // The sides' languages as the program knows them, which a new KVTML file names.
    void setSideLanguages(std::function<SideLanguages()> languages)
    {
        m_sideLanguages = std::move(languages);
    }

    // The log a save as KVTML appends the session's answers to; none when null.
    void setReviewLog(ReviewLog *log) { m_reviewLog = log; }

    // Writes rows, the dictionary's pairs; what the window shows after the save, or nothing
    // when it was cancelled or failed. builtText, when not null, is the rows' text as
    // linePairsText builds it, which a .dct is then written from.
    std::optional<DictionaryUpdate> save(QWidget *parent, const PairRows &rows, bool saveAs,
                                         QStringView builtText = {});
    // Writes rows as a new dictionary under a name asked for, leaving the program's dictionary
    // as it is; false when cancelled or failed (the failure shown).
    bool saveCopy(QWidget *parent, const PairRows &rows);
    // With edits not saved, asks whether to save them first; true when the caller may go on
    // and replace them.
    bool maybeSave(QWidget *parent, const std::function<void(const DictionaryUpdate &)> &render);

private:
    // The save dialog opens in the dictionary's folder, offering its name when asked to.
    SaveFileRequest saveRequest(bool offerName) const;
    // The file's bytes in format, which a KVTML file's document follows; false when they
    // cannot be (the failure shown) or the user cancelled. A KVTML file gets the grades of
    // progress, one a row, when it keeps them.
    bool encode(QWidget *parent, const PairRows &rows, SourceFormat &format, QStringView builtText,
                QByteArray &bytes, const Progress &progress = {});
    // The rows put onto a KVTML file as another program saved it since, bytes now; nothing
    // when the file is of no kind merged or cannot be read.
    std::optional<KvtmlMerge> mergeWith(QWidget *parent, const QByteArray &now,
                                        const PairRows &rows);
    // The format of a new file of kind for a dictionary read in kept.
    static SourceFormat newFileFormat(const SourceFormat &kept, DictionaryKind kind);
    KvtmlLanguages newFileLanguages(const SourceFormat &format, const PairRows &rows) const;

    UiServices &m_ui;
    Dictionary &m_dictionary;
    QString m_newFileFolder;
    std::function<SideLanguages()> m_sideLanguages;
    ReviewLog *m_reviewLog = nullptr;
};
