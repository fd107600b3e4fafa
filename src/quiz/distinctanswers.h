#pragma once

#include "qst.h"

#include <QRandomGenerator>
#include <QStringList>

// Each different answer text of a test's pairs, once, for the wrong choices of a question.
class DistinctAnswers
{
public:
    void start(const qstlist &pairs);

    // Up to `wanted` (at most three) different texts in random order, none equal to the question on
    // display or to the right answer; fewer only when the pairs hold no more such texts.
    QStringList drawOthers(QRandomGenerator &generator, const QString &question,
                           const QString &rightAnswer, qsizetype wanted) const;

private:
    QStringList drawFromFew(QRandomGenerator &generator, const QString &question,
                            const QString &rightAnswer, qsizetype wanted) const;
    QStringList drawFromMany(QRandomGenerator &generator, const QString &question,
                             const QString &rightAnswer, qsizetype wanted) const;

    QStringList m_texts;
};
