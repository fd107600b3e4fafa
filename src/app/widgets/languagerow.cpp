// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/languagerow.h"

#include "app/widgets/languagebox.h"

#include <QHBoxLayout>

// Keeps a language for each side and shows it in a box. The starting values come from the format
// through languageNamed. When a box opens, fill gives it its list; a choice made there goes
// through choose, which stores it, renews the tooltips and emits changed.
LanguageRow::LanguageRow(const SourceFormat &format, QWidget *parent)
    : QWidget(parent)
    , questionLanguageBox(new LanguageBox(this))
    , answerLanguageBox(new LanguageBox(this))
    , m_question(languageNamed(format.questionLanguage, format.questionLocale))
    , m_answer(languageNamed(format.answerLanguage, format.answerLocale))
{
    // Must come before the loop below, which shows each side's value in its box.
    if (format.kvtml.swapped)
        std::swap(m_question, m_answer);
    questionLanguageBox->setObjectName(QStringLiteral("questionLanguageBox"));
    questionLanguageBox->setAccessibleName(tr("Language of the questions"));
    answerLanguageBox->setObjectName(QStringLiteral("answerLanguageBox"));
    answerLanguageBox->setAccessibleName(tr("Language of the answers"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (LanguageBox *box : { questionLanguageBox, answerLanguageBox }) {
        // A pointer to the member, not a copy, so that the lambdas see the language chosen last
        // and can store a new one.
        QLocale::Language *side = box == questionLanguageBox ? &m_question : &m_answer;
        // With an empty list the box still shows the side's language, as setLanguages adds the
        // current one itself.
        box->setLanguages({}, *side);
        // The list is built as it opens: naming every language takes a while.
        connect(box, &LanguageBox::opening, this, [this, box, side] { fill(box, *side); });
        connect(box, &LanguageBox::languageChosen, this,
                [this, side](QLocale::Language language) { choose(side, language); });
        layout->addWidget(box, 1);
    }
    renderToolTips();
    // A KVTML file's own identifiers are written back as they are; Parley changes them.
    if (!format.kvtml.isNull()) {
        // Done after renderToolTips, which replaces the whole tooltip and would drop the added
        // line.
        for (LanguageBox *box : { questionLanguageBox, answerLanguageBox }) {
            box->setEnabled(false);
            box->setToolTip(box->toolTip() + u'\n'
                            + tr("A KVTML file keeps the languages it names."));
        }
    }
}

// The locale goes before the name, and only its language part counts: "pt_BR" and "pt-BR" both
// give Portuguese. A locale that stands for no language falls through to the name.
QLocale::Language LanguageRow::languageNamed(const QString &name, const QString &locale)
{
    if (!locale.isEmpty()) {
        const QLocale::Language language
            = QLocale::codeToLanguage(locale.section(u'_', 0, 0).section(u'-', 0, 0));
        if (LanguageBox::isLanguage(language))
            return language;
    }
    // Files of other programs may name a language by its English name alone.
    for (int code = QLocale::AnyLanguage + 1; !name.isEmpty() && code <= QLocale::LastLanguage;
         ++code) {
        const auto language = static_cast<QLocale::Language>(code);
        // "german" matches here, "Deutsch" does not; an empty name skips the search.
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

// The unknown language is caught here because shortLanguageName would give "(not known)" as the
// header.
QString LanguageRow::headerName(QLocale::Language language)
{
    return language == QLocale::AnyLanguage ? QString() : LanguageBox::shortLanguageName(language);
}

void LanguageRow::fill(LanguageBox *box, QLocale::Language current) const
{
    QList<QLocale::Language> languages;
    if (m_offered)
        languages = m_offered();
    // Without voices a side can still be named: every language there is.
    if (languages.isEmpty()) {
        for (int code = QLocale::AnyLanguage + 1; code <= QLocale::LastLanguage; ++code) {
            const auto language = static_cast<QLocale::Language>(code);
            if (LanguageBox::isLanguage(language) && !QLocale::languageToCode(language).isEmpty())
                languages.append(language);
        }
    }
    // The side's language stays selected even when the offered ones do not include it.
    box->setLanguages(languages, current);
}

void LanguageRow::choose(QLocale::Language *side, QLocale::Language language)
{
    // The box reports a choice even when the user picks the same entry again; that must not count
    // as a change.
    if (*side == language)
        return;
    *side = language;
    renderToolTips();
    emit changed();
}

void LanguageRow::renderToolTips()
{
    questionLanguageBox->setToolTip(tr("The language of the questions") + u'\n'
                                    + LanguageBox::languageName(m_question));
    answerLanguageBox->setToolTip(tr("The language of the answers") + u'\n'
                                  + LanguageBox::languageName(m_answer));
}
