// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/specialletters.h"

#include <QChar>
#include <QHash>
#include <algorithm>

namespace {

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Punctuation beyond ASCII in the Latin-1 block and the general punctuation block: the marks of
// European languages (¿ ¡ « » „ “ ” – …), not those of other scripts.
bool isSpecialPunctuation(char32_t c)
{
    return QChar::isPunct(c) && ((c >= 0xA0 && c <= 0xFF) || (c >= 0x2010 && c <= 0x205E));
}

bool isSpecialLetter(char32_t c)
{
    return c >= 0x80 && QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

class LetterCount
{
public:
    void read(QStringView text)
    {
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (i < size) {
            const char16_t unit = text.at(i).unicode();
            // Nearly every character of most answers is plain ASCII with no mark after it.
            if (unit < 0x80 && (i + 1 == size || text.at(i + 1).unicode() < 0x300)) {
                m_latin += QChar::isLetter(unit) ? 1 : 0;
                ++i;
                continue;
            }
            const qsizetype start = i;
            const char32_t base = codePointAt(text, i);
            while (i < size && isMark(codePointAt(text, i, false)))
                codePointAt(text, i);
            countCluster(base, text.sliced(start, i - start));
        }
    }

    QStringList letters() const
    {
        if (m_other > m_latin)
            return {};
        QList<std::pair<char32_t, qsizetype>> counted;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            counted.append({ it.key(), it.value() });
        std::sort(counted.begin(), counted.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        QStringList letters;
        for (const auto &[letter, count] : counted)
            letters.append(QString::fromUcs4(&letter, 1));
        return letters;
    }

private:
    // The code point at i; moves i past it unless told not to.
    static char32_t codePointAt(QStringView text, qsizetype &i, bool advance = true)
    {
        const QChar high = text.at(i);
        if (high.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(high, text.at(i + 1));
            i += advance ? 2 : 0;
            return c;
        }
        i += advance ? 1 : 0;
        return high.unicode();
    }

    void countCluster(char32_t base, QStringView cluster)
    {
        char32_t letter = base;
        if (cluster.size() > QChar::requiresSurrogates(base) + 1) {
            // A letter and its combining marks: counted as the one letter NFC makes of them, and
            // not at all where no single letter stands for them.
            const QList<uint> composed
                = cluster.toString().normalized(QString::NormalizationForm_C).toUcs4();
            if (composed.size() != 1) {
                countScript(base);
                return;
            }
            letter = composed.constFirst();
        }
        countScript(letter);
        if (isSpecialLetter(letter) || isSpecialPunctuation(letter))
            ++m_counts[letter];
    }

    void countScript(char32_t c)
    {
        if (!QChar::isLetter(c))
            return;
        if (QChar::script(c) == QChar::Script_Latin)
            ++m_latin;
        else
            ++m_other;
    }

    QHash<char32_t, qsizetype> m_counts;
    qsizetype m_latin = 0; // letters of the Latin script, ASCII ones included
    qsizetype m_other = 0; // letters of every other script
};

} // namespace

QStringList specialLetters(const PairList &pairs)
{
    LetterCount count;
    for (qsizetype pair = 0; pair < pairs.size(); ++pair)
        count.read(pairs.answer(pair));
    return count.letters();
}
