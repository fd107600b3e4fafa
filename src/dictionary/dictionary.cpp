// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary.h"

#include "dictionary/formats/filekinds.h"
#include "dictionary/formats/kvtmlreader.h"
#include "dictionary/memory/dictionarycards.h"
#include "dictionary/pairs.h"
#include "files/replaceablefile.h"

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <new>

QString Dictionary::defaultStatus()
{
    return tr("Default Dictionary");
}

// Takes the default dictionary. The status is set even on failure; everything else changes only
// once setList() has succeeded, so a failed read leaves the dictionary held before as it was.
DictionaryUpdate Dictionary::startWith(const DictionaryReadResult &read, const QString &path)
{
    DictionaryUpdate update;
    update.status = defaultStatus();
    if (!read.error.isEmpty()) {
        update.error = read.error;
        return update;
    }
    update.error = setList(read.list);
    update.rowsChanged = update.error.isEmpty();
    if (update.rowsChanged) {
        m_format = read.format;
        markBlanks();
        setProgress(read.progress);
        setLessons(read.lessons);
        m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        // Comes after setList() and m_path: the details are hung on the new pairs and take their
        // folder from the path.
        takeDetails(read.details);
        m_isDefault = true;
    }
    return update;
}

DictionaryUpdate Dictionary::startWithFile(const QString &path, const DictionaryReadResult &read,
                                           const std::function<DictionaryReadResult()> &readDefault,
                                           const QString &defaultPath)
{
    // A full path, since the dialog shows it as it was confirmed.
    const DictionaryUpdate named = loadDictionary(QFileInfo(path).absoluteFilePath(), read);
    // readDefault is called only below this, so the default is not read at all when the named file
    // loads.
    if (named.error.isEmpty())
        return named;
    DictionaryUpdate update = startWith(readDefault(), defaultPath);
    // The named file's error is kept even when the default loads, so an update can carry an error
    // and changed rows together. If both fail, each error has its own line.
    update.error = update.error.isEmpty() ? named.error : named.error + u'\n' + update.error;
    return update;
}

DictionaryUpdate Dictionary::loadDictionary(const QString &confirmedPath)
{
    return loadDictionary(confirmedPath, readDictionaryFile(confirmedPath));
}

DictionaryUpdate Dictionary::loadDictionary(const QString &confirmedPath,
                                            const DictionaryReadResult &read)
{
    // Kept even when the load fails, unlike m_path, which moves only once the new pairs are in
    // place.
    m_lastConfirmedPath = confirmedPath;
    DictionaryUpdate update;
    if (!read.error.isEmpty()) {
        update.error = read.error;
        return update;
    }
    update.error = setList(read.list);
    if (!update.error.isEmpty())
        return update;
    update.rowsChanged = true;
    m_path = QFileInfo(confirmedPath).absoluteFilePath();
    m_format = read.format;
    markBlanks();
    takeDetails(read.details);
    m_isNew = false;
    m_isDefault = false;
    m_unsaved = false;
    setProgress(read.progress);
    setLessons(read.lessons);
    // Asked last, since the text depends on the path and the flags set above.
    update.status = statusText();
    // The count is added to this one status and is gone from the next statusText(). Three entries
    // left out give the path followed by "(3 entries without a translation left out)". tr() takes
    // an int, so a larger count is capped.
    if (const qsizetype leftOut = read.format.leftOut; leftOut > 0) {
        *update.status += u' '
            + (leftOut == 1 ? tr("(1 entry without a translation left out)")
                            : tr("(%n entries without a translation left out)", nullptr,
                                 int(qMin<qsizetype>(leftOut, INT_MAX))));
    }
    update.rating = rateEffectivity(m_pairs.size());
    return update;
}

// Returns why the dictionary cannot be saved into its own file, or an empty string when it can.
// The dictionary's path and kind are judged first and the file on disk last, so the reason named
// is the first one met.
QString Dictionary::saveInPlaceObstacle() const
{
    if (m_path.isEmpty())
        return m_isNew ? tr("The new dictionary has no file yet.")
                       : tr("The dictionary has no file of its own.");
    const FileKind &kind = fileKind(m_format.kind);
    switch (kind.writing) {
    case KindWriting::Back:
        // Writing back changes the document the file was read from, so without that document there
        // is nothing to write into.
        if (m_format.kvtml.isNull()) {
            return m_format.writeBackObstacle.isEmpty()
                ? tr("Glosso cannot write this KVTML file back into itself.")
                : m_format.writeBackObstacle;
        }
        break;
    case KindWriting::Never:
        return QCoreApplication::translate("Dictionary", kind.neverWrittenReason);
    case KindWriting::Whole:
        if (m_format.holdsMore)
            return tr("The file holds more than its pairs, which writing it anew would lose.");
        if (m_format.leftOut > 0)
            return tr("The file holds %n records without a question or an answer, which writing "
                      "it anew would lose.",
                      nullptr, int(qMin<qsizetype>(m_format.leftOut, INT_MAX)));
        break;
    }
    // Judged on the file the save writes: through links, their last target and its folder.
    return whyNotReplaceable(m_path);
}

// Asks only about the file, not about its format: it can be true while saveInPlaceObstacle() still
// names a reason.
bool Dictionary::fileReplaceable() const
{
    return !m_path.isEmpty() && whyNotReplaceable(m_path).isEmpty();
}

DictionaryUpdate Dictionary::adoptEdited(const DictionaryList &lines, bool startedNew,
                                         const QList<qint32> &entries)
{
    DictionaryUpdate update;
    // Copies, because setList() replaces m_pairs and the assignment further down replaces the
    // entries. Details and grades are carried over by comparing the old with the new.
    const PairList before = m_pairs;
    const QList<qint32> entriesBefore = m_format.kvtml.pairEntries;
    update.error = setList(lines);
    if (!update.error.isEmpty())
        return update;
    if (!startedNew)
        followDetails(before, entriesBefore, entries);
    if (startedNew) {
        // With neither path nor format left, the new dictionary cannot be saved over the file that
        // was open before.
        m_path.clear();
        m_format = SourceFormat();
        m_isNew = true;
        setProgress(Progress());
        setLessons(Lessons());
        m_isDefault = false;
    } else {
        // Grades follow the pairs whose texts the edit left alone.
        if (m_progress.isKept())
            setProgress(m_progress.following(before, m_pairs));
        if (!m_format.kvtml.isNull()) {
            if (!m_lessons.isEmpty())
                m_lessons = m_lessons.following(m_format.kvtml.pairEntries, entries);
            // Assigned after the lessons have followed, as they need the old entries beside the
            // new ones.
            m_format.kvtml.pairEntries = entries;
        } else if (!m_lessons.isEmpty()) {
            // Lessons of a file that cannot be written back follow no entries: the rows are
            // taken as they stand, each pair in no lesson.
            setLessons(Lessons());
        }
    }
    markBlanks();
    m_unsaved = true;
    update.rowsChanged = true;
    update.status = statusText();
    update.rating = rateEffectivity(m_pairs.size());
    return update;
}

void Dictionary::nameLanguages(const QString &questionName, const QString &questionLocale,
                               const QString &answerName, const QString &answerLocale)
{
    // A KVTML file names its translations, which Inverse swapped on the sides.
    const bool swapped = m_format.kvtml.swapped;
    QString &firstName = swapped ? m_format.answerLanguage : m_format.questionLanguage;
    QString &firstLocale = swapped ? m_format.answerLocale : m_format.questionLocale;
    QString &secondName = swapped ? m_format.questionLanguage : m_format.answerLanguage;
    QString &secondLocale = swapped ? m_format.questionLocale : m_format.answerLocale;
    // Names that are already there do not mark the dictionary as unsaved.
    if (firstName == questionName && firstLocale == questionLocale && secondName == answerName
        && secondLocale == answerLocale)
        return;
    firstName = questionName;
    firstLocale = questionLocale;
    secondName = answerName;
    secondLocale = answerLocale;
    m_unsaved = true;
}

DictionaryUpdate Dictionary::markSaved(const QString &path, const SourceFormat &format)
{
    // Made absolute like m_path, so that the comparison below is between paths of the same form.
    // It has to come before m_path is replaced.
    const QString saved = QFileInfo(path).absoluteFilePath();
    // The default saved where it was read stays the default.
    m_isDefault = m_isDefault && saved == m_path;
    // Only a file written back into its own KVTML document keeps its lessons.
    if (format.kind != DictionaryKind::Kvtml || m_format.kvtml.isNull())
        m_lessons = Lessons();
    m_savedInPractice = m_lessons.inPractice();
    m_path = saved;
    m_lastConfirmedPath = m_path;
    // Replaced only after the lessons were dealt with: their test asks whether the format held
    // until now had a KVTML document.
    m_format = format;
    markBlanks();
    m_isNew = false;
    m_unsaved = false;
    // A dictionary saved as KVTML keeps progress from then on; another kind has no room for it.
    if (!fileKind(format.kind).keepsProgress)
        m_progress = Progress();
    else if (!m_progress.isKept())
        m_progress = Progress::notPractised(m_pairs.size());
    // Cleared before the count of changes is taken, so that m_savedChanges describes the progress
    // as it stands after the save.
    m_progress.clearSessionAnswers();
    m_savedChanges = m_progress.changes();
    DictionaryUpdate update;
    update.status = statusText();
    return update;
}

DictionaryUpdate Dictionary::markMerged(const QString &path, const SourceFormat &format,
                                        const DictionaryList &lines, const Progress &progress,
                                        const QString &summary)
{
    DictionaryUpdate update;
    update.error = setList(lines);
    if (!update.error.isEmpty())
        return update;
    // Set before markSaved(), which takes the saved state of progress and lessons from these
    // members.
    m_progress = progress;
    // The lessons as the merged document holds them, another program's changes included.
    m_lessons = KvtmlReader::read(format.kvtml.bytes).lessons;
    update = markSaved(path, format);
    // Set after markSaved(), whose result replaces the whole update. That result always has a
    // status, so the summary can be added to it.
    update.rowsChanged = true;
    update.status = *update.status + QStringLiteral("  ") + summary;
    return update;
}

QString Dictionary::statusText() const
{
    QString name = m_path;
    // The default dictionary goes by its name even when its path is known.
    if (m_isDefault || name.isEmpty())
        name = m_isNew ? tr("New dictionary") : tr("Default Dictionary");
    return isUnsaved() ? tr("%1 (not saved)").arg(name) : name;
}

DictionaryUpdate Dictionary::progressChanged() const
{
    DictionaryUpdate update;
    update.status = statusText();
    return update;
}

DictionaryUpdate Dictionary::setLessonsInPractice(const QList<bool> &inPractice)
{
    DictionaryUpdate update;
    // Without a change the status stays unset.
    if (m_lessons.setInPractice(inPractice))
        update.status = statusText();
    return update;
}

// Also makes the lessons' present choice the saved one. adoptEdited() assigns m_lessons directly
// when the lessons follow an edit, which keeps the earlier saved choice.
void Dictionary::setLessons(const Lessons &lessons)
{
    m_lessons = lessons;
    m_savedInPractice = m_lessons.inPractice();
}

// The count of changes is taken along as the saved one, so progress set here starts out with
// nothing to save.
void Dictionary::setProgress(const Progress &progress)
{
    m_progress = progress;
    m_savedChanges = m_progress.changes();
}

DictionaryUpdate Dictionary::invertDictionary()
{
    // Pairs and progress are turned together, so that the grades stay with the direction they were
    // earned in.
    m_pairs = m_pairs.inverted();
    m_progress = m_progress.inverted();
    // Written back, the questions go on being the translation they were read from.
    m_format.kvtml.swapped = !m_format.kvtml.swapped;
    DictionaryUpdate update;
    update.rowsChanged = true;
    return update;
}

void Dictionary::takeDetails(const QHash<qsizetype, EntryDetails> &details)
{
    if (details.isEmpty())
        return;
    // Relative paths start from the file's folder; the default dictionary's path may be
    // unknown, and then from the working folder.
    auto kept = std::make_shared<PairDetails>();
    // m_path must already be that of the dictionary the details belong to.
    kept->folder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    kept->byPair = details;
    m_pairs.setDetails(std::move(kept));
}

// Carries the details over an edit in two steps: from old pair to entry, then from entry to new
// pair. With entries 10, 11, 12 and details on pair 2, they belong to entry 12; if the first row
// is deleted, the entries are 11, 12 and the details move to pair 1. If either list is empty, the
// new pairs get no details.
void Dictionary::followDetails(const PairList &before, const QList<qint32> &entriesBefore,
                               const QList<qint32> &entriesNow)
{
    const std::shared_ptr<const PairDetails> &details = before.allDetails();
    if (!details || entriesBefore.isEmpty() || entriesNow.isEmpty())
        return;
    // By the entries the pairs came from, which an edit keeps.
    QHash<qint32, EntryDetails> byEntry;
    for (auto it = details->byPair.cbegin(); it != details->byPair.cend(); ++it) {
        // A negative entry marks a pair that came from none, so it has nothing to be followed by.
        if (it.key() < entriesBefore.size() && entriesBefore.at(it.key()) >= 0)
            byEntry.insert(entriesBefore.at(it.key()), it.value());
    }
    auto followed = std::make_shared<PairDetails>();
    followed->folder = details->folder;
    for (qsizetype pair = 0; pair < entriesNow.size(); ++pair) {
        const auto found = byEntry.constFind(entriesNow.at(pair));
        if (entriesNow.at(pair) >= 0 && found != byEntry.cend())
            followed->byPair.insert(pair, *found);
    }
    // The swapped state goes along, so that details of an inverted dictionary stay on their sides.
    m_pairs.setDetails(std::move(followed), before.detailsSwapped());
}

// The mark sits on m_pairs and depends on m_format, so this must run again after either is
// replaced.
void Dictionary::markBlanks()
{
    m_pairs.setMarksBlanks(m_format.kind == DictionaryKind::Kvtml);
}

QString Dictionary::setList(const DictionaryList &list)
{
    // Nothing is replaced until the new pairs are built: a failure leaves the dictionary whole.
    try {
        // buildPairs() finishes before the assignment, so when memory runs out m_pairs is still
        // the old one. Callers test the returned message before they change anything that belongs
        // to the new pairs.
        m_pairs = buildPairs(list);
        return {};
    } catch (const std::bad_alloc &) {
        // The list holds questions and answers as separate lines, so 10 lines are 5 pairs.
        return tr("There is not enough memory to index the dictionary's %1 pairs.")
            .arg(list.count() / 2);
    }
}

QList<Review> Dictionary::unsavedReviews() const
{
    // The cards are made anew for each call, here and in the two methods below, so they match the
    // pairs, progress and format of that moment.
    return DictionaryCards(m_pairs, m_progress, m_format).unsavedReviews();
}

QSet<qint64> Dictionary::answerCardKeys() const
{
    return DictionaryCards(m_pairs, m_progress, m_format).answerKeys();
}

bool Dictionary::recallMemories(ReviewLog &log, std::shared_ptr<const Schedule> plan)
{
    // m_progress is handed to recall() itself as well as to the cards, which is why this method is
    // not const like the two above.
    return DictionaryCards(m_pairs, m_progress, m_format).recall(m_progress, log, std::move(plan));
}
