// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/settingsstore.h"

#include <QDir>
#include <QStandardPaths>

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/glosso/glosso.conf");
}

SettingsStore::SettingsStore(const QString &path)
    : m_path(path)
    , m_settings(path, QSettings::IniFormat)
    , m_readable(m_settings.status() == QSettings::NoError)
{
    if (!m_readable) {
        m_problem = tr("The settings in %1 could not be read; the options start as they were at "
                       "first.")
                        .arg(QDir::toNativeSeparators(path));
    }
}

QVariant SettingsStore::value(const QString &key, const QVariant &fallback) const
{
    if (!m_readable)
        return fallback;
    return m_settings.value(key, fallback);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    // A file that could not be read is not overwritten: it may hold what the user wants back.
    if (!m_readable)
        return;
    m_settings.setValue(key, value);
    // Written through a QSettings of its own: one keeps its first error for good, and every
    // write after a failed one would be reported as failed too.
    QSettings file(m_path, QSettings::IniFormat);
    const QStringList keys = m_settings.allKeys();
    for (const QString &held : keys)
        file.setValue(held, m_settings.value(held));
    file.sync();
    if (file.status() != QSettings::NoError) {
        m_problem = tr("The options could not be saved in %1; they hold until the program ends.")
                        .arg(QDir::toNativeSeparators(m_path));
    } else {
        m_problem.clear();
    }
}
