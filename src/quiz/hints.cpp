#include "hints.h"

#include <QTextBoundaryFinder>

namespace {

QTextBoundaryFinder GraphemeFinder(QStringView text)
{
    return QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
}

qsizetype CharacterCount(QStringView text)
{
    QTextBoundaryFinder finder = GraphemeFinder(text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QString LengthHint(QStringView answer)
{
    const qsizetype length = CharacterCount(answer);
    return QStringLiteral(" *").repeated(length) + u' ' + QString::number(length)
        + QStringLiteral(" symbols");
}

QString FirstLetterHint(QStringView answer)
{
    QTextBoundaryFinder finder = GraphemeFinder(answer);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? answer.first(end).toString() : QString();
}
