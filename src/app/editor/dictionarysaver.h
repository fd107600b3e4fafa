// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/platform/uiservices.h"
#include "dictionary/dictionary.h"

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
    // A dictionary of no file of its own is saved in newFileFolder unless the user browses.
    DictionarySaver(UiServices &ui, Dictionary &dictionary, const QString &newFileFolder);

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
    bool maySetAside(QWidget *parent, const std::function<void(const DictionaryUpdate &)> &render);

private:
    // The save dialog opens in the dictionary's folder, offering its name when asked to.
    SaveFileRequest saveRequest(bool offerName) const;

    UiServices &m_ui;
    Dictionary &m_dictionary;
    QString m_newFileFolder;
};
