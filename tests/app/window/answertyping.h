// SPDX-FileCopyrightText: 2027 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activewindow.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

// Typing an answer on the Write Test page and reading the statistics it gives, shared by the
// window's tests of answers.

inline QString memoLine(const StartedWindow &window, int line)
{
    return window.control<QPlainTextEdit>(QStringLiteral("Memo1"))
        ->document()
        ->findBlockByNumber(line)
        .text();
}

inline void typeAndCheck(const StartedWindow &window, const QString &text)
{
    auto *edit = window.control<QLineEdit>(QStringLiteral("Edit1"));
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Letters no key has, as an input method types them.
inline void composeAndCheck(const StartedWindow &window, const QString &text)
{
    auto *edit = window.control<QLineEdit>(QStringLiteral("Edit1"));
    edit->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QCoreApplication::sendEvent(edit, &typing);
    QTest::keyClick(edit, Qt::Key_Return);
}
