/*
 * Picks the next pair to ask, avoiding the question on display while another is open. start()
 * counts every pair as open, so it must run before any is struck; strike() must then accompany
 * each pair leaving the state's unanswered set, because next() compares these counts with that
 * set's size. next() tries the candidate, then one random pick, and after a miss either redraws or
 * picks from a list of the other pairs.
 */
#include "writequestiondraw.h"

#include "draw.h"

void WriteQuestionDraw::start(const TestState &state)
{
    m_unansweredPerQuestion.clear();
    m_unansweredPerQuestion.reserve(state.pairs().size());
    for (const qst &pair : state.pairs())
        ++m_unansweredPerQuestion[pair.question()];
    m_dominant.reset();
    m_others.reset(0);
}

void WriteQuestionDraw::strike(const qst &pair, qsizetype index)
{
    const auto count = m_unansweredPerQuestion.find(pair.question());
    Q_ASSERT(count != m_unansweredPerQuestion.end());
    if (--count.value() == 0)
        m_unansweredPerQuestion.erase(count);
    if (m_dominant && pair.question() != *m_dominant)
        m_others.remove(index);
}

qsizetype WriteQuestionDraw::next(QRandomGenerator &generator, const TestState &state,
                                  const QString &shown, qsizetype candidate)
{
    if (candidate >= 0) {
        const qst &pair = state.pairs().at(candidate);
        if (!pair.answered && pair.question() != shown)
            return candidate;
    }
    const IndexSet &unanswered = state.unanswered();
    Q_ASSERT(!unanswered.isEmpty());
    // The first try needs no count and mostly succeeds; after a miss the draws below are still
    // uniform over the pairs that qualify.
    const qsizetype first = unanswered.at(Draw(generator, unanswered.size()));
    if (state.pairs().at(first).question() != shown)
        return first;
    const qsizetype shownCount = m_unansweredPerQuestion.value(QStringView(shown));
    if (shownCount == unanswered.size()) // only the question on display is left: ask it again
        return first;
    // With 8 open pairs, 6 asking the shown question still mean redraws (24 <= 24), while 7 use
    // the list (28 > 24).
    if (4 * shownCount <= 3 * unanswered.size())
        return drawRejecting(generator, state, shown);
    // The list outlives a change of question, since strike() keeps it current, so coming back to
    // the same dominant question needs no new pass.
    if (m_dominant != shown)
        focusOn(shown, state);
    // Not empty here: the return above has handled the case where every open pair asks the shown
    // question.
    return m_others.at(Draw(generator, m_others.size()));
}

qsizetype WriteQuestionDraw::drawRejecting(QRandomGenerator &generator, const TestState &state,
                                           const QString &shown) const
{
    const IndexSet &unanswered = state.unanswered();
    // At least a quarter of the tries succeed, and some pair does ask another question.
    for (;;) {
        const qsizetype index = unanswered.at(Draw(generator, unanswered.size()));
        if (state.pairs().at(index).question() != shown)
            return index;
    }
}

void WriteQuestionDraw::focusOn(const QString &dominant, const TestState &state)
{
    const IndexSet &unanswered = state.unanswered();
    m_dominant = dominant;
    m_others.reset(state.pairs().size());
    for (qsizetype position = 0; position < unanswered.size(); ++position) {
        const qsizetype index = unanswered.at(position);
        if (state.pairs().at(index).question() != dominant)
            m_others.insert(index);
    }
}
