// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/effectivity.h"
#include "dictionary/formats/dictionaryfile.h"
#include "dictionary/lessons.h"
#include "dictionary/memory/reviewlog.h"
#include "dictionary/pairlist.h"
#include "dictionary/progress.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

// What a dictionary command asks the window to show; whatever is unset stays as it is.
struct DictionaryUpdate
{
    bool rowsChanged = false; // the list shows the dictionary's new lines
    std::optional<QString> status; // the status bar's new text
    std::optional<EffectivityRating> rating;
    QString error; // why the command stopped, for an error box; empty when it did not
};

// The dictionary the program works on: its lines, the pairs every test draws from, the path
// last confirmed for Load and the effectivity rating. Start-up, Load and Inverse go through
// here; a running test keeps the pairs it began with.
class Dictionary
{
    Q_DECLARE_TR_FUNCTIONS(Dictionary)

public:
    // The status bar's text while the default dictionary is shown, or was meant to be.
    static QString defaultStatus();

    const DictionaryList &list() const { return m_pairs.list(); }
    const PairList &pairs() const { return m_pairs; }
    // The path confirmed last in the open dialog, whether or not it could be read.
    const QString &lastConfirmedPath() const { return m_lastConfirmedPath; }

    // Takes the default dictionary read at start-up from path, or reports why it could not be
    // read. It is saved back there like any file, and shown as the default all the same.
    DictionaryUpdate startWith(const DictionaryReadResult &read, const QString &path = {});
    // Starts with a file the user named instead of the default: shown as Load shows it and
    // remembered for the dialog. When it cannot be taken, the default dictionary (read only
    // then) is taken as at a plain start, and the error names the file first.
    DictionaryUpdate startWithFile(const QString &path, const DictionaryReadResult &read,
                                   const std::function<DictionaryReadResult()> &readDefault,
                                   const QString &defaultPath = {});
    // Reads the file confirmed in the open dialog; on failure everything stays as it was,
    // except that the path is remembered for the dialog.
    DictionaryUpdate loadDictionary(const QString &confirmedPath);
    // The same for a file already read.
    DictionaryUpdate loadDictionary(const QString &confirmedPath, const DictionaryReadResult &read);
    // Swaps the two lines of every pair and drops an unpaired last line.
    DictionaryUpdate invertDictionary();

    // The file the dictionary was read from or saved to; empty for a new one.
    const QString &path() const { return m_path; }
    const SourceFormat &format() const { return m_format; }
    bool isNew() const { return m_isNew; }
    // Whether it is the default dictionary, read at start-up (and maybe saved in place since).
    bool isDefault() const { return m_isDefault; }
    // Whether the pairs were edited, or answers graded, since they were read or saved.
    bool isUnsaved() const { return pairsUnsaved() || progressUnsaved(); }
    // Whether the pairs or the lessons in practice changed since they were read or saved.
    bool pairsUnsaved() const { return m_unsaved || m_lessons.inPractice() != m_savedInPractice; }
    // The answers graded since the file was read or saved.
    quint64 unsavedAnswers() const { return m_progress.changes() - m_savedChanges; }
    // The grades of the pairs as they ask now; kept only for a dictionary kept as KVTML 2.
    // A test grades through its copy, which the window then reports with progressChanged().
    const Progress &progress() const { return m_progress; }
    // The file's lessons and the one of each pair; none for a file that keeps no lessons.
    const Lessons &lessons() const { return m_lessons; }
    // Puts lessons in practice or out of it, one value a lesson, as the study plan's OK does;
    // a change marks the dictionary not saved, and a save writes it into the file.
    DictionaryUpdate setLessonsInPractice(const QList<bool> &inPractice);
    // Which lessons the file holds in practice as it was read or last saved.
    const QList<bool> &savedInPractice() const { return m_savedInPractice; }
    // The status bar's text after answers were graded.
    DictionaryUpdate progressChanged() const;
    // Whether Save may write over the file: it is known, can be replaced, and it is
    // either of a kind written back whole holding nothing the pairs leave out, or a KVTML 2
    // file, whose pairs are written back into it.
    bool canSaveInPlace() const { return saveInPlaceObstacle().isEmpty(); }
    // Why Save cannot write over the file, as the Save As it goes to says; empty when it can.
    QString saveInPlaceObstacle() const;
    // Whether a save in place could replace the file (through its links, its target).
    bool fileReplaceable() const;
    // Takes the lines of edited pairs as Load takes a file's, marked not saved; a new
    // dictionary forgets the file it came from. entries names each pair's KVTML entry.
    DictionaryUpdate adoptEdited(const DictionaryList &lines, bool startedNew,
                                 const QList<qint32> &entries = {});
    // Names the languages of the questions and of the answers as a file names them (a KVTML
    // file's identifiers: a name and a locale); a change marks the dictionary not saved.
    void nameLanguages(const QString &questionName, const QString &questionLocale,
                       const QString &answerName, const QString &answerLocale);
    // The KVTML entry of each pair, when the file is one that can be written back into.
    const QList<qint32> &pairEntries() const { return m_format.kvtml.pairEntries; }
    // The pairs are now in the file at path, written in format.
    DictionaryUpdate markSaved(const QString &path, const SourceFormat &format);
    // The same after a save merged with another program's changes: lines and progress, the
    // pairs as written, are the dictionary's from then on, and summary says what was merged.
    DictionaryUpdate markMerged(const QString &path, const SourceFormat &format,
                                const DictionaryList &lines, const Progress &progress,
                                const QString &summary);

    // The answers given since the file was read or saved, for the review log.
    QList<Review> unsavedReviews() const;
    // The cards of the pairs as they are asked now, as the review log names them.
    QSet<qint64> answerCardKeys() const;
    // Schedules the words by plan on their memories in log; false, the words staying due by
    // their grades, when it cannot be read.
    bool recallMemories(ReviewLog &log, std::shared_ptr<const Schedule> plan);

private:
    // Takes the list and its pairs, or leaves everything as it was and says why not.
    QString setList(const DictionaryList &list);
    // Square brackets mark blanks in a KVTML dictionary only, as in KWordQuiz.
    void markBlanks();
    // Keeps the details the file gave its pairs with the pairs, after m_path is set.
    void takeDetails(const QHash<qsizetype, EntryDetails> &details);
    // After an edit, each pair keeps the details of the entry it came from.
    void followDetails(const PairList &before, const QList<qint32> &entriesBefore,
                       const QList<qint32> &entriesNow);

    QString statusText() const;
    bool progressUnsaved() const { return m_progress.changes() != m_savedChanges; }
    void setProgress(const Progress &progress);
    void setLessons(const Lessons &lessons);

    PairList m_pairs; // and the lines they are read off
    QString m_lastConfirmedPath;
    QString m_path;
    SourceFormat m_format;
    bool m_isNew = false;
    bool m_isDefault = false;
    bool m_unsaved = false;
    Progress m_progress;
    quint64 m_savedChanges = 0; // of m_progress when it was read or saved
    Lessons m_lessons;
    QList<bool> m_savedInPractice;
};
