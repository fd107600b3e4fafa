#pragma once

#include "positionsahead.h"
#include "qst.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringView>

// Each different answer text of a test's pairs, once, for the wrong choices of a question.
class DistinctAnswers
{
public:
    void start(const qstlist &pairs);

    // Draws the first tries of the next question's picks ahead and starts fetching them; the
    // draws stay uniform, as each try that does not qualify is followed by fresh ones.
    void prepare(QRandomGenerator &generator);
    // Starts fetching the prepared tries' texts, once their views have had time to arrive.
    void fetchTexts() const;

    // Up to `wanted` (at most three) different texts in random order, none equal to the question on
    // display or to the right answer; fewer only when the pairs hold no more such texts.
    QList<QStringView> drawOthers(QRandomGenerator &generator, QStringView question,
                                  QStringView rightAnswer, qsizetype wanted);

private:
    QList<QStringView> drawFromFew(QRandomGenerator &generator, QStringView question,
                                   QStringView rightAnswer, qsizetype wanted) const;
    QList<QStringView> drawFromMany(QRandomGenerator &generator, QStringView question,
                                    QStringView rightAnswer, qsizetype wanted);

    // Views into the pairs the test was started with, which outlive them.
    QList<QStringView> m_texts;
    // Positions in m_texts of the picks' first tries.
    PositionsAhead<3> m_tries;
};
