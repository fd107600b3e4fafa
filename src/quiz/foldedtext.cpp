// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/foldedtext.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstring>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace {

// The scripts whose non-spacing marks are accents: a reader knows the word without them, and
// learners often leave them out. In the other scripts that have such marks (the Brahmic ones,
// Thai, Lao, Khmer, Tibetan, Myanmar…) the marks are vowels or parts of the letters themselves,
// so dropping one makes another word; there they always count.
constexpr std::array accentScripts {
    USCRIPT_LATIN, // acute, grave, cedilla, diaeresis…: café, niño
    USCRIPT_GREEK, // tonos and the polytonic breathings and accents: Ἀθῆναι
    USCRIPT_CYRILLIC, // diaeresis and breve: ёлка
    USCRIPT_HEBREW, // niqqud, the vowel points that ordinary text leaves out: שָׁלוֹם
    USCRIPT_ARABIC, // harakat, the short-vowel marks that ordinary text leaves out
};

bool marksAreAccents(UScriptCode script)
{
    return std::find(accentScripts.cbegin(), accentScripts.cend(), script) != accentScripts.cend();
}

// Latin letters that carry a stroke (ł, ø, đ, ħ…) do not decompose; they are mapped to the
// letter their Unicode name is built on ("LATIN SMALL LETTER L WITH STROKE" to "…LETTER L").
QHash<char32_t, char32_t> makeStrokedLetters()
{
    static const QRegularExpression stroked(
        QStringLiteral("^(LATIN (?:SMALL|CAPITAL) LETTER \\w+) WITH (?:\\w+ )?STROKE$"));
    QHash<char32_t, char32_t> letters;
    for (UChar32 c = 0; c <= 0x1FFFF; ++c) {
        UErrorCode error = U_ZERO_ERROR;
        if (!u_isalpha(c) || uscript_getScript(c, &error) != USCRIPT_LATIN)
            continue;
        std::array<char, 128> name {};
        u_charName(c, U_UNICODE_CHAR_NAME, name.data(), int(name.size()), &error);
        if (U_FAILURE(error))
            continue;
        const QRegularExpressionMatch match = stroked.match(QLatin1StringView(name.data()));
        if (!match.hasMatch())
            continue;
        const QByteArray baseName = match.captured(1).toLatin1();
        const UChar32 base = u_charFromName(U_UNICODE_CHAR_NAME, baseName.constData(), &error);
        if (U_SUCCESS(error))
            letters.insert(char32_t(c), char32_t(base));
    }
    return letters;
}

char32_t withoutStroke(char32_t c)
{
    static const QHash<char32_t, char32_t> letters = makeStrokedLetters();
    return letters.value(c, c);
}

QString caseFolded(QStringView text)
{
    // Full folding may lengthen the text (ß to ss); three times is the most it can.
    QString folded(text.size() * 3 + 1, Qt::Uninitialized);
    UErrorCode error = U_ZERO_ERROR;
    const int length = u_strFoldCase(reinterpret_cast<UChar *>(folded.data()), int(folded.size()),
                                     reinterpret_cast<const UChar *>(text.data()), int(text.size()),
                                     U_FOLD_CASE_DEFAULT, &error);
    if (U_FAILURE(error))
        return text.toString();
    folded.truncate(length);
    return folded;
}

QString decomposed(const QString &text)
{
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2 *nfd = unorm2_getNFDInstance(&error);
    if (U_FAILURE(error))
        return text.normalized(QString::NormalizationForm_D);
    const auto *source = reinterpret_cast<const UChar *>(text.constData());
    // Canonical decomposition lengthens a text at most fourfold in practice; ask again if not.
    QString result(text.size() * 4 + 1, Qt::Uninitialized);
    int length
        = unorm2_normalize(nfd, source, int(text.size()), reinterpret_cast<UChar *>(result.data()),
                           int(result.size()), &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        error = U_ZERO_ERROR;
        result.resize(length);
        length = unorm2_normalize(nfd, source, int(text.size()),
                                  reinterpret_cast<UChar *>(result.data()), int(result.size()),
                                  &error);
    }
    if (U_FAILURE(error))
        return text.normalized(QString::NormalizationForm_D);
    result.truncate(length);
    return result;
}

} // namespace

QString foldedText(QStringView text, const Folding &folding)
{
    const QString source = decomposed(folding.caseFold ? caseFolded(text) : text.toString());
    const auto *in = reinterpret_cast<const char16_t *>(source.constData());
    const qsizetype length = source.size();
    // Folding only shortens the text, stroked letters included (all in the BMP, as their bases).
    QString folded(length, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    qsizetype written = 0;
    UScriptCode baseScript = USCRIPT_COMMON;
    qsizetype i = 0;
    while (i < length) {
        UChar32 c;
        U16_NEXT(in, i, length, c);
        // ASCII letters and digits keep: no property to look up.
        const bool letter = u'a' <= (c | 0x20) && (c | 0x20) <= u'z';
        const bool plain = c < 0x80 && (letter || (u'0' <= c && c <= u'9'));
        if (!plain) {
            const int category = u_charType(c);
            if (folding.punctuation && ((U_MASK(category) & U_GC_P_MASK) || u_isUWhiteSpace(c)))
                continue;
            if (folding.accents && category == U_NON_SPACING_MARK) {
                if (marksAreAccents(baseScript))
                    continue;
            } else if (folding.accents) {
                UErrorCode error = U_ZERO_ERROR;
                baseScript = uscript_getScript(c, &error);
                if (baseScript == USCRIPT_LATIN)
                    c = UChar32(withoutStroke(char32_t(c)));
            }
        } else if (folding.accents) {
            baseScript = letter ? USCRIPT_LATIN : USCRIPT_COMMON;
        }
        U16_APPEND_UNSAFE(out, written, c);
    }
    folded.truncate(written);
    return folded;
}
