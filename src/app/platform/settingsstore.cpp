// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

// Whether QSettings, writing the file anew, keeps all it holds: UTF-8 text of sections and
// keys only. It drops comments and lines it cannot read, and turns other bytes into escapes.
bool rewrittenWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return !file.exists();
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        for (const QChar c : line) {
            if (c.category() == QChar::Other_Control && c != u'\t')
                return false;
        }
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const bool section = line.startsWith(u'[') && line.endsWith(u']');
        const bool key = !line.startsWith(u';') && !line.startsWith(u'#') && line.indexOf(u'=') > 0;
        if (!section && !key)
            return false;
    }
    return true;
}

} // namespace

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/glosso/glosso.conf");
}

SettingsStore::SettingsStore(const QString &path)
    : m_path(path)
    , m_settings(path, QSettings::IniFormat)
    , m_readable(m_settings.status() == QSettings::NoError)
    , m_rewritable(m_readable && rewrittenWhole(path))
{
    if (!m_readable) {
        m_problem = tr("The settings in %1 could not be read; the options start as they were at "
                       "first.")
                        .arg(QDir::toNativeSeparators(path));
    }
}

QVariant SettingsStore::value(const QString &key, const QVariant &fallback) const
{
    if (const auto held = m_held.constFind(key); held != m_held.cend())
        return *held;
    if (!m_readable)
        return fallback;
    return m_settings.value(key, fallback);
}

bool SettingsStore::flag(const QString &key, bool fallback)
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return fallback;
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    const QString text = stored.toString();
    if (text == u"true" || text == u"false")
        return text == u"true";
    m_problem = tr("The setting %1 in %2 is neither true nor false; it starts as %3.")
                    .arg(key, QDir::toNativeSeparators(m_path),
                         fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return fallback;
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    // A file that could not be read is not overwritten: it may hold what the user wants back;
    // nor is one that writing anew would change beyond the value.
    bool saved = false;
    if (m_rewritable) {
        m_settings.setValue(key, value);
        // Judged through a QSettings of its own: one keeps its first error for good, and every
        // write after a failed one would be reported as failed too.
        QSettings file(m_path, QSettings::IniFormat);
        const QStringList keys = m_settings.allKeys();
        for (const QString &held : keys)
            file.setValue(held, m_settings.value(held));
        file.sync();
        saved = file.status() == QSettings::NoError;
    }
    if (saved) {
        m_held.remove(key);
        m_problem.clear();
        return;
    }
    m_held.insert(key, value);
    m_problem = tr("The options could not be saved in %1; they hold until the program ends.")
                    .arg(QDir::toNativeSeparators(m_path));
}
