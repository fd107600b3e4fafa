// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QList>
#include <QLocale>
#include <functional>

// A choice of one language. It shows the language chosen and lists the others only when
// opened, so that asking the speech engine for them waits until the user wants to choose.
class LanguageBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageBox(QWidget *parent = nullptr);

    // Asked for the languages to list each time the box opens.
    void setLanguageSource(std::function<QList<QLocale::Language>()> source);
    QLocale::Language language() const;
    // Shows language, listed or not.
    void setLanguage(QLocale::Language language);
    // A language's name as the lists show it.
    static QString languageName(QLocale::Language language);

    void showPopup() override;

signals:
    // The user chose a language.
    void languageChosen(QLocale::Language language);

private:
    void fill(const QList<QLocale::Language> &languages, QLocale::Language current);

    std::function<QList<QLocale::Language>()> m_source;
};
