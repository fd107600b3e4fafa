// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/languagebox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <algorithm>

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

QString LanguageBox::languageName(QLocale::Language language)
{
    if (language == QLocale::AnyLanguage)
        return tr("(not known)");
    // Qt names languages in English and in their own tongue; a learner knows the latter.
    const QString own = QLocale(language).nativeLanguageName();
    return own.isEmpty() ? QLocale::languageToString(language) : own;
}

void LanguageBox::showPopup()
{
    emit opening();
    QComboBox::showPopup();
}

void LanguageBox::setLanguages(const QList<QLocale::Language> &languages, QLocale::Language current)
{
    if (count() > 0 && languages == m_languages && current == language())
        return;
    m_languages = languages;
    QList<QLocale::Language> shown = languages;
    shown.removeAll(QLocale::AnyLanguage);
    if (!shown.contains(current))
        shown.append(current);
    std::sort(shown.begin(), shown.end(), [](QLocale::Language a, QLocale::Language b) {
        return languageName(a).localeAwareCompare(languageName(b)) < 0;
    });
    // Unknown stays first, so that it is never mistaken for a choice.
    if (current == QLocale::AnyLanguage) {
        shown.removeAll(QLocale::AnyLanguage);
        shown.prepend(QLocale::AnyLanguage);
    }
    const QSignalBlocker blocker(this);
    clear();
    for (const QLocale::Language language : shown)
        addItem(languageName(language), int(language));
    setCurrentIndex(int(shown.indexOf(current)));
    // Sized anew for the languages that came while it was open.
    if (view()->isVisible())
        QComboBox::showPopup();
}
