#include "distinctanswers.h"

#include "draw.h"

#include <QSet>

namespace {

// With more texts than this, at most four excluded ones (question, right answer, two already
// taken) leave over half of the draws good; with fewer, an explicit list avoids any retry.
constexpr qsizetype fewTexts = 8;

bool IsExcluded(QStringView text, QStringView question, QStringView rightAnswer)
{
    return text == question || text == rightAnswer;
}

} // namespace

void DistinctAnswers::start(const qstlist &pairs)
{
    m_texts.clear();
    QSet<QStringView> known;
    known.reserve(pairs.size());
    for (const qst &pair : pairs) {
        const qsizetype before = known.size();
        known.insert(pair.answer());
        if (known.size() > before)
            m_texts.append(pair.answer());
    }
}

QList<QStringView> DistinctAnswers::drawOthers(QRandomGenerator &generator, QStringView question,
                                               QStringView rightAnswer, qsizetype wanted) const
{
    Q_ASSERT(wanted <= 3);
    if (m_texts.size() <= fewTexts)
        return drawFromFew(generator, question, rightAnswer, wanted);
    return drawFromMany(generator, question, rightAnswer, wanted);
}

QList<QStringView> DistinctAnswers::drawFromFew(QRandomGenerator &generator, QStringView question,
                                                QStringView rightAnswer, qsizetype wanted) const
{
    QList<QStringView> candidates;
    for (const QStringView text : m_texts) {
        if (!IsExcluded(text, question, rightAnswer))
            candidates.append(text);
    }
    // A partial Fisher-Yates shuffle: the first `taken` entries are a uniform random sample.
    const qsizetype taken = qMin(wanted, candidates.size());
    for (qsizetype i = 0; i < taken; ++i)
        candidates.swapItemsAt(i, i + Draw(generator, candidates.size() - i));
    candidates.resize(taken);
    return candidates;
}

QList<QStringView> DistinctAnswers::drawFromMany(QRandomGenerator &generator, QStringView question,
                                                 QStringView rightAnswer, qsizetype wanted) const
{
    QList<QStringView> taken;
    while (taken.size() < wanted) {
        const QStringView text = m_texts.at(Draw(generator, m_texts.size()));
        if (!IsExcluded(text, question, rightAnswer) && !taken.contains(text))
            taken.append(text);
    }
    return taken;
}
