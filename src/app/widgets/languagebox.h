// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QList>
#include <QLocale>

// A choice of one language. It lists the languages it is given, which may come only after
// it has been opened: it asks for them then, through opening().
class LanguageBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageBox(QWidget *parent = nullptr);

    QLocale::Language language() const;
    // Lists languages and shows current, listed or not; an open list takes them at once.
    void setLanguages(const QList<QLocale::Language> &languages, QLocale::Language current);
    // A language's name as the lists show it: in the user's language, its own name beside.
    static QString languageName(QLocale::Language language);
    // The name alone in the user's language, as the box itself shows it; the whole name is in
    // the tooltip of its entry.
    static QString shortLanguageName(QLocale::Language language);
    // Whether the lists offer it: not "C" nor the unknown language.
    static bool isLanguage(QLocale::Language language);

    void showPopup() override;

signals:
    // The list is about to open: the time to ask for the languages.
    void opening();
    // The user chose a language.
    void languageChosen(QLocale::Language language);

private:
    QList<QLocale::Language> m_languages; // as given, so that an unchanged list is not rebuilt
};
