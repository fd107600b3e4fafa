// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the next question: the write test's, and the multiple-choice test's with its choices.
#include "quiz/blanks.h"
#include "quiz/draw.h"
#include "quiz/questiondraws.h"
#include "quiz/quiz.h"

#include <algorithm>
#include <array>

void Quiz::drawWriteQuestion()
{
    m_writeGrading.questionDrawn();
    m_state.setCurrentIndex(drawOtherQuestion(m_generator, m_state.pairs(), m_state.unanswered(),
                                              m_writePage.questionCaption));
    showWriteQuestion();
}

void Quiz::showWriteQuestion()
{
    m_writePage.questionCaption = m_state.currentPair().question().toString();
    m_writePage.blankedAnswer = blankedAnswer(m_state.currentSide(), m_state.currentSidePair());
}

void Quiz::drawChoiceQuestion()
{
    m_choiceGrading.questionDrawn();
    // After a wrong answer the same question may come straight back.
    m_state.setCurrentIndex(m_state.unanswered().draw(m_generator));
    m_choicePage.questionCaption = m_state.currentPair().question().toString();
    m_choicePage.blankedAnswer = blankedAnswer(m_state.currentSide(), m_state.currentSidePair());
    drawChoices();
}

void Quiz::drawChoices()
{
    constexpr int otherCount = ChoicePage::choiceCount - 1;
    const int rightSlot = int(drawIndex(m_generator, ChoicePage::choiceCount));
    m_state.setRightSlot(rightSlot);
    const WordPair current = m_state.currentPair();
    const QString rightAnswer = askedAnswer(m_state.currentSide(), m_state.currentSidePair());
    // No other button may hold a translation the dictionary gives the question.
    QStringList translations;
    // The choices come from the side the right answer is on.
    const PairList &side = m_state.currentSide();
    side.forEachPairAsking(current.question(),
                           [&](qsizetype pair) { translations.append(askedAnswer(side, pair)); });
    const QStringList drawn = drawOtherAnswers(m_generator, side, m_choicePage.questionCaption,
                                               translations, otherCount);
    std::array<std::optional<QString>, otherCount> others;
    std::copy(drawn.cbegin(), drawn.cend(), others.begin());
    // Where answers are short, the empty buttons are shuffled too: were they always the last
    // ones, the enabled buttons would give away the right one.
    if (drawn.size() < otherCount) {
        for (int i = otherCount - 1; i > 0; --i)
            std::swap(others.at(i), others.at(drawIndex(m_generator, i + 1)));
    }
    auto other = others.cbegin();
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot) {
        const std::optional<QString> caption = slot == rightSlot ? rightAnswer : *other++;
        m_choicePage.choiceCaptions.at(slot) = caption.value_or(QString());
        m_choicePage.choiceEnabled.at(slot) = caption.has_value();
    }
}
