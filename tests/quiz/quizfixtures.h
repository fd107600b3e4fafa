// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/dictionarylist.h"
#include "dictionary/pairs.h"
#include "quiz/quiz.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <utility>

// Helpers shared by the quiz tests. The generator is seeded so that every run draws the same.

inline Quiz SeededQuiz(quint32 seed = 1234)
{
    return Quiz(QRandomGenerator(seed));
}

using TextPairs = QList<std::pair<QString, QString>>;

// The pairs of a dictionary holding the texts in order, each line ended so that an empty
// last answer still counts.
inline PairList Pairs(const TextPairs &texts)
{
    QString text;
    for (const auto &[question, answer] : texts)
        text += question + u'\n' + answer + u'\n';
    return buildPairs(DictionaryList::fromText(text));
}

// count pairs, pair i asking question(i) and expecting answer(i).
template<typename Question, typename Answer>
PairList NumberedPairs(int count, Question question, Answer answer)
{
    TextPairs texts;
    for (int i = 0; i < count; ++i)
        texts.append({ question(i), answer(i) });
    return Pairs(texts);
}

// Two pairs asking b and c, then `count` pairs all asking a.
inline TextPairs Dominated(int count)
{
    TextPairs texts { { QStringLiteral("b"), QStringLiteral("x") },
                      { QStringLiteral("c"), QStringLiteral("y") } };
    for (int i = 0; i < count; ++i)
        texts.append({ QStringLiteral("a"), QString::number(i) });
    return texts;
}

inline PairList DogCat()
{
    return Pairs({ { QStringLiteral("dog"), QStringLiteral("Hund") },
                   { QStringLiteral("cat"), QStringLiteral("Katze") } });
}

// A word with two translations: pairs 0 and 1 ask the same word.
inline PairList Dogs()
{
    return Pairs({ { QStringLiteral("Hund"), QStringLiteral("dog") },
                   { QStringLiteral("Hund"), QStringLiteral("hound") },
                   { QStringLiteral("Katze"), QStringLiteral("cat") },
                   { QStringLiteral("Maus"), QStringLiteral("mouse") } });
}

inline WordPair CurrentPair(const Quiz &quiz)
{
    return quiz.state().pairs().at(quiz.state().currentIndex());
}

inline QStringList Lines(const StatisticsLines &statistics)
{
    QStringList lines;
    for (int i = 0; i < StatisticsLines::count; ++i)
        lines.append(statistics.line(i));
    return lines;
}

inline QList<quint64> Revisions(const StatisticsLines &statistics)
{
    QList<quint64> revisions;
    for (int i = 0; i < StatisticsLines::count; ++i)
        revisions.append(statistics.revision(i));
    return revisions;
}

// Everything a page shows, in one text, so that "nothing changed" is one comparison.
inline QString Describe(const WritePage &page)
{
    QStringList parts { page.questionCaption, Lines(page.statistics).join(u'/'),
                        QString::number(int(page.frame)), page.entryText };
    for (const bool enabled : { page.entryEnabled, page.checkEnabled, page.lengthHintEnabled,
                                page.firstLetterHintEnabled, page.nextEnabled })
        parts.append(QString::number(enabled));
    for (const quint64 revision : Revisions(page.statistics))
        parts.append(QString::number(revision));
    return parts.join(u'|');
}

inline QString Describe(const ChoicePage &page)
{
    QStringList parts { page.questionCaption, Lines(page.statistics).join(u'/'),
                        QString::number(int(page.frame)) };
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot)
        parts << page.choiceCaptions.at(slot) << QString::number(page.choiceEnabled.at(slot));
    for (const quint64 revision : Revisions(page.statistics))
        parts.append(QString::number(revision));
    return parts.join(u'|');
}

inline QString Describe(const Quiz &quiz)
{
    return QStringList { Describe(quiz.writePage()),
                         Describe(quiz.choicePage()),
                         QString::number(quiz.state().currentIndex()),
                         QString::number(quiz.state().rightCount()),
                         QString::number(quiz.state().wrongCount()),
                         QString::number(quiz.state().totalCount()),
                         QString::number(quiz.state().jokerCount()),
                         QString::number(quiz.state().rightSlot()),
                         quiz.jokersMessage() }
        .join(u'#');
}

// Restarts a test until it opens with the given question.
inline void StartWriteTestOn(Quiz &quiz, const PairList &pairs, const QString &question)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
        if (quiz.writePage().questionCaption == question)
            return;
    }
    QFAIL(qPrintable(QStringLiteral("the write test never opened with ") + question));
}

// Restarts the write test until it asks the given pair, where two pairs share a question.
inline void StartWriteTestAt(Quiz &quiz, const PairList &pairs, qsizetype pair)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        QVERIFY(quiz.begin(Quiz::Test::Write, Selection::All, pairs));
        if (quiz.state().currentIndex() == pair)
            return;
    }
    QFAIL(qPrintable(QStringLiteral("the write test never asked pair %1").arg(pair)));
}

inline void StartChoiceTestOn(Quiz &quiz, const PairList &pairs, const QString &question)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QVERIFY(quiz.begin(Quiz::Test::Choice, Selection::All, pairs));
        if (quiz.choicePage().questionCaption == question)
            return;
    }
    QFAIL(qPrintable(QStringLiteral("the choice test never opened with ") + question));
}

// The write test's draw rule: an unanswered pair, with another question than the one shown
// before unless every unanswered pair asks that same question.
inline void VerifyWriteDraw(const Quiz &quiz, const QString &shownBefore)
{
    const WordPair pair = CurrentPair(quiz);
    QVERIFY(quiz.state().unanswered().contains(quiz.state().currentIndex()));
    QCOMPARE(quiz.writePage().questionCaption, pair.question().toString());
    bool anotherQuestionLeft = false;
    for (qsizetype index = 0; index < quiz.state().pairs().size(); ++index)
        anotherQuestionLeft = anotherQuestionLeft
            || (quiz.state().unanswered().contains(index)
                && quiz.state().pairs().question(index).toString() != shownBefore);
    if (anotherQuestionLeft)
        QVERIFY2(pair.question().toString() != shownBefore, qPrintable(pair.question().toString()));
}

// The choice rule: the right answer once, at the right slot; the other captions different from
// each other, the question and every answer of a pair asking it, as many as the pairs allow; the
// rest empty and disabled.
inline void VerifyChoices(const Quiz &quiz)
{
    const ChoicePage &page = quiz.choicePage();
    const WordPair pair = CurrentPair(quiz);
    QVERIFY(quiz.state().unanswered().contains(quiz.state().currentIndex()));
    QCOMPARE(page.questionCaption, pair.question().toString());
    QCOMPARE(page.choiceCaptions.at(quiz.state().rightSlot()), pair.answer().toString());
    QVERIFY(page.choiceEnabled.at(quiz.state().rightSlot()));

    QSet<QString> possible;
    for (const WordPair &other : quiz.state().pairs())
        possible.insert(other.answer().toString());
    possible.remove(pair.question().toString());
    // No translation the dictionary gives the question stands beside the right answer.
    for (const WordPair &other : quiz.state().pairs()) {
        if (other.question() == pair.question())
            possible.remove(other.answer().toString());
    }

    QSet<QString> shown;
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot) {
        const QString &caption = page.choiceCaptions.at(slot);
        if (slot == quiz.state().rightSlot())
            continue;
        if (!page.choiceEnabled.at(slot)) {
            QVERIFY(caption.isEmpty());
            continue;
        }
        QVERIFY2(possible.contains(caption), qPrintable(caption));
        QVERIFY2(!shown.contains(caption), qPrintable(caption));
        shown.insert(caption);
    }
    QCOMPARE(shown.size(), qMin(possible.size(), qsizetype(ChoicePage::choiceCount - 1)));
}

// The first enabled button whose caption is, or is not, the right answer; -1 when none.
inline int ChoiceSlot(const Quiz &quiz, bool right)
{
    const ChoicePage &page = quiz.choicePage();
    for (int slot = 0; slot < ChoicePage::choiceCount; ++slot) {
        const bool isRight = page.choiceCaptions.at(slot) == CurrentPair(quiz).answer().toString();
        if (page.choiceEnabled.at(slot) && isRight == right)
            return slot;
    }
    return -1;
}
