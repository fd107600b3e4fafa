/*
 * Builds a pair over one text: either joins both words and cuts at the question's length, so "cat"
 * and "Katze" split at 3, or takes ready views, which debug builds check lie inside that text.
 */
#include "qst.h"

qst::qst(const QString &question, const QString &answer)
    : m_text(question + answer)
    , m_question(QStringView(m_text).first(question.size()))
    , m_answer(QStringView(m_text).sliced(question.size()))
{ }

qst::qst(const QString &text, QStringView question, QStringView answer)
    : m_text(text)
    , m_question(question)
    , m_answer(answer)
{
    Q_ASSERT(question.isEmpty()
             || (question.data() >= text.constData()
                 && question.data() + question.size() <= text.constData() + text.size()));
    Q_ASSERT(answer.isEmpty()
             || (answer.data() >= text.constData()
                 && answer.data() + answer.size() <= text.constData() + text.size()));
}
