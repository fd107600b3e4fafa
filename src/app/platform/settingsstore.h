// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QVariant>

// The options of the program's additions, in one file in the user's configuration folder. The
// file is read once and written only when the user changes an option, so that a user who never
// changes one gets no file at all. A file that cannot be read or written leaves the defaults
// and a note for the status bar; it never stops the program. A file QSettings would not write
// back as it reads it (bytes that are no text, comments, lines of no key) is never rewritten.
class SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    // glosso/glosso.conf in the XDG configuration folder.
    static QString defaultPath();

    explicit SettingsStore(const QString &path = defaultPath());

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    // An option that is on or off, written "true" or "false"; anything else in the file reads as
    // the fallback, with a note naming the key.
    bool flag(const QString &key, bool fallback);
    // Writes the file at once; a failure is kept as the note, and the value holds until the
    // program ends.
    void setValue(const QString &key, const QVariant &value);

    // Why the file could not be read or written, for the status bar; empty when it could.
    QString problem() const { return m_problem; }

private:
    QString m_path;
    QSettings m_settings; // nothing is created until a value is set
    bool m_readable = true;
    bool m_rewritable = true;
    QHash<QString, QVariant> m_held; // changes that could not be written
    QString m_problem;
};
