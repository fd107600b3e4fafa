// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/hints.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

// The finder reads the text in place, so the text must outlive it.
QTextBoundaryFinder graphemeFinder(QStringView text)
{
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
}

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder = graphemeFinder(text);
    qsizetype count = 0;
    // Each boundary after the start closes one character: "e", a combining acute and "a" have
    // boundaries at 2 and 3, giving 2. Empty text gives 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QString lengthHint(QStringView answer)
{
    const qsizetype length = characterCount(answer);
    // "cat" gives " * * * 3 symbols" untranslated.
    return QStringLiteral(" *").repeated(length) + u' '
        + QCoreApplication::translate("Quiz", "%n symbols", nullptr, int(length));
}

QString firstLetterHint(QStringView answer)
{
    QTextBoundaryFinder finder = graphemeFinder(answer);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? answer.first(end).toString() : QString();
}
