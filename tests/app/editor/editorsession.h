// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activewindow.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QTableView;

// The active window with words.dct (dog, Hund, cat, Katze, CR LF) beside its own dictionary,
// and the means of driving the dictionary editor in it.
class EditorSession
{
public:
    static const QByteArray wordsBytes;

    EditorSession();

    ActiveWindow &window() const { return *m_window; }
    FakeUiServices &ui() const { return m_window->ui(); }
    const QString &words() const { return m_words; }

    // Loads a file as Load does.
    void load(const QString &path) const;
    // Opens the editor with Ctrl+E, runs during in it once it is active, and closes it.
    void edit(const std::function<void(QDialog &)> &during) const;

    static QTableView *tableOf(const QDialog &dialog);
    // The editor's rows as "question|answer", the row for a new pair included.
    static QStringList rowsOf(const QDialog &dialog);
    static void setCell(const QDialog &dialog, int row, int column, const QString &text);
    // Keys go where the keyboard focus is, as a user's do: "=text" types the text.
    static void press(const QStringList &keys);
    static QByteArray contents(const QString &path);

private:
    std::unique_ptr<ActiveWindow> m_window;
    QString m_words;
};
