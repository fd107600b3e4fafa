// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answerdifference.h"

#include <QTest>
#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Kind = AnswerDifference::Kind;

Q_DECLARE_METATYPE(Kind)

namespace {

// The text with every marked run in brackets, so that a row reads as the learner sees it.
QString bracketed(const QString &text, const QList<AnswerDifference::Letter> &letters)
{
    QString shown = text;
    const QList<MarkedRange> runs = AnswerDifference::ranges(letters);
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        shown.insert(run->start + run->length, u']');
        shown.insert(run->start, u'[');
    }
    return shown;
}

// count graphemes, each an e with four combining accents.
QString heavyLetters(qsizetype count)
{
    return u"e\u0301\u0302\u0303\u0304"_s.repeated(count);
}

} // namespace

// The alignment behind the marks of a wrong answer: which letters of the right answer were
// missed or wrong and which typed ones are extra or wrong, whole graphemes at a time.
class TestAnswerDifference : public QObject
{
    Q_OBJECT

private slots:
    void marksTheDifference_data();
    void marksTheDifference();
    void stopsReadingAtTheBound_data();
    void stopsReadingAtTheBound();
};

void TestAnswerDifference::marksTheDifference_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("compared");
    QTest::addColumn<QString>("expectedMarked");
    QTest::addColumn<QString>("typedMarked");
    QTest::addColumn<Kind>("kind");

    QTest::newRow("missed letter")
        << u"Katze"_s << u"Kaze"_s << true << u"Ka[t]ze"_s << u"Kaze"_s << Kind::Letters;
    QTest::newRow("wrong letter") << u"Katze"_s << u"Katse"_s << true << u"Kat[z]e"_s
                                  << u"Kat[s]e"_s << Kind::Letters;
    QTest::newRow("extra letter") << u"Hund"_s << u"Hunnd"_s << true << u"Hund"_s << u"Hu[n]nd"_s
                                  << Kind::Letters;
    QTest::newRow("two for three")
        << u"Größe"_s << u"Grosse"_s << true << u"Gr[öß]e"_s << u"Gr[oss]e"_s << Kind::Letters;
    QTest::newRow("case only") << u"Haus"_s << u"haus"_s << true << u"[H]aus"_s << u"[h]aus"_s
                               << Kind::CaseOnly;
    QTest::newRow("accent only") << u"café"_s << u"cafe"_s << true << u"caf[é]"_s << u"caf[e]"_s
                                 << Kind::AccentsOnly;
    QTest::newRow("accent and case")
        << u"café"_s << u"Cafe"_s << true << u"[c]af[é]"_s << u"[C]af[e]"_s << Kind::Letters;
    QTest::newRow("space only") << u"ice cream"_s << u"icecream"_s << true << u"ice[ ]cream"_s
                                << u"icecream"_s << Kind::SpacesOnly;
    // Stored decomposed, typed composed: the same letters after NFC, so nothing to mark.
    QTest::newRow("decomposed accent")
        << u"cafe\u0301"_s << u"café"_s << true << u"cafe\u0301"_s << u"café"_s << Kind::None;
    QTest::newRow("decomposed, marked whole")
        << u"Cafe\u0301"_s << u"cafe\u0301"_s << true << u"[C]afe\u0301"_s << u"[c]afe\u0301"_s
        << Kind::CaseOnly;
    QTest::newRow("Russian") << u"молоко"_s << u"малоко"_s << true << u"м[о]локо"_s << u"м[а]локо"_s
                             << Kind::Letters;
    // ผู้ is one letter: a consonant, a vowel below it and a tone mark above.
    QTest::newRow("Thai tone mark")
        << u"ผู้หญิง"_s << u"ผูหญิง"_s << true << u"[ผู้]หญิง"_s << u"[ผู]หญิง"_s << Kind::AccentsOnly;
    QTest::newRow("Thai vowel") << u"ผู้หญิง"_s << u"ผู้หญง"_s << true << u"ผู้ห[ญิ]ง"_s << u"ผู้ห[ญ]ง"_s
                                << Kind::AccentsOnly;
    // Shin with its dot and qamats, and vav with holam, against the bare letters.
    QTest::newRow("Hebrew points")
        << u"שָׁלוֹם"_s << u"שלום"_s << true << u"[שָׁ]ל[וֹ]ם"_s << u"[ש]ל[ו]ם"_s << Kind::AccentsOnly;
    QTest::newRow("emoji ZWJ sequence")
        << u"a\U0001F468\u200D\U0001F469\u200D\U0001F467b"_s
        << u"a\U0001F468\u200D\U0001F469\u200D\U0001F466b"_s << true
        << u"a[\U0001F468\u200D\U0001F469\u200D\U0001F467]b"_s
        << u"a[\U0001F468\u200D\U0001F469\u200D\U0001F466]b"_s << Kind::Letters;
    QTest::newRow("empty typed answer")
        << u"Hund"_s << QString() << true << u"[Hund]"_s << QString() << Kind::Letters;

    const QString limit = u"ab"_s.repeated(maxComparedLetters / 2);
    QString limitTypo = limit;
    limitTypo[7] = u'x';
    QTest::newRow("at the bound") << limit << limitTypo << true
                                  << limit.left(7) + u"[b]"_s + limit.mid(8)
                                  << limit.left(7) + u"[x]"_s + limit.mid(8) << Kind::Letters;
    QTest::newRow("past the bound, right answer")
        << limit + u'a' << limitTypo << false << QString() << QString() << Kind::None;
    QTest::newRow("past the bound, typed answer")
        << limit << limitTypo + u'a' << false << QString() << QString() << Kind::None;
    // Letters of five code units each: the bound counts letters, not code units.
    const QString heavy = heavyLetters(maxComparedLetters);
    QTest::newRow("heavy letters at the bound")
        << heavy << heavy.left(heavy.size() - 5) + u"a\u0301\u0302\u0303\u0304"_s << true
        << heavy.left(heavy.size() - 5) + u'[' + heavy.right(5) + u']'
        << heavy.left(heavy.size() - 5) + u"[a\u0301\u0302\u0303\u0304]"_s << Kind::Letters;
    QTest::newRow("heavy letters past the bound") << heavyLetters(maxComparedLetters + 1) << heavy
                                                  << false << QString() << QString() << Kind::None;
    QTest::newRow("10,000 characters") << u"Katze "_s.repeated(1667).left(10000) << u"Kaze"_s
                                       << false << QString() << QString() << Kind::None;
}

void TestAnswerDifference::marksTheDifference()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(bool, compared);
    QFETCH(QString, expectedMarked);
    QFETCH(QString, typedMarked);
    QFETCH(Kind, kind);

    const std::optional<AnswerDifference> difference = compareAnswers(expected, typed);
    QCOMPARE(difference.has_value(), compared);
    if (!difference)
        return;
    QCOMPARE(bracketed(expected, difference->expected), expectedMarked);
    QCOMPARE(bracketed(typed, difference->typed), typedMarked);
    QCOMPARE(difference->kind, kind);
}

namespace {

// Letters of which only the first readable ones can be read: a page no one may read follows
// them, so that reading further crashes the test.
class GuardedText
{
public:
    explicit GuardedText(qsizetype readable)
    {
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        const std::size_t bytes = std::size_t(readable) * sizeof(char16_t);
        m_pages = (bytes + page - 1) / page + 1;
        m_size = m_pages * page;
        void *mapped
            = ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            qFatal("cannot map the guarded text");
        m_memory = static_cast<char *>(mapped);
        char *guard = m_memory + (m_pages - 1) * page;
        m_text = reinterpret_cast<char16_t *>(guard) - readable;
        std::fill(m_text, m_text + readable, u'a');
        if (::mprotect(guard, page, PROT_NONE) != 0)
            qFatal("cannot guard the text");
    }
    ~GuardedText() { ::munmap(m_memory, m_size); }
    GuardedText(const GuardedText &) = delete;
    GuardedText &operator=(const GuardedText &) = delete;

    // The readable letters and, as far as the view tells, a million more.
    QStringView view() const { return QStringView(m_text, qsizetype(1'000'000)); }

private:
    char *m_memory = nullptr;
    std::size_t m_pages = 0;
    std::size_t m_size = 0;
    char16_t *m_text = nullptr;
};

} // namespace

void TestAnswerDifference::stopsReadingAtTheBound_data()
{
    QTest::addColumn<bool>("expectedIsLong");
    QTest::newRow("right answer too long") << true;
    QTest::newRow("typed answer too long") << false;
}

// Past the bound the texts are not compared, whatever their length: the comparison reads no
// further than a few times the bound into a text of a million letters.
void TestAnswerDifference::stopsReadingAtTheBound()
{
    QFETCH(bool, expectedIsLong);
    const GuardedText text(4 * 1024);
    const QStringView other = u"Katze";
    const std::optional<AnswerDifference> difference
        = expectedIsLong ? compareAnswers(text.view(), other) : compareAnswers(other, text.view());
    QVERIFY(!difference);
}

QTEST_MAIN(TestAnswerDifference)
#include "tst_answerdifference.moc"
