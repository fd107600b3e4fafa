// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/sidelanguages.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Enough letters to tell a script, few enough to cost nothing on a big list.
constexpr qsizetype sampledPairs = 20;

// Both name tables build their keys with this and the lookup uses it too, so " DEUTSCH " and
// "Deutsch" meet at the key "deutsch". A key inserted any other way might never be found.
QString folded(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// Every language by its English name and by its own.
const QHash<QString, QLocale::Language> &namesOfLanguages()
{
    // Built at the first call and kept unchanged until the program ends, so iterators into the
    // table stay valid between calls.
    static const QHash<QString, QLocale::Language> names = [] {
        QHash<QString, QLocale::Language> table;
        // Starts past AnyLanguage and C, so neither can come out as the language of a name.
        for (int value = QLocale::Abkhazian; value <= QLocale::LastLanguage; ++value) {
            const auto language = static_cast<QLocale::Language>(value);
            const QString english = QLocale::languageToString(language);
            if (english.isEmpty())
                continue;
            // insert() replaces an entry that has the same key: where two languages share a name,
            // the one with the higher enum value keeps it.
            table.insert(folded(english), language);
            const QLocale locale(language);
            // QLocale falls back to another locale when it has no data for a language. Without the
            // comparison, that other locale's own name would be filed under this language.
            if (locale.language() == language && !locale.nativeLanguageName().isEmpty())
                table.insert(folded(locale.nativeLanguageName()), language);
        }
        return table;
    }();
    return names;
}

// Qt names languages in English and in their own tongue only. A user of the program's other
// languages (German, French, Spanish, Russian) may name the common ones in theirs.
const QHash<QString, QLocale::Language> &namesInProgramLanguages()
{
    static const QHash<QString, QLocale::Language> names = [] {
        const std::array<std::pair<QLocale::Language, const char *>, 9> table { {
            { QLocale::English, "Englisch anglais inglés английский" },
            { QLocale::German, "Deutsch allemand alemán немецкий" },
            { QLocale::French, "Französisch français francés французский" },
            { QLocale::Spanish, "Spanisch espagnol español испанский" },
            { QLocale::Russian, "Russisch russe ruso русский" },
            { QLocale::Italian, "Italienisch italien italiano итальянский" },
            { QLocale::Portuguese, "Portugiesisch portugais portugués португальский" },
            { QLocale::Dutch, "Niederländisch néerlandais neerlandés нидерландский" },
            { QLocale::Polish, "Polnisch polonais polaco польский" },
        } };
        QHash<QString, QLocale::Language> byName;
        for (const auto &[language, words] : table) {
            // The space separates the names, so a name of two words in the table would become two
            // keys.
            for (const QString &word : QString::fromUtf8(words).split(QLatin1Char(' ')))
                byName.insert(folded(word), language);
        }
        return byName;
    }();
    return names;
}

// Accepts two or three letters with optional subtags: "pt_BR" passes as "pt" plus "_BR", while
// "German" has six letters and is refused before QLocale sees it.
QLocale::Language languageFromCode(const QString &code)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]+)*$"));
    if (!shape.match(code).hasMatch())
        return QLocale::AnyLanguage;
    const QLocale locale(code);
    // QLocale turns a code it does not know into the C locale. That becomes AnyLanguage here, the
    // one value callers test for "not known".
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QLocale::AnyLanguage;
    return locale.language();
}

// One language stands for each script, even where several share it: Ukrainian text in Cyrillic
// letters comes out as Russian. A script absent from the table, such as Latin, gives AnyLanguage.
QLocale::Language languageOfScript(QChar::Script script)
{
    static const std::array<std::pair<QChar::Script, QLocale::Language>, 22> scripts { {
        { QChar::Script_Cyrillic, QLocale::Russian },
        { QChar::Script_Greek, QLocale::Greek },
        { QChar::Script_Arabic, QLocale::Arabic },
        { QChar::Script_Hebrew, QLocale::Hebrew },
        { QChar::Script_Han, QLocale::Chinese },
        { QChar::Script_Hiragana, QLocale::Japanese },
        { QChar::Script_Katakana, QLocale::Japanese },
        { QChar::Script_Hangul, QLocale::Korean },
        { QChar::Script_Thai, QLocale::Thai },
        { QChar::Script_Devanagari, QLocale::Hindi },
        { QChar::Script_Bengali, QLocale::Bengali },
        { QChar::Script_Gurmukhi, QLocale::Punjabi },
        { QChar::Script_Gujarati, QLocale::Gujarati },
        { QChar::Script_Tamil, QLocale::Tamil },
        { QChar::Script_Telugu, QLocale::Telugu },
        { QChar::Script_Kannada, QLocale::Kannada },
        { QChar::Script_Malayalam, QLocale::Malayalam },
        { QChar::Script_Armenian, QLocale::Armenian },
        { QChar::Script_Georgian, QLocale::Georgian },
        { QChar::Script_Ethiopic, QLocale::Amharic },
        { QChar::Script_Khmer, QLocale::Khmer },
        { QChar::Script_Lao, QLocale::Lao },
    } };
    for (const auto &[known, language] : scripts) {
        if (known == script)
            return language;
    }
    return QLocale::AnyLanguage;
}

// The letters of one side's first pairs.
QString sideSample(const DictionaryList &list, qsizetype firstRow)
{
    QString sample;
    // Questions are sampled from row 0 and answers from row 1. The bound of 40 rows gives 0, 2 …
    // 38 or 1, 3 … 39, twenty lines either way; a shorter list simply ends sooner.
    for (qsizetype row = firstRow; row < list.count() && row < 2 * sampledPairs; row += 2) {
        sample += list.line(row);
        sample += QLatin1Char(' ');
    }
    return sample;
}

// The order of the arguments is the order of precedence. All of them are worked out before the
// call, so a known first source does not spare the work of the later ones.
QLocale::Language firstKnown(std::initializer_list<QLocale::Language> languages)
{
    for (const QLocale::Language language : languages) {
        if (language != QLocale::AnyLanguage)
            return language;
    }
    return QLocale::AnyLanguage;
}

} // namespace

QLocale::Language languageFromName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QLocale::AnyLanguage;
    // The folded key serves only the two name tables; the code check below gets the trimmed text
    // with its case kept, as its pattern takes both cases. Names are tried first, so a text that
    // is both a name and a code counts as the name.
    const QString key = folded(trimmed);
    const auto named = namesOfLanguages().constFind(key);
    if (named != namesOfLanguages().constEnd())
        return *named;
    const auto translated = namesInProgramLanguages().constFind(key);
    if (translated != namesInProgramLanguages().constEnd())
        return *translated;
    return languageFromCode(trimmed);
}

SideLanguages languagesFromFolder(const QString &filePath)
{
    // Read at every start: plain comparisons, where a pattern would first be compiled.
    const auto isCode = [](QStringView part) {
        // Stricter than languageFromCode: lower-case letters only and no subtags, so a folder
        // "EN-DE" is not taken for a language pair.
        return part.size() >= 2 && part.size() <= 3
            && std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'a' && c <= u'z'; });
    };
    // Only the innermost folder counts: "/lists/en-de/basic.dct" gives "en-de". A relative path is
    // first resolved against the current directory.
    const QString folder = QFileInfo(filePath).absoluteDir().dirName();
    // Splits at the first dash. "en-de-old" leaves "de-old" as the answer, which is too long for a
    // code, so the whole folder is refused.
    const qsizetype dash = folder.indexOf(u'-');
    if (dash < 0)
        return {};
    const QStringView question = QStringView(folder).left(dash);
    const QStringView answer = QStringView(folder).mid(dash + 1);
    if (!isCode(question) || !isCode(answer))
        return {};
    const SideLanguages languages { languageFromCode(question.toString()),
                                    languageFromCode(answer.toString()) };
    // One side a code and the other not is no language pair.
    if (languages.question == QLocale::AnyLanguage || languages.answer == QLocale::AnyLanguage)
        return {};
    return languages;
}

QLocale::Language languageFromScript(QStringView text)
{
    QHash<QChar::Script, qsizetype> counts;
    bool kana = false;
    // Goes through UTF-16 units. Half of a surrogate pair is not a letter, so characters beyond
    // the basic plane are not counted.
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        const QChar::Script script = c.script();
        // Marks such as the kana's long vowel belong to every script.
        if (script == QChar::Script_Common || script == QChar::Script_Inherited)
            continue;
        // Remembered apart from the counts because Han may outnumber the kana: "日本語を" counts three
        // Han and one Hiragana, yet the single kana makes it Japanese rather than Chinese.
        kana = kana || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
        ++counts[script];
    }
    // Stays Script_Unknown when no letter was counted; the script table has no such entry, so the
    // result is then AnyLanguage.
    QChar::Script most = QChar::Script_Unknown;
    qsizetype mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    // Japanese writes with Han characters among its kana.
    if (most == QChar::Script_Han && kana)
        return QLocale::Japanese;
    return languageOfScript(most);
}

SideLanguages guessSideLanguages(const SourceFormat &format, const QString &filePath,
                                 const DictionaryList &list)
{
    const SideLanguages folder = languagesFromFolder(filePath);
    // Each side falls through its sources separately. With "fr" as the question locale, nothing
    // named for the answers and a folder "en-de", the result is French and German: the file
    // overrides the folder on one side only.
    return {
        firstKnown({ languageFromName(format.questionLocale),
                     languageFromName(format.questionLanguage), folder.question,
                     languageFromScript(sideSample(list, 0)) }),
        firstKnown({ languageFromName(format.answerLocale), languageFromName(format.answerLanguage),
                     folder.answer, languageFromScript(sideSample(list, 1)) }),
    };
}
