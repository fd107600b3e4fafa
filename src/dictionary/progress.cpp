// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/progress.h"

#include "dictionary/packedgrade.h"

#include <QBitArray>
#include <algorithm>
#include <utility>

namespace {

// Keeps grades, memories and due moments in one store that copies share, so a change made through
// one copy shows in the others. A change to a single word runs inside changeDue(), which corrects
// the cached due count and next due moment in place; appending and replaying drop both caches
// instead. Memories are derived data: the log's cards with the session's answers applied in order,
// rebuilt by replaySession(). Walks over the answers go through forEachAnswer(), which skips
// deactivated pairs.
constexpr qint64 day = 24 * 60 * 60;

} // namespace

Progress Progress::kept()
{
    Progress progress;
    progress.m_store = std::make_shared<Store>();
    return progress;
}

qsizetype Progress::size() const
{
    return m_store ? m_store->packed.size() / 2 : 0;
}

void Progress::append(const Grade &first, const Grade &second)
{
    append(first, second, false, false);
}

void Progress::append(const Grade &first, const Grade &second, bool firstAnswered,
                      bool secondAnswered)
{
    Q_ASSERT(m_store);
    for (const auto &[grade, answered] :
         { std::pair(first, firstAnswered), std::pair(second, secondAnswered) }) {
        // The size before the append is the index the word is about to get, so the wide entry must
        // go in first. With three pairs stored, the new grades land at 6 and 7.
        if (!PackedGrade::fits(grade))
            m_store->wide.insert(m_store->packed.size(), grade);
        m_store->packed.append(PackedGrade::pack(grade, answered));
    }
    // Default values are not valid, so the next question about due words counts the new pair too.
    m_store->due = {};
    m_store->next = {};
}

void Progress::squeeze()
{
    if (m_store)
        m_store->packed.squeeze();
}

Grade Progress::unpack(qsizetype index) const
{
    const quint64 word = m_store->packed.at(index);
    // A wide word holds only levels, so its counts and date come from the entry kept under the
    // same index.
    if (PackedGrade::isWide(word))
        return m_store->wide.value(index);
    return PackedGrade::unpack(word);
}

Grade Progress::grade(qsizetype pair, Translation translation) const
{
    if (!m_store)
        return {};
    return unpack(2 * pair + translation);
}

bool Progress::wasAnswered(qsizetype pair, Translation translation) const
{
    return m_store && PackedGrade::isAnswered(m_store->packed.at(2 * pair + translation));
}

void Progress::setAnswerGrade(qsizetype pair, const Grade &grade)
{
    if (!m_store)
        return;
    const qsizetype index = 2 * pair + answerTranslation();
    // The wide entry and the packed word change together inside the callback, because changeDue()
    // reads the word before and after it. Dropping the old entry when the new grade fits keeps a
    // stale one from being carried along by following().
    changeDue(index, [&] {
        if (PackedGrade::fits(grade))
            m_store->wide.remove(index);
        else
            m_store->wide.insert(index, grade);
        m_store->packed[index] = PackedGrade::pack(grade, true);
    });
    ++m_store->changes;
}

void Progress::deactivateLast()
{
    Q_ASSERT(m_store && size() > 0);
    // Marking the same pair twice adds nothing. The list must stay strictly increasing:
    // isDeactivated() searches it by halves, and forEachAnswer() would get stuck on a duplicate
    // and visit the later deactivated pairs.
    if (m_store->deactivated.isEmpty() || m_store->deactivated.constLast() != size() - 1)
        m_store->deactivated.append(size() - 1);
}

bool Progress::isDeactivated(qsizetype pair) const
{
    return m_store
        && std::binary_search(m_store->deactivated.cbegin(), m_store->deactivated.cend(), pair);
}

QList<qsizetype> Progress::activePairs() const
{
    QList<qsizetype> active;
    active.reserve(size() - (m_store ? m_store->deactivated.size() : 0));
    forEachAnswer([&](qsizetype pair, const Grade &) { active.append(pair); });
    return active;
}

// Runs change between two looks at the word and adds the difference to the cached count. With 10
// words due, one that was due and is then put off gives 0 - 1, leaving 9. The change has to happen
// inside the callback, or both looks see the same state.
template<typename Change> void Progress::changeDue(qsizetype index, Change change)
{
    // One word's change in the count, as of the time it was counted at.
    Store::DueCount &due = m_store->due[index % 2];
    // Judged at the time of the cached count, not at the present, so that the word is added or
    // taken away on the same terms as the rest.
    const auto isDue = [&] {
        const std::optional<qint64> at = dueAt(index, unpack(index));
        return qsizetype(!at || due.at >= *at);
    };
    const qsizetype before = due.valid ? isDue() : 0;
    change();
    if (due.valid)
        due.count += isDue() - before;
    // Only the word changed can come due sooner; one that was the next comes due later, and
    // the moment kept, too early, is looked for again once it has passed.
    if (Store::NextDue &next = m_store->next[index % 2]; next.valid) {
        // With 500 kept, a new moment of 300 replaces it and one of 900 leaves it. A word without
        // a moment is due at once and so is never the next to come due.
        const std::optional<qint64> at = dueAt(index, unpack(index));
        if (at && (!next.at || *at < *next.at))
            next.at = at;
    }
}

// An empty result means due at once. With a schedule, a word that has no memory is passed as a
// null pointer and is still judged by the schedule, not by grade.dueAt().
std::optional<qint64> Progress::dueAt(qsizetype index, const Grade &grade) const
{
    if (!m_store->schedule)
        return grade.dueAt();
    const auto memory = m_store->memories.constFind(index);
    return m_store->schedule->dueAt(grade, memory == m_store->memories.cend() ? nullptr : &*memory);
}

std::optional<Fsrs::Card> Progress::answerMemory(qsizetype pair) const
{
    if (!m_store)
        return std::nullopt;
    const auto memory = m_store->memories.constFind(2 * pair + answerTranslation());
    if (memory == m_store->memories.cend())
        return std::nullopt;
    return *memory;
}

std::optional<qint64> Progress::answerDueAt(qsizetype pair) const
{
    if (!m_store)
        return std::nullopt;
    const qsizetype index = 2 * pair + answerTranslation();
    return dueAt(index, unpack(index));
}

void Progress::setMemories(QHash<qsizetype, Fsrs::Card> memories,
                           std::shared_ptr<const Schedule> plan)
{
    if (!m_store)
        return;
    // Only the log's cards are replaced; answers given before the memories arrived stay in the
    // session and are replayed over them.
    m_store->logged = std::move(memories);
    m_store->schedule = std::move(plan);
    replaySession();
}

// Starts from the logged cards each time, so that running it again does not apply an answer twice.
// The session's order matters, as each answer builds on the card the previous one left; a word
// missing from the log starts from a default card. Any due moment may have moved, so both caches
// are dropped.
void Progress::replaySession()
{
    Store &store = *m_store;
    store.memories = store.logged;
    if (store.schedule) {
        for (const SessionAnswer &answer : std::as_const(store.session)) {
            Fsrs::Card &card = store.memories[answer.translation];
            card = store.schedule->model.answered(card, answer.review.at, answer.review.rating);
        }
    }
    store.due = {};
    store.next = {};
}

void Progress::recordAnswer(qsizetype pair, const Review &review)
{
    if (!m_store)
        return;
    const qsizetype index = 2 * pair + answerTranslation();
    // Stored even without a schedule, so that a later setMemories() can replay it.
    m_store->session.append({ index, review });
    if (!m_store->schedule)
        return;
    changeDue(index, [&] {
        Fsrs::Card &card = m_store->memories[index];
        card = m_store->schedule->model.answered(card, review.at, review.rating);
    });
}

void Progress::rerateLastAnswer(Fsrs::Rating rating)
{
    if (!m_store || m_store->session.isEmpty())
        return;
    // The rating is corrected before the schedule is checked, so a later replay or save sees the
    // new one.
    m_store->session.last().review.rating = rating;
    const qsizetype index = m_store->session.last().translation;
    if (!m_store->schedule)
        return;
    // Replays the word's answers alone: the others are as they were.
    changeDue(index, [&] {
        // The current memory already contains the old rating, so the card is rebuilt from the
        // logged one. If the word was answered twice, both answers are applied again, the second
        // with its new rating.
        Fsrs::Card card = m_store->logged.value(index);
        for (const SessionAnswer &answer : std::as_const(m_store->session))
            if (answer.translation == index)
                card = m_store->schedule->model.answered(card, answer.review.at,
                                                         answer.review.rating);
        m_store->memories.insert(index, card);
    });
}

void Progress::clearSessionAnswers()
{
    if (!m_store)
        return;
    // Saved, the session's answers are the log's own.
    m_store->logged = m_store->memories;
    m_store->session.clear();
}

Progress Progress::notPractised(qsizetype count)
{
    Progress progress = kept();
    progress.m_store->packed.fill(PackedGrade::pack(Grade(), false), 2 * count);
    return progress;
}

// Builds a separate store, so grading through the result leaves this one untouched. before must be
// the pairs these grades belong to, since its positions index the packed words.
Progress Progress::following(const PairList &before, const PairList &after) const
{
    if (!m_store)
        return {};
    Progress progress = notPractised(after.size());
    progress.m_inverted = m_inverted;
    QBitArray taken(before.size());
    QHash<qsizetype, qsizetype> moved; // translation indexes, before to after
    for (qsizetype pair = 0; pair < after.size(); ++pair) {
        qsizetype match = -1;
        before.forEachPairAsking(after.question(pair), [&](qsizetype candidate) {
            // Taking each old pair at most once shares out duplicates in order: if before holds
            // the same pair at 0 and 3 and after holds it at 1 and 2, then 1 takes 0 and 2 takes
            // 3. A third copy would begin unpractised.
            if (match < 0 && !taken.testBit(candidate)
                && before.answer(candidate) == after.answer(pair))
                match = candidate;
        });
        if (match < 0)
            continue;
        taken.setBit(match);
        // pair only grows in this loop, so the new list comes out in increasing order as well.
        if (isDeactivated(match))
            progress.m_store->deactivated.append(pair);
        for (const qsizetype translation : { 0, 1 }) {
            // Old pair 3 matched to new pair 5 moves 6 to 10 and 7 to 11. The word is copied as it
            // is, which keeps its answered bit, and a wide one needs its entry moved to the new
            // index too.
            const qsizetype from = 2 * match + translation;
            const qsizetype to = 2 * pair + translation;
            progress.m_store->packed[to] = m_store->packed.at(from);
            if (const auto wide = m_store->wide.constFind(from); wide != m_store->wide.cend())
                progress.m_store->wide.insert(to, *wide);
            moved.insert(from, to);
        }
    }
    // The words' memories and unsaved answers follow them; a word edited away takes its own.
    Store &store = *progress.m_store;
    store.schedule = m_store->schedule;
    for (auto memory = m_store->logged.cbegin(); memory != m_store->logged.cend(); ++memory)
        if (const auto to = moved.constFind(memory.key()); to != moved.cend())
            store.logged.insert(*to, *memory);
    for (const SessionAnswer &answer : std::as_const(m_store->session))
        if (const auto to = moved.constFind(answer.translation); to != moved.cend())
            store.session.append({ *to, answer.review });
    // Only the logged cards and the session were carried over; this derives the memories from
    // them.
    progress.replaySession();
    return progress;
}

Progress Progress::inverted() const
{
    // The copy shares the store, and the due caches are held per translation, so turning the
    // direction round invalidates neither.
    Progress other = *this;
    other.m_inverted = !m_inverted;
    return other;
}

template<typename Visit> void Progress::forEachAnswer(Visit visit) const
{
    if (!m_store)
        return;
    const QList<quint64> &packed = m_store->packed;
    const qsizetype count = packed.size() / 2;
    auto deactivated = m_store->deactivated.cbegin();
    // Steps through one translation only: indexes 1, 3, 5 normally, 0, 2, 4 when inverted. The
    // deactivated list is walked alongside, which works because both run in increasing order.
    for (qsizetype pair = 0, index = answerTranslation(); pair < count; ++pair, index += 2) {
        if (deactivated != m_store->deactivated.cend() && *deactivated == pair) {
            ++deactivated;
            continue;
        }
        // Only what decides the level and the due time; the counts are left out.
        const quint64 word = packed.at(index);
        Grade grade = PackedGrade::levelsAndDate(word);
        // The due moment depends on the date, which a wide word does not hold.
        if (PackedGrade::isWide(word))
            grade.date = m_store->wide.value(index).date;
        visit(pair, grade);
    }
}

QList<qsizetype> Progress::duePairs(qint64 now) const
{
    QList<qsizetype> due;
    forEachAnswer([&](qsizetype pair, const Grade &grade) {
        const std::optional<qint64> at = dueAt(2 * pair + answerTranslation(), grade);
        if (!at || now >= *at)
            due.append(pair);
    });
    return due;
}

qsizetype Progress::dueCount(qint64 now) const
{
    qsizetype count = 0;
    forEachAnswer([&](qsizetype pair, const Grade &grade) {
        const std::optional<qint64> at = dueAt(2 * pair + answerTranslation(), grade);
        count += !at || now >= *at;
    });
    return count;
}

void Progress::forgetDueCount() const
{
    if (m_store) {
        m_store->due[answerTranslation()].valid = false;
        m_store->next[answerTranslation()].valid = false;
    }
}

std::optional<qint64> Progress::nextDueAt(qint64 now) const
{
    if (!m_store)
        return std::nullopt;
    Store::NextDue &kept = m_store->next[answerTranslation()];
    // The kept moment serves until it is reached: with 500 kept, asking at 400 returns 500, and
    // asking at 500 searches again. A kept answer of none also counts, which spares repeated
    // searches.
    if (kept.valid && (!kept.at || *kept.at > now))
        return kept.at;
    std::optional<qint64> next;
    forEachAnswer([&](qsizetype pair, const Grade &grade) {
        const std::optional<qint64> at = dueAt(2 * pair + answerTranslation(), grade);
        if (at && *at > now && (!next || *at < *next))
            next = at;
    });
    kept = { next, true };
    return next;
}

qsizetype Progress::recentDueCount(qint64 now) const
{
    if (!m_store)
        return 0;
    Store::DueCount &due = m_store->due[answerTranslation()];
    // A count made at 1000 is still used at 1059 and made anew at 1060. A clock set back also
    // forces a new count, as the old one would include words not yet due.
    if (!due.valid || now < due.at || now - due.at >= dueCountLag)
        due = { now, dueCount(now), true };
    return due.count;
}

Progress::Summary Progress::summary(qint64 now) const
{
    Summary summary;
    forEachAnswer([&](qsizetype, const Grade &grade) {
        ++summary.levels.at(grade.level());
        // A word without a due moment counts as due now. The three totals are cumulative: a word
        // due now is in all of them, one due in two days only in the week's.
        const qint64 at = grade.dueAt().value_or(now);
        summary.dueNow += now >= at;
        summary.dueWithinDay += now + day >= at;
        summary.dueWithinWeek += now + 7 * day >= at;
    });
    return summary;
}
