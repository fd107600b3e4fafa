#include "distinctanswers.h"

#include "draw.h"
#include "prefetch.h"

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
    m_tries.reset();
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

void DistinctAnswers::prepare(QRandomGenerator &generator)
{
    // Few texts are all read on every question anyway.
    if (m_texts.size() <= fewTexts)
        return;
    m_tries.advance(generator, m_texts.size());
    for (const auto &positions : { m_tries.next(), m_tries.later() }) {
        for (const qsizetype position : positions)
            Prefetch(&m_texts.at(position));
    }
}

void DistinctAnswers::fetchTexts() const
{
    for (const qsizetype position : m_tries.next()) {
        if (position >= 0)
            PrefetchText(m_texts.at(position));
    }
}

QList<QStringView> DistinctAnswers::drawOthers(QRandomGenerator &generator, QStringView question,
                                               QStringView rightAnswer, qsizetype wanted)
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
                                                 QStringView rightAnswer, qsizetype wanted)
{
    QList<QStringView> taken;
    const auto qualifies = [&](QStringView text) {
        return !IsExcluded(text, question, rightAnswer) && !taken.contains(text);
    };
    for (qsizetype pick = 0; pick < wanted; ++pick) {
        // The prepared try first, then fresh draws until one qualifies.
        qsizetype position = m_tries.take(std::size_t(pick));
        if (position < 0)
            position = Draw(generator, m_texts.size());
        while (!qualifies(m_texts.at(position)))
            position = Draw(generator, m_texts.size());
        taken.append(m_texts.at(position));
    }
    return taken;
}
