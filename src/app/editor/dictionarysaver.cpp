// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/dictionarysaver.h"

#include "app/platform/uiservices.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "files/safesave.h"

#include <QFileInfo>

DictionarySaver::DictionarySaver(UiServices &ui, Dictionary &dictionary,
                                 const QString &newFileFolder)
    : m_ui(ui)
    , m_dictionary(dictionary)
    , m_newFileFolder(newFileFolder)
{ }

std::optional<DictionaryUpdate> DictionarySaver::save(QWidget *parent, const PairRows &rows,
                                                      bool saveAs, QStringView builtText)
{
    QString path = m_dictionary.path();
    SourceFormat format = m_dictionary.format();
    if (saveAs || !m_dictionary.canSaveInPlace()) {
        const std::optional<SaveFileChoice> choice
            = m_ui.getSaveFileName(parent, saveRequest(true));
        if (!choice)
            return std::nullopt;
        path = choice->path;
        // Another kind keeps the languages, which no file of it can name.
        const SourceFormat kept = format;
        format = plainFormat(choice->kind);
        format.questionLanguage = kept.questionLanguage;
        format.answerLanguage = kept.answerLanguage;
    }
    EncodedPairs encoded = encodePairs(rows, format, builtText);
    if (!encoded.encodable) {
        if (!m_ui.askYesNo(parent,
                           tr("Some characters cannot be written in the file's encoding, %1. "
                              "Save it in UTF-8 instead?")
                               .arg(format.encoding)))
            return std::nullopt;
        format.encoding = QStringLiteral("UTF-8");
        format.byteOrderMark = false;
        encoded = encodePairs(rows, format, builtText);
    }
    if (const QString error = saveFileSafely(path, encoded.bytes); !error.isEmpty()) {
        m_ui.showError(parent, error);
        return std::nullopt;
    }
    return m_dictionary.markSaved(path, format);
}

bool DictionarySaver::saveCopy(QWidget *parent, const PairRows &rows)
{
    const std::optional<SaveFileChoice> choice = m_ui.getSaveFileName(parent, saveRequest(false));
    if (!choice)
        return false;
    // Every kind Save As offers is UTF-8, which writes any text.
    const EncodedPairs encoded = encodePairs(rows, plainFormat(choice->kind));
    if (const QString error = saveFileSafely(choice->path, encoded.bytes); !error.isEmpty()) {
        m_ui.showError(parent, error);
        return false;
    }
    return true;
}

SaveFileRequest DictionarySaver::saveRequest(bool offerName) const
{
    const QString path = m_dictionary.path();
    const QFileInfo file(path);
    SaveFileRequest request;
    request.directory = path.isEmpty() ? m_newFileFolder : file.absolutePath();
    request.selectedFile = path.isEmpty() || !offerName ? QString() : file.completeBaseName();
    return request;
}

bool DictionarySaver::maySetAside(QWidget *parent,
                                  const std::function<void(const DictionaryUpdate &)> &render)
{
    if (!m_dictionary.isUnsaved())
        return true;
    switch (m_ui.askUnsavedChanges(parent)) {
    case UnsavedAnswer::Save: {
        const std::optional<DictionaryUpdate> saved
            = save(parent, PairRows(m_dictionary.list()), false);
        if (saved)
            render(*saved);
        return saved.has_value();
    }
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}
