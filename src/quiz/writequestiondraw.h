#pragma once

#include "indexset.h"
#include "teststate.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <optional>

// Picks the write test's next question: uniformly among the pairs not yet answered right whose
// question differs from the one on display; when there is none, among all pairs not yet
// answered right, so that the draw always ends.
//
// Rejection against the unanswered pairs is cheap while the question on display holds at most
// three quarters of them. Beyond that, the pairs with other questions are kept in a set of their
// own; a different question can only come to dominate after the unanswered pairs have shrunk to a
// third, so rebuilding that set costs O(1) amortised per question.
class WriteQuestionDraw
{
public:
    // Counts the questions of a freshly started test, every pair unanswered.
    void start(const TestState &state);
    // To be told each pair answered right, after the state has struck it.
    void strike(const qst &pair, qsizetype index);

    // The next question's pair. A candidate drawn ahead over all pairs (or -1) is taken when it
    // qualifies, which keeps the draw uniform (see PairCandidate).
    qsizetype next(QRandomGenerator &generator, const TestState &state, const QString &shown,
                   qsizetype candidate);

private:
    qsizetype drawRejecting(QRandomGenerator &generator, const TestState &state,
                            const QString &shown) const;
    void focusOn(const QString &dominant, const TestState &state);

    // Unanswered pairs per question text, viewing the pairs the test was started with.
    QHash<QStringView, qsizetype> m_unansweredPerQuestion;
    // The dominant question and the unanswered pairs that ask something else.
    std::optional<QString> m_dominant;
    IndexSet m_others;
};
