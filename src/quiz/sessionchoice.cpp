// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sessionchoice.h"

#include "quiz/draw.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The first count of the pairs in random order, the others after them in no order.
void shuffleFirst(QList<qsizetype> &pairs, qsizetype count, QRandomGenerator &generator)
{
    // Each of the first count places swaps with itself or a later one: for 2 of 5 pairs, place 0
    // draws from 0 to 4 and place 1 from 1 to 4.
    count = std::min(count, pairs.size());
    for (qsizetype i = 0; i < count; ++i)
        std::swap(pairs[i], pairs[i + drawIndex(generator, pairs.size() - i)]);
}

// Turns one request into the questions to ask. A way is a direction of asking: a mixed plan has
// two, so each pair then stands for two questions.
class Session
{
public:
    explicit Session(const SessionRequest &request)
        : m_request(request)
        , m_mixed(request.plan.direction == StudyPlan::Direction::Mixed)
    { }

    bool inPractice(qsizetype pair) const
    {
        // An empty mask means every pair; any other needs a bit for each pair.
        return m_request.inPractice.isEmpty() || m_request.inPractice.testBit(pair);
    }

    // The grades of the words asked one of the ways.
    const Progress &grades(int way) const
    {
        return way == 0 ? m_request.grades : m_request.otherGrades;
    }
    // When a pair's word is due, as the program's one due moment says; nothing: due at once.
    std::optional<qint64> dueAt(qsizetype pair, int way) const
    {
        return grades(way).answerDueAt(pair);
    }
    bool isDue(qsizetype pair, int way) const
    {
        const std::optional<qint64> at = dueAt(pair, way);
        return !at || *at <= m_request.now;
    }
    int ways() const { return m_mixed ? 2 : 1; }
    // The second way's questions follow all of the first's: with 100 pairs, pair 7 is question 7
    // one way and 107 the other.
    qsizetype question(qsizetype pair, int way) const { return way * m_request.pairCount + pair; }

    // Every question of the pairs in practice, or those due.
    SessionChoice unlimited() const
    {
        SessionChoice choice;
        // The flag stands for the whole list, so no indexes are written out.
        if (!m_request.dueOnly && m_request.inPractice.isEmpty()) {
            choice.everyQuestion = true;
            choice.pairCount = m_request.pairCount;
            return choice;
        }
        for (qsizetype pair = 0; pair < m_request.pairCount; ++pair) {
            if (!inPractice(pair))
                continue;
            bool asked = false;
            for (int way = 0; way < ways(); ++way) {
                if (!m_request.dueOnly || isDue(pair, way)) {
                    choice.questions.append(question(pair, way));
                    asked = true;
                }
            }
            // Adds 0 or 1: a pair due both ways gives two questions but counts as one word.
            choice.pairCount += asked;
        }
        return choice;
    }

    // The plan's words, as the summary of chooseSession() says.
    SessionChoice limited(QRandomGenerator &generator) const
    {
        // Counts words, not questions, so a mixed session of 10 words may ask 20 questions. Zero
        // or less sets no limit.
        const qsizetype size = m_request.plan.sessionSize > 0
            ? qsizetype(m_request.plan.sessionSize)
            : m_request.pairCount;
        const qsizetype newWords
            = m_request.plan.newWords > 0 ? qsizetype(m_request.plan.newWords) : size;
        QList<std::pair<qint64, qsizetype>> due; // by the moment the word fell due
        QList<qsizetype> fresh;
        QList<qsizetype> rest;
        const bool graded = m_request.grades.isKept();
        for (qsizetype pair = 0; pair < m_request.pairCount; ++pair) {
            if (!inPractice(pair))
                continue;
            // Without grades no word is known to be new or due, so all go to the rest and are
            // picked at random.
            if (!graded) {
                rest.append(pair);
                continue;
            }
            // A word practised one way and not the other is due the other way now.
            std::optional<qint64> earliest;
            bool practised = false;
            for (int way = 0; way < ways(); ++way) {
                practised = practised || grades(way).answerGrade(pair).isPractised();
                // A missing due moment counts as now, which sorts the word behind those already
                // overdue.
                const qint64 at = dueAt(pair, way).value_or(m_request.now);
                earliest = earliest ? std::min(*earliest, at) : at;
            }
            // New words are picked out first; lacking a due moment, they would otherwise pass as
            // due and escape the limit on new words.
            if (!practised)
                fresh.append(pair);
            else if (*earliest <= m_request.now)
                due.append({ *earliest, pair });
            else if (!m_request.dueOnly)
                rest.append(pair);
        }
        QList<qsizetype> words;
        const qsizetype dueTaken = std::min(size, due.size());
        // Longest overdue first, equal moments by pair index; only the part that is taken gets
        // sorted.
        std::partial_sort(due.begin(), due.begin() + dueTaken, due.end());
        for (qsizetype i = 0; i < dueTaken; ++i)
            words.append(due.at(i).second);
        // Due words go first, then new ones, then the rest. With size 20, 5 new words allowed, 12
        // due and 30 new, it takes 12, then min(8, 5, 30) = 5, then up to 3 of the rest.
        const qsizetype freshTaken = std::min({ size - words.size(), newWords, fresh.size() });
        shuffleFirst(fresh, freshTaken, generator);
        words.append(fresh.first(freshTaken));
        if (graded && m_request.dueOnly)
            rest.clear();
        const qsizetype restTaken = std::min(size - words.size(), rest.size());
        shuffleFirst(rest, restTaken, generator);
        words.append(rest.first(restTaken));

        SessionChoice choice;
        choice.pairCount = words.size();
        for (const qsizetype pair : std::as_const(words)) {
            for (int way = 0; way < ways(); ++way) {
                // When only due words are asked, a word chosen for one way is not asked the other
                // way unless that is due too.
                if (!m_request.dueOnly || isDue(pair, way))
                    choice.questions.append(question(pair, way));
            }
        }
        return choice;
    }

private:
    // A reference, so the request must outlive the session; chooseSession() keeps the session
    // local.
    const SessionRequest &m_request;
    bool m_mixed;
};

} // namespace

SessionChoice chooseSession(const SessionRequest &request, QRandomGenerator &generator)
{
    const Session session(request);
    // With no grades kept nothing can be called due, and the empty choice makes begin() return
    // false.
    if (request.dueOnly && !request.grades.isKept())
        return {};
    return request.plan.limitsSession() ? session.limited(generator) : session.unlimited();
}

SessionRequest sessionRequest(const Selection &selection, const PairList &dictPairs,
                              const Progress &progress, qint64 now)
{
    SessionRequest request;
    request.pairCount = dictPairs.size();
    request.inPractice = selection.inPractice;
    // A deactivated entry is shown in the list but never asked, as the file says.
    if (progress.hasDeactivated()) {
        // The empty mask has to be spelled out before a bit can be cleared: 3 pairs with pair 1
        // deactivated become 1, 0, 1.
        if (request.inPractice.isEmpty())
            request.inPractice = QBitArray(dictPairs.size(), true);
        for (qsizetype pair = 0; pair < dictPairs.size(); ++pair) {
            if (progress.isDeactivated(pair))
                request.inPractice.clearBit(pair);
        }
    }
    request.plan = selection.plan;
    // Way 0 reads these grades, so they must be those of the plan's own direction. The other
    // grades are filled only for a mixed plan, the one case with a second way.
    request.grades = selection.plan.direction == StudyPlan::Direction::AnswersToQuestions
        ? progress.inverted()
        : progress;
    if (selection.plan.direction == StudyPlan::Direction::Mixed)
        request.otherGrades = progress.inverted();
    request.dueOnly = selection.words == Selection::Due;
    request.now = now;
    return request;
}
