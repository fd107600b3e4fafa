// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"
#include "dictionary/memory/review.h"
#include "dictionary/memory/schedule.h"
#include "dictionary/pairlist.h"

#include <QHash>
#include <QList>
#include <array>
#include <memory>
#include <optional>

// What the learner knows of a dictionary's pairs: the grade of both translations of each pair,
// 16 bytes a pair. Only a dictionary kept as KVTML keeps progress; a default-constructed
// Progress keeps none and grades nothing.
//
// Copies share the grades, as a running test shares the dictionary's pairs: a test grades
// through the copy it began with, so after Inverse it still grades the translation it asked,
// and after Load its answers no longer touch the dictionary shown.
class Progress
{
public:
    // The first and the second translation of a pair as the file holds them.
    enum Translation { First, Second };

    Progress() = default;
    // Keeps progress for pairs added later by append().
    static Progress kept();

    bool isKept() const { return m_store != nullptr; }
    qsizetype size() const;

    // Adds a pair's two grades while a file is read, in the file's order.
    void append(const Grade &first, const Grade &second);
    // The same, each grade marked as answered since (so that a save writes it) or not.
    void append(const Grade &first, const Grade &second, bool firstAnswered, bool secondAnswered);
    // Marks the pair appended last deactivated: KDE's programs leave it out of practice, and
    // here it is shown but never asked, due or counted.
    void deactivateLast();
    // Gives back the room appending left over, so that the grades keep 16 bytes a pair.
    void squeeze();

    // The grade of the word pair asks for: its answer, the second translation unless inverted.
    Grade answerGrade(qsizetype pair) const { return grade(pair, answerTranslation()); }
    void setAnswerGrade(qsizetype pair, const Grade &grade);
    Grade grade(qsizetype pair, Translation translation) const;
    // Whether a translation was answered since the file was read, so saving writes its grade.
    bool wasAnswered(qsizetype pair, Translation translation) const;
    Translation answerTranslation() const { return m_inverted ? First : Second; }
    // The translation a column of the pairs shows: 0 the question, 1 the answer.
    Translation translationOf(int column) const
    {
        return (column == 1) == m_inverted ? First : Second;
    }

    bool hasDeactivated() const { return m_store && !m_store->deactivated.isEmpty(); }
    bool isDeactivated(qsizetype pair) const;
    // The pairs a test over all of them asks, in increasing order: all but the deactivated.
    QList<qsizetype> activePairs() const;

    // The same grades with each pair asking the other way round, shared.
    Progress inverted() const;
    // The grades of after's pairs, each pair taking those of the first pair of before with the
    // same question and answer not taken yet; any other pair is not practised. Not shared.
    Progress following(const PairList &before, const PairList &after) const;
    // Keeps progress for count pairs, none of them practised, as a dictionary begins to.
    static Progress notPractised(qsizetype count);

    // The pairs whose answer is due at now, in increasing order, and their count.
    QList<qsizetype> duePairs(qint64 now) const;
    qsizetype dueCount(qint64 now) const;
    // The first moment after now at which a word not due at now becomes due; none when every
    // word is due already or none ever will be.
    std::optional<qint64> nextDueAt(qint64 now) const;
    // dueCount() as the window shows it after every answer: the grades set since the last
    // count are counted at once, the time passed only once the count is older than
    // dueCountLag seconds, when it is counted again.
    qsizetype recentDueCount(qint64 now) const;
    static constexpr qint64 dueCountLag = 60;
    // The next recentDueCount() counts afresh, as when time has made a word due.
    void forgetDueCount() const;

    // What the progress view shows for one direction.
    struct Summary
    {
        std::array<qsizetype, Grade::levelCount> levels {};
        qsizetype dueNow = 0;
        qsizetype dueWithinDay = 0;
        qsizetype dueWithinWeek = 0;
    };
    Summary summary(qint64 now) const;

    // The words' memories from the review log, by translation (2k + t for translation t of pair
    // k), and the schedule that reads them; this session's answers are replayed on top. Until
    // then, or without a schedule, every word is due by its grade.
    void setMemories(QHash<qsizetype, Fsrs::Card> memories, std::shared_ptr<const Schedule> plan);
    bool hasSchedule() const { return m_store && m_store->schedule; }
    const Schedule *schedule() const { return m_store ? m_store->schedule.get() : nullptr; }
    // The memory of the word pair asks for; nothing when its answers are not known.
    std::optional<Fsrs::Card> answerMemory(qsizetype pair) const;
    // When the word pair asks for is due: the one due moment of the program. Nothing for a
    // word due at once.
    std::optional<qint64> answerDueAt(qsizetype pair) const;

    // Keeps an answer to the word pair asks for until the dictionary is saved, which writes it
    // to the review log; review's card is named then.
    void recordAnswer(qsizetype pair, const Review &review);
    // The last answer recorded was right after all.
    void rerateLastAnswer(Fsrs::Rating rating);
    struct SessionAnswer
    {
        qsizetype translation = 0; // 2k + t
        Review review;
    };
    QList<SessionAnswer> sessionAnswers() const
    {
        return m_store ? m_store->session : QList<SessionAnswer>();
    }
    void clearSessionAnswers();

    // Grows by one with every grade set, so that the dictionary knows what was saved.
    quint64 changes() const { return m_store ? m_store->changes : 0; }

private:
    struct Store
    {
        QList<quint64> packed; // translation t of pair k at 2k + t
        QHash<qsizetype, Grade> wide; // grades too large to pack, by the same index
        quint64 changes = 0;
        QList<qsizetype> deactivated; // pairs, in increasing order; few or none
        // The last recentDueCount() of each answer translation, kept up with the grades set.
        struct DueCount
        {
            qint64 at = 0;
            qsizetype count = 0;
            bool valid = false;
        };
        std::array<DueCount, 2> due;
        // The last nextDueAt() of each answer translation, brought nearer by the grades set
        // since: a grade set never needs the whole dictionary looked at again.
        struct NextDue
        {
            std::optional<qint64> at;
            bool valid = false;
        };
        std::array<NextDue, 2> next;
        std::shared_ptr<const Schedule> schedule;
        QHash<qsizetype, Fsrs::Card> memories; // from the log and this session's answers
        QHash<qsizetype, Fsrs::Card> logged; // from the log alone
        QList<SessionAnswer> session;
    };

    Grade unpack(qsizetype index) const;
    std::optional<qint64> dueAt(qsizetype index, const Grade &grade) const;
    // Counts a change of index's due moment into the kept due counts.
    template<typename Change> void changeDue(qsizetype index, Change change);
    void replaySession();
    // Visits the answer grade of every pair not deactivated with its levels and date only.
    template<typename Visit> void forEachAnswer(Visit visit) const;

    std::shared_ptr<Store> m_store;
    bool m_inverted = false;
};
