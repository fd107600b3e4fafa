// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random user sessions against the test engine: every step must return quickly and leave the
// shared state consistent, whatever the dictionary and whatever is clicked.
#include "dictionary/pairs.h"
#include "quiz/quiz.h"
#include "watchdog.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// With 200 operations each, this makes 2,000,000 steps for each vocabulary row, and violation()
// runs after each of them.
constexpr int sequenceCount = 10'000;
constexpr int operationsPerSequence = 200;
constexpr std::chrono::seconds stepLimit { 1 };

// The words a dictionary is made of.
enum class Vocabulary {
    // Few distinct words, so that shared questions and answers, empty lines and the word "NULL"
    // turn up often.
    Mixed,
    // Two questions with several translations each.
    RepeatedQuestions,
};

// Draws 0 to 13 lines, so empty dictionaries and odd line counts both occur. With
// RepeatedQuestions the even lines are questions and the odd ones answers: 5 lines give questions
// at 0, 2 and 4, answers at 1 and 3, and a last question without a partner.
DictionaryList randomDictionary(QRandomGenerator &random, Vocabulary vocabulary)
{
    static const QStringList mixed {
        u"a"_s, u"b"_s, u"c"_s, u"NULL"_s, u""_s, u"a "_s, u"Größe"_s
    };
    static const QStringList questions { u"Hund"_s, u"Katze"_s };
    static const QStringList answers { u"dog"_s, u"hound"_s, u"cat"_s, u"puss"_s };
    const int lineCount = int(random.bounded(14));
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        const QStringList &words = vocabulary == Vocabulary::Mixed ? mixed
            : i % 2 == 0                                           ? questions
                                                                   : answers;
        lines.append(words.at(random.bounded(words.size())));
    }
    return DictionaryList::fromText(lines.join(u'\n'));
}

enum class Active { None, Write, Choice };

// What a careful observer of the window knows about the running test.
struct Expectation
{
    // Stays None until a start succeeds, and no step sets it back.
    Active active = Active::None;
    int skips = 0;
    // Indexes into the running test's pairs, not into the dictionary for the next one. As a set it
    // holds a pair once, however often that pair is answered right.
    QSet<qsizetype> answeredRight;
};

// Drives one quiz and keeps its own account of the test in m_expect. step() performs a random
// action and updates that account from what is visible beforehand; violation() then compares it
// with the quiz. m_list and m_pairs are the dictionary for the next begin(), while the checks read
// the running test's pairs from the quiz's state, so a dictionary can be replaced or inverted in
// the middle of a test.
class Session
{
public:
    // Both generators derive from the one seed, so a session can be replayed exactly, yet the quiz
    // draws from a sequence of its own.
    Session(quint32 seed, Vocabulary vocabulary)
        : m_random(seed)
        , m_quiz(QRandomGenerator(seed ^ 0x9e3779b9u))
        , m_vocabulary(vocabulary)
    {
        m_list = randomDictionary(m_random, m_vocabulary);
        m_pairs = buildPairs(m_list);
    }

    // Each of the 15 numbers is equally likely, and 9 and 10 share an action, so a random choice
    // comes up twice as often as the others. Actions whose control is disabled do nothing, as in
    // the window.
    void step()
    {
        const int kinds = 15;
        switch (m_random.bounded(kinds)) {
        case 0:
            begin(Active::Write);
            break;
        case 1:
            begin(Active::Choice);
            break;
        case 2:
            typeAndCheck(currentAnswer());
            break;
        case 3:
            typeAndCheck(currentAnswer() + u'x');
            break;
        case 4:
            typeAndCheck(QString());
            break;
        case 5:
            if (m_quiz.writePage().nextEnabled) {
                // Counted before the skip, because ended() reads the live state. Skips outside a
                // write test, or after its end, are not expected to raise the total.
                if (m_expect.active == Active::Write && !ended())
                    ++m_expect.skips;
                m_quiz.skipQuestion();
            }
            break;
        case 6:
            if (m_quiz.writePage().lengthHintEnabled)
                m_quiz.showLengthHint();
            break;
        case 7:
            if (m_quiz.writePage().firstLetterHintEnabled)
                m_quiz.showFirstLetterHint();
            break;
        case 8:
            // Neither the joker nor the hints touch m_expect, so violation() reports any that
            // changes the right count.
            if (m_quiz.peekAnswer())
                m_quiz.useJoker();
            break;
        case 9:
        case 10:
            choose(int(m_random.bounded(ChoicePage::choiceCount)));
            break;
        case 11:
            // choose() indexes the page with this slot before checking anything else, so it has to
            // be in range even when no test runs.
            choose(m_quiz.state().rightSlot());
            break;
        case 12:
            m_list = m_list.inverted();
            m_pairs = m_pairs.inverted();
            break;
        case 13:
            typeAndCheck(anotherTranslation());
            break;
        default:
            m_list = randomDictionary(m_random, m_vocabulary);
            m_pairs = buildPairs(m_list);
            break;
        }
    }

    // Empty when everything holds, else what does not.
    QString violation() const
    {
        if (m_expect.active == Active::None)
            return m_quiz.peekAnswer() ? u"a peek answers before any test"_s : QString();
        const TestPairs &pairs = m_quiz.state().pairs();
        const qsizetype index = m_quiz.state().currentIndex();
        // Comes first because the later checks use the index to look up a pair.
        if (index < 0 || index >= pairs.size())
            return u"current index %1 outside %2 pairs"_s.arg(index).arg(pairs.size());
        // With 3 right, 2 wrong and 1 skipped, the total must be 6.
        if (m_quiz.state().totalCount()
            != m_quiz.state().rightCount() + m_quiz.state().wrongCount() + m_expect.skips)
            return u"total %1 is not right %2 + wrong %3 + skips %4"_s
                .arg(m_quiz.state().totalCount())
                .arg(m_quiz.state().rightCount())
                .arg(m_quiz.state().wrongCount())
                .arg(m_expect.skips);
        // Catches a pair counted twice: the quiz would say 2 where the set still holds 1.
        if (m_quiz.state().rightCount() != m_expect.answeredRight.size())
            return u"right count %1 but %2 pairs answered right"_s.arg(m_quiz.state().rightCount())
                .arg(m_expect.answeredRight.size());
        const QString caption = m_expect.active == Active::Write
            ? m_quiz.writePage().questionCaption
            : m_quiz.choicePage().questionCaption;
        // Neither vocabulary contains this text, so it cannot be mistaken for a question.
        const bool showsEnd = caption == u"Start over!";
        if (showsEnd != ended())
            return u"\"Start over!\" shown: %1, every pair answered: %2"_s.arg(showsEnd).arg(
                ended());
        // After the end the index may still name an answered pair and the caption is no question,
        // so this check and the next apply only before it.
        if (!ended() && m_expect.answeredRight.contains(index))
            return u"pair %1 is asked again after a right answer"_s.arg(index);
        if (!ended() && caption != pairs.at(index).question().toString())
            return u"caption \"%1\" is not the current question"_s.arg(caption);
        return {};
    }

private:
    // Wrong and skipped pairs do not count, so a test ends only once each pair has been answered
    // right.
    bool ended() const { return m_quiz.state().rightCount() == m_quiz.state().pairs().size(); }

    // Empty when there is no current pair, so step() can call it before any test has begun.
    QString currentAnswer() const
    {
        const qsizetype index = m_quiz.state().currentIndex();
        if (index < 0 || index >= m_quiz.state().pairs().size())
            return {};
        return m_quiz.state().pairs().at(index).answer().toString();
    }

    // The answer of a random pair of the test asking the current question.
    QString anotherTranslation()
    {
        const qsizetype index = m_quiz.state().currentIndex();
        if (index < 0 || index >= m_quiz.state().pairs().size())
            return {};
        // Holds at least the current pair itself, so the bound below is never zero. The pick may
        // be that same pair.
        const QList<qsizetype> asking = pairsAsking(m_quiz.state().pairs().question(index));
        return m_quiz.state()
            .pairs()
            .answer(asking.at(m_random.bounded(int(asking.size()))))
            .toString();
    }

    // Found by looking at every pair, not through the pairs' index.
    QList<qsizetype> pairsAsking(QStringView question) const
    {
        QList<qsizetype> found;
        for (qsizetype pair = 0; pair < m_quiz.state().pairs().size(); ++pair) {
            if (m_quiz.state().pairs().question(pair) == question)
                found.append(pair);
        }
        return found;
    }

    // Right: the answer of any pair asking the current question.
    bool isTranslation(const QString &text) const
    {
        const TestPairs &pairs = m_quiz.state().pairs();
        const QList<qsizetype> asking = pairsAsking(pairs.question(m_quiz.state().currentIndex()));
        return std::any_of(asking.cbegin(), asking.cend(),
                           [&](qsizetype pair) { return pairs.answer(pair) == text; });
    }

    void begin(Active test)
    {
        const bool started = test == Active::Write
            ? m_quiz.begin(Quiz::Test::Write, Selection::All, m_pairs)
            : m_quiz.begin(Quiz::Test::Choice, Selection::All, m_pairs);
        // A test must start exactly when there are pairs. The mismatch aborts here because
        // violation() sees only the state afterwards, not the returned value.
        if (started != !m_pairs.isEmpty())
            qFatal("a test start with %d pairs returned %d", int(m_pairs.size()), started);
        // A refused start leaves the expectations alone, so the following checks still hold the
        // earlier test to its own counts.
        if (started)
            m_expect = { test, 0, {} };
    }

    void typeAndCheck(const QString &text)
    {
        if (!m_quiz.writePage().checkEnabled)
            return;
        m_quiz.setEntryText(text);
        // Index and verdict are taken before checkAnswer() can change the question. The pair asked
        // is the one credited: if pair 0 is Hund/dog and pair 2 Hund/hound, typing "hound" at pair
        // 0 records 0, not 2.
        const qsizetype index = m_quiz.state().currentIndex();
        const bool right = isTranslation(text);
        m_quiz.checkAnswer();
        if (right)
            m_expect.answeredRight.insert(index);
    }

    void choose(int slot)
    {
        const ChoicePage &page = m_quiz.choicePage();
        if (!page.choiceEnabled.at(slot))
            return;
        const qsizetype index = m_quiz.state().currentIndex();
        // Judged by the caption rather than by comparing slots, and read before chooseAnswer() can
        // refill the page.
        const bool right = isTranslation(page.choiceCaptions.at(slot));
        // For Hund with "dog" as the right answer, "hound" in another slot aborts the run, since
        // two choices would then be correct. Empty captions and a repeat of "dog" itself are
        // ignored.
        const bool offersAnother = std::any_of(
            page.choiceCaptions.cbegin(), page.choiceCaptions.cend(), [&](const QString &caption) {
                return caption != page.choiceCaptions.at(m_quiz.state().rightSlot())
                    && !caption.isEmpty() && isTranslation(caption);
            });
        if (offersAnother)
            qFatal("a translation of the question stands beside the right answer");
        m_quiz.chooseAnswer(slot);
        if (right)
            m_expect.answeredRight.insert(index);
    }

    QRandomGenerator m_random;
    Quiz m_quiz;
    Vocabulary m_vocabulary;
    DictionaryList m_list;
    // What the next begin() is given; changing it does not alter what violation() compares
    // against.
    PairList m_pairs;
    Expectation m_expect;
};

} // namespace

// Lets a test data column carry the enum. The macro specialises a Qt template, so it must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Vocabulary)

class TestRandomOperations : public QObject
{
    Q_OBJECT

private slots:
    void everyStepReturnsAndKeepsStateConsistent_data();
    void everyStepReturnsAndKeepsStateConsistent();
};

void TestRandomOperations::everyStepReturnsAndKeepsStateConsistent_data()
{
    QTest::addColumn<Vocabulary>("vocabulary");
    QTest::newRow("mixed words") << Vocabulary::Mixed;
    // Each translation is right, the test still ends, and none is counted twice.
    QTest::newRow("repeated questions") << Vocabulary::RepeatedQuestions;
}

// Each sequence gets a fresh session, while one watchdog serves them all. The first violation ends
// the row.
void TestRandomOperations::everyStepReturnsAndKeepsStateConsistent()
{
    QFETCH(Vocabulary, vocabulary);
    Watchdog watchdog;
    for (int sequence = 0; sequence < sequenceCount; ++sequence) {
        // The seed is one more than the sequence number in a failure message: sequence 41 is
        // replayed with seed 42.
        Session session(quint32(sequence) + 1, vocabulary);
        // Named once per sequence: a seed is enough to replay it.
        const QByteArray name = "a step of sequence " + QByteArray::number(sequence);
        for (int operation = 0; operation < operationsPerSequence; ++operation) {
            {
                // The inner braces end this object before violation() runs, so the one-second
                // limit applies to a single step and not to the checks.
                const Watchdog::Step step(watchdog, name, stepLimit);
                session.step();
            }
            const QString violation = session.violation();
            if (!violation.isEmpty())
                QFAIL(
                    qPrintable(u"sequence %1, operation %2: %3"_s.arg(sequence).arg(operation).arg(
                        violation)));
        }
    }
}

// No window is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestRandomOperations)
#include "tst_randomoperations.moc"
