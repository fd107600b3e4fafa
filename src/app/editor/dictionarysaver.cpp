// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/editor/dictionarysaver.h"

#include "app/platform/uiservices.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/filekinds.h"
#include "dictionary/formats/kvtmlinpractice.h"
#include "dictionary/formats/kvtmlreader.h"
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
    const QString obstacle = saveAs ? QString() : m_dictionary.saveInPlaceObstacle();
    if (saveAs || !obstacle.isEmpty()) {
        SaveFileRequest request = saveRequest(true);
        request.reason = obstacle;
        const std::optional<SaveFileChoice> choice = m_ui.getSaveFileName(parent, request);
        if (!choice)
            return std::nullopt;
        path = choice->path;
        // A KVTML document saved as KVTML is written whole under the new name; any other
        // kind, or a document that cannot be written back, makes a new file.
        if (choice->kind != format.kind || fileKind(choice->kind).writing != KindWriting::Back
            || format.kvtml.isNull())
            format = newFileFormat(format, choice->kind);
    }
    // Written in place over a file another program changed since: merged, or asked about.
    std::optional<KvtmlMerge> merged;
    if (path == m_dictionary.path()) {
        if (const std::optional<QByteArray> now = format.file.changedBytes(path)) {
            merged = mergeWith(parent, *now, rows);
            if (!merged) {
                switch (m_ui.askChangedFile(parent, path)) {
                case ChangedFileAnswer::Overwrite:
                    break;
                case ChangedFileAnswer::SaveAs:
                    return save(parent, rows, true, builtText);
                case ChangedFileAnswer::Cancel:
                    return std::nullopt;
                }
            }
        }
    }
    QByteArray bytes;
    if (merged) {
        format.kvtml = merged->document;
        if (!encode(parent, PairRows(merged->lines, merged->entries), format, {}, bytes,
                    merged->progress))
            return std::nullopt;
    } else if (!encode(parent, rows, format, builtText, bytes, m_dictionary.progress())) {
        return std::nullopt;
    }
    if (const QString error = saveFileSafely(path, bytes); !error.isEmpty()) {
        m_ui.showError(parent, error);
        return std::nullopt;
    }
    // The answers go to the log with the grades they made, once the file holds those; a file
    // of another kind keeps no grades, and its answers are dropped with them.
    if (m_reviewLog && fileKind(format.kind).keepsProgress)
        m_reviewLog->append(m_dictionary.unsavedReviews());
    format.file = FileStamp::ofWritten(path, bytes);
    if (merged)
        return m_dictionary.markMerged(path, format, merged->lines, merged->progress,
                                       merged->summary());
    return m_dictionary.markSaved(path, format);
}

std::optional<KvtmlMerge> DictionarySaver::mergeWith(QWidget *parent, const QByteArray &now,
                                                     const PairRows &rows)
{
    const SourceFormat &format = m_dictionary.format();
    if (format.kind != DictionaryKind::Kvtml || format.kvtml.isNull())
        return std::nullopt;
    const DictionaryReadResult disk = KvtmlReader::read(now);
    if (!disk.error.isEmpty() || disk.format.kvtml.isNull())
        return std::nullopt;
    KvtmlMerge merged = KvtmlMerge::merge(format.kvtml, rows, m_dictionary.progress(), disk);
    // Where both changed one text, the user says whose stays, once for all of them.
    if (!merged.conflicts.isEmpty()
        && !m_ui.askYesNo(parent,
                          tr("Glosso and another program have both changed these words:\n%1\n"
                             "Keep the texts as Glosso has them? No keeps the other program's.")
                              .arg(merged.conflicts.join(u'\n'))))
        merged = KvtmlMerge::merge(format.kvtml, rows, m_dictionary.progress(), disk,
                                   KvtmlMerge::Keep::Theirs);
    return merged;
}

SourceFormat DictionarySaver::newFileFormat(const SourceFormat &kept, DictionaryKind kind)
{
    // Another kind keeps the languages, which no file of it can name.
    SourceFormat format = plainFormat(kind);
    format.questionLanguage = kept.questionLanguage;
    format.answerLanguage = kept.answerLanguage;
    format.questionLocale = kept.questionLocale;
    format.answerLocale = kept.answerLocale;
    // A KVTML file's names are of its translations, which Inverse swapped on the sides.
    if (kept.kvtml.swapped) {
        std::swap(format.questionLanguage, format.answerLanguage);
        std::swap(format.questionLocale, format.answerLocale);
    }
    return format;
}

bool DictionarySaver::encode(QWidget *parent, const PairRows &rows, SourceFormat &format,
                             QStringView builtText, QByteArray &bytes, const Progress &progress)
{
    if (format.kind == DictionaryKind::Kvtml) {
        // Into the file's own document, or a new one for a file of another kind.
        const KvtmlSaved saved = format.kvtml.isNull()
            ? KvtmlWriter::writeNew(newFileLanguages(format, rows), rows, progress)
            : KvtmlWriter::write(format.kvtml, rows, progress);
        if (!saved.error.isEmpty()) {
            m_ui.showError(parent,
                           tr("The dictionary cannot be written as KVTML. %1").arg(saved.error));
            return false;
        }
        KvtmlDocument written = saved.document;
        if (!format.kvtml.isNull()) {
            const QString error = KvtmlInPractice::write(
                written, m_dictionary.lessons().inPractice(), m_dictionary.savedInPractice());
            if (!error.isEmpty()) {
                m_ui.showError(parent,
                               tr("The dictionary cannot be written as KVTML. %1").arg(error));
                return false;
            }
        }
        format.kvtml = written;
        bytes = format.kvtml.bytes;
        return true;
    }
    EncodedPairs encoded = encodePairs(rows, format, builtText);
    if (!encoded.encodable) {
        if (!m_ui.askYesNo(parent,
                           tr("Some characters cannot be written in the file's encoding, %1. "
                              "Save it in UTF-8 instead?")
                               .arg(format.encoding)))
            return false;
        format.encoding = QStringLiteral("UTF-8");
        format.byteOrderMark = false;
        encoded = encodePairs(rows, format, builtText);
    }
    bytes = std::move(encoded.bytes);
    return true;
}

KvtmlLanguages DictionarySaver::newFileLanguages(const SourceFormat &format,
                                                 const PairRows &rows) const
{
    // What the file named, else what the program knows of each side: the languages chosen on
    // the Options page or guessed from a starter folder and the letters.
    const SideLanguages known = m_sideLanguages
        ? m_sideLanguages()
        : guessSideLanguages(format, m_dictionary.path(), pairLines(rows));
    const auto name = [](const QString &named, QLocale::Language language, const QString &side) {
        if (!named.isEmpty())
            return named;
        return language == QLocale::AnyLanguage ? side : QLocale::languageToString(language);
    };
    const auto locale = [](const QString &named, QLocale::Language language) {
        if (!named.isEmpty() || language == QLocale::AnyLanguage)
            return named;
        return QLocale(language).name().section(u'_', 0, 0);
    };
    return { name(format.questionLanguage, known.question, tr("Question")),
             locale(format.questionLocale, known.question),
             name(format.answerLanguage, known.answer, tr("Answer")),
             locale(format.answerLocale, known.answer) };
}

bool DictionarySaver::saveCopy(QWidget *parent, const PairRows &rows)
{
    const std::optional<SaveFileChoice> choice = m_ui.getSaveFileName(parent, saveRequest(false));
    if (!choice)
        return false;
    // Every kind Save As offers is UTF-8, which writes any text.
    SourceFormat format = plainFormat(choice->kind);
    QByteArray bytes;
    if (!encode(parent, rows, format, {}, bytes))
        return false;
    if (const QString error = saveFileSafely(choice->path, bytes); !error.isEmpty()) {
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
    // A dictionary of no file, or the installed default that cannot be written, starts where
    // the user last opened or saved one, else in the documents folder.
    const bool ownFolder
        = !path.isEmpty() && (!m_dictionary.isDefault() || m_dictionary.fileReplaceable());
    const QString last = m_dictionary.lastConfirmedPath();
    if (ownFolder)
        request.directory = file.absolutePath();
    else
        request.directory = last.isEmpty() ? m_newFileFolder : QFileInfo(last).absolutePath();
    request.selectedFile = path.isEmpty() || !offerName ? QString() : file.completeBaseName();
    request.kind
        = offerName ? fileKind(m_dictionary.format().kind).savedAs : DictionaryKind::LinePairs;
    return request;
}

bool DictionarySaver::maybeSave(QWidget *parent,
                                const std::function<void(const DictionaryUpdate &)> &render)
{
    if (!m_dictionary.isUnsaved())
        return true;
    // What is at stake: the edits, the answers, or both.
    QStringList unsaved;
    if (m_dictionary.pairsUnsaved())
        unsaved.append(tr("The dictionary has changes that are not saved."));
    if (const quint64 answers = m_dictionary.unsavedAnswers(); answers > 0) {
        unsaved.append(answers == 1 ? tr("Your last answer is not saved.")
                                    : tr("Your %n answers are not saved.", nullptr,
                                         int(qMin<quint64>(answers, INT_MAX))));
    }
    switch (m_ui.askUnsavedChanges(parent, unsaved.join(u' '))) {
    case UnsavedAnswer::Save: {
        const std::optional<DictionaryUpdate> saved
            = save(parent, PairRows(m_dictionary.list(), m_dictionary.pairEntries()), false);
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
