// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/languagebox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <array>
#include <unicode/uloc.h>

LanguageBox::LanguageBox(QWidget *parent)
    : QComboBox(parent)
{
    setLanguages({}, QLocale::AnyLanguage);
    connect(this, &QComboBox::activated, this, [this] { emit languageChosen(language()); });
}

QLocale::Language LanguageBox::language() const
{
    return static_cast<QLocale::Language>(currentData().toInt());
}

namespace {

// The language's name in the given locale's language ("en", "de_DE"), from ICU's data: Qt
// knows only English names and, for a language alone, those of one country ("American
// English").
QString nameIn(QLocale::Language language, const QString &locale)
{
    const QByteArray code = QLocale::languageToCode(language).toLatin1();
    const QByteArray in = QString(locale).replace(u'-', u'_').toLatin1();
    std::array<UChar, 128> name {};
    UErrorCode error = U_ZERO_ERROR;
    const int length = uloc_getDisplayLanguage(code.constData(), in.constData(), name.data(),
                                               int(name.size()), &error);
    if (U_FAILURE(error) || length <= 0 || length > int(name.size()))
        return {};
    const QString found
        = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.data()), length);
    // ICU answers with the code itself for a language it has no name for.
    return found == QLatin1StringView(code) ? QString() : found;
}

QString usersLocale()
{
    const QString user = QLocale().uiLanguages().value(0);
    return user.isEmpty() || user == u"C" ? QStringLiteral("en") : user;
}

} // namespace

QString LanguageBox::shortLanguageName(QLocale::Language language)
{
    if (language == QLocale::AnyLanguage)
        return tr("(not known)");
    const QString users = nameIn(language, usersLocale());
    return users.isEmpty() ? QLocale::languageToString(language) : users;
}

QString LanguageBox::languageName(QLocale::Language language)
{
    if (language == QLocale::AnyLanguage)
        return tr("(not known)");
    // The name the user reads first, so that the list sorts as they expect; the language's own
    // name beside it, which a learner of it knows too.
    QString users = nameIn(language, usersLocale());
    if (users.isEmpty())
        users = QLocale::languageToString(language);
    const QString own = nameIn(language, QLocale::languageToCode(language));
    if (own.isEmpty() || own.compare(users, Qt::CaseInsensitive) == 0)
        return users;
    return tr("%1 — %2").arg(users, own);
}

bool LanguageBox::isLanguage(QLocale::Language language)
{
    // "C" is no language, only the programs' locale without one.
    return language != QLocale::AnyLanguage && language != QLocale::C;
}

void LanguageBox::showPopup()
{
    emit opening();
    // The list is as wide as its longest name, however narrow the box.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth()
                            + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QComboBox::showPopup();
}

void LanguageBox::setLanguages(const QList<QLocale::Language> &languages, QLocale::Language current)
{
    if (count() > 0 && languages == m_languages && current == language())
        return;
    m_languages = languages;
    // Each language named once: a name asks ICU and the translations.
    QList<std::pair<QString, QLocale::Language>> shown;
    shown.reserve(languages.size() + 1);
    for (const QLocale::Language language : languages) {
        if (isLanguage(language))
            shown.append({ shortLanguageName(language), language });
    }
    const auto isCurrent = [current](const auto &named) { return named.second == current; };
    if (std::none_of(shown.cbegin(), shown.cend(), isCurrent))
        shown.append({ shortLanguageName(current), current });
    std::sort(shown.begin(), shown.end(),
              [](const auto &a, const auto &b) { return a.first.localeAwareCompare(b.first) < 0; });
    // Unknown stays first, so that it is never mistaken for a choice.
    if (current == QLocale::AnyLanguage) {
        const auto unknown = std::find_if(shown.begin(), shown.end(), isCurrent);
        std::rotate(shown.begin(), unknown, unknown + 1);
    }
    const QSignalBlocker blocker(this);
    clear();
    // The box is narrow: its entries name the language in the user's language only, and their
    // tooltips give its own name too.
    for (const auto &[name, language] : std::as_const(shown)) {
        addItem(name, int(language));
        setItemData(count() - 1, languageName(language), Qt::ToolTipRole);
    }
    setCurrentIndex(int(std::find_if(shown.cbegin(), shown.cend(), isCurrent) - shown.cbegin()));
    // Sized anew for the languages that came while it was open.
    if (view()->isVisible())
        QComboBox::showPopup();
}
