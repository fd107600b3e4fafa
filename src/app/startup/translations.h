// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>
#include <functional>

class QCoreApplication;

// The language the program shows: the first of the user's UI languages the program has, or
// English (an empty name) when English comes first, when none is had, or when the messages
// locale is unset, C or POSIX, which asks for untranslated texts whatever the UI languages say.
// uiLanguages are as QLocale gives them ("de-DE", "fr"); isAvailable tells whether the program
// has a translation of a name such as "de" or "pt_BR".
QString chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages,
                       const std::function<bool(const QString &)> &isAvailable);

// The program's translation for one language, with Qt's own for the same language so that its
// dialogs and buttons match. Nothing is loaded for English.
class Translations
{
public:
    // From the environment: LC_ALL, LC_MESSAGES or LANG, and the system's UI languages.
    static QString systemLanguage();

    explicit Translations(const QString &language);
    Q_DISABLE_COPY_MOVE(Translations)

    QString language() const { return m_language; }
    // Makes app translate through these until it ends.
    void install(QCoreApplication &app);

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};
