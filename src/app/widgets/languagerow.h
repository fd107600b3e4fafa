// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/sourceformat.h"

#include <QList>
#include <QLocale>
#include <QWidget>
#include <functional>

class LanguageBox;

// The choice of the two sides' languages of a dictionary being edited: a box for each side.
class LanguageRow : public QWidget
{
    Q_OBJECT

public:
    // Shows the languages format names; a KVTML file names its translations, which Inverse
    // swapped on the sides.
    explicit LanguageRow(const SourceFormat &format, QWidget *parent = nullptr);

    // The languages the boxes offer, asked for as one opens; every language known when none
    // is given or it gives none.
    void offerLanguages(std::function<QList<QLocale::Language>()> languages)
    {
        m_offered = std::move(languages);
    }
    QLocale::Language question() const { return m_question; }
    QLocale::Language answer() const { return m_answer; }
    // The language a file's name and locale for a side stand for (AnyLanguage: none).
    static QLocale::Language languageNamed(const QString &name, const QString &locale);

    // A column's header for language: its name in the user's language, empty for none.
    static QString headerName(QLocale::Language language);

signals:
    // The user chose another language for a side.
    void changed();

private:
    void fill(LanguageBox *box, QLocale::Language current) const;
    void choose(QLocale::Language *side, QLocale::Language language);
    void renderToolTips();

    LanguageBox *questionLanguageBox = nullptr; // above the questions' column
    LanguageBox *answerLanguageBox = nullptr; // above the answers' column
    std::function<QList<QLocale::Language>()> m_offered;
    QLocale::Language m_question;
    QLocale::Language m_answer;
};
