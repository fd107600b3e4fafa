#pragma once

#include "qst.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringView>

// Each different answer text of a test's pairs, once, for the wrong choices of a question.
class DistinctAnswers
{
public:
    void start(const qstlist &pairs);

    // Up to `wanted` (at most three) different texts in random order, none equal to the question on
    // display or to the right answer; fewer only when the pairs hold no more such texts.
    QList<QStringView> drawOthers(QRandomGenerator &generator, QStringView question,
                                  QStringView rightAnswer, qsizetype wanted) const;

private:
    QList<QStringView> drawFromFew(QRandomGenerator &generator, QStringView question,
                                   QStringView rightAnswer, qsizetype wanted) const;
    QList<QStringView> drawFromMany(QRandomGenerator &generator, QStringView question,
                                    QStringView rightAnswer, qsizetype wanted) const;

    // Views into the pairs the test was started with, which outlive them.
    QList<QStringView> m_texts;
};
