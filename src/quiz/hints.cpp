#include "hints.h"

#include <QTextBoundaryFinder>

namespace {

qsizetype CharacterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QString LengthHint(const QString &answer)
{
    const qsizetype length = CharacterCount(answer);
    return QStringLiteral(" *").repeated(length) + u' ' + QString::number(length)
        + QStringLiteral(" symbols");
}

QString FirstLetterHint(const QString &answer)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, answer);
    const qsizetype end = finder.toNextBoundary();
    // A copy of its own: the answer may point into a dictionary buffer that a later test drops.
    return end > 0 ? QStringView(answer).first(end).toString() : QString();
}
