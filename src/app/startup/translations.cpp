// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build embeds the program's .qm files.
const QString translationFolder = QStringLiteral(":/i18n");
const QString programPrefix = QStringLiteral("glosso_");

// No locale set is the C locale.
bool isUntranslatedLocale(const QString &locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QString chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages,
                       const std::function<bool(const QString &)> &isAvailable)
{
    if (isUntranslatedLocale(messagesLocale))
        return {};
    for (QString uiLanguage : uiLanguages) {
        uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = uiLanguage.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || isUntranslatedLocale(uiLanguage))
            return {};
        if (isAvailable(uiLanguage))
            return uiLanguage;
        if (isAvailable(language))
            return language;
    }
    return {};
}

QString Translations::systemLanguage()
{
    QString messagesLocale;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty())
            break;
    }
    // C asks for no translation: nothing more need be looked up.
    if (isUntranslatedLocale(messagesLocale))
        return {};
    // A look at the few files asked for; listing the folder would cost start-up time.
    return chooseLanguage(messagesLocale, QLocale::system().uiLanguages(),
                          [](const QString &language) {
                              return QFile::exists(translationFolder + u'/' + programPrefix
                                                   + language + QStringLiteral(".qm"));
                          });
}

Translations::Translations(const QString &language)
{
    if (language.isEmpty())
        return;
    if (!m_program.load(programPrefix + language, translationFolder))
        return;
    m_language = language;
    // Missing Qt translations leave Qt's texts in English; the program's own are still shown.
    (void)m_qt.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install(QCoreApplication &app)
{
    if (!m_program.isEmpty())
        app.installTranslator(&m_program);
    if (!m_qt.isEmpty())
        app.installTranslator(&m_qt);
}
