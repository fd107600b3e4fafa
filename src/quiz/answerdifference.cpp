// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answerdifference.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace {

struct Grapheme
{
    qsizetype start = 0;
    QStringView text;
    QString key; // NFC, what the alignment compares
    int id = 0; // equal for equal keys, so that the alignment compares numbers
};

// The graphemes of the text, or nothing when it has more than limit of them. A prefix is
// segmented first and doubled while it cannot tell, so a huge text costs no more than a short
// one; a boundary depends only on the text up to the character after it, so those inside the
// prefix hold for the whole text.
std::optional<QList<Grapheme>> graphemes(QStringView text, qsizetype limit)
{
    qsizetype window = qMin(text.size(), 4 * (limit + 1));
    for (;;) {
        const bool whole = window == text.size();
        qsizetype cut = window;
        if (!whole && text.at(cut - 1).isHighSurrogate())
            --cut;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), cut);
        QList<Grapheme> found;
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
            if (!whole && end == cut)
                break;
            const QStringView piece = text.sliced(start, end - start);
            found.append(
                { start, piece, piece.toString().normalized(QString::NormalizationForm_C) });
            if (found.size() > limit)
                return std::nullopt;
            start = end;
        }
        if (whole)
            return found;
        window = qMin(text.size(), window * 2);
    }
}

QString joined(const QList<Grapheme> &letters)
{
    QString text;
    for (const Grapheme &letter : letters)
        text += letter.key;
    return text;
}

template<typename Drop> QList<uint> without(const QString &text, Drop drop)
{
    QList<uint> kept = text.toUcs4();
    kept.removeIf(drop);
    return kept;
}

AnswerDifference::Kind kindOf(const QString &expected, const QString &typed)
{
    using Kind = AnswerDifference::Kind;
    if (expected == typed)
        return Kind::None;
    if (expected.compare(typed, Qt::CaseInsensitive) == 0)
        return Kind::CaseOnly;
    const auto accent = [](uint c) { return QChar::isMark(char32_t(c)); };
    if (without(expected.normalized(QString::NormalizationForm_D), accent)
        == without(typed.normalized(QString::NormalizationForm_D), accent))
        return Kind::AccentsOnly;
    const auto space = [](uint c) { return QChar::isSpace(char32_t(c)); };
    if (without(expected, space) == without(typed, space))
        return Kind::SpacesOnly;
    return Kind::Letters;
}

AnswerDifference::Letter letterAt(const QList<Grapheme> &letters, qsizetype index)
{
    const Grapheme &letter = letters.at(index);
    return { index + 1, letter.start, letter.text.toString() };
}

} // namespace

QList<MarkedRange> AnswerDifference::ranges(const QList<Letter> &letters)
{
    QList<MarkedRange> runs;
    for (const Letter &letter : letters) {
        if (!runs.isEmpty() && runs.last().start + runs.last().length == letter.start)
            runs.last().length += letter.text.size();
        else
            runs.append({ letter.start, letter.text.size() });
    }
    return runs;
}

std::optional<AnswerDifference> compareAnswers(QStringView expected, QStringView typed)
{
    std::optional<QList<Grapheme>> want = graphemes(expected, maxComparedLetters);
    std::optional<QList<Grapheme>> got = graphemes(typed, maxComparedLetters);
    if (!want || !got)
        return std::nullopt;
    QHash<QString, int> ids;
    for (QList<Grapheme> *letters : { &*want, &*got }) {
        for (Grapheme &letter : *letters) {
            auto id = ids.constFind(letter.key);
            if (id == ids.cend())
                id = ids.insert(letter.key, int(ids.size()));
            letter.id = *id;
        }
    }

    // Edit distances between every prefix of the expected and of the typed letters.
    const qsizetype rows = want->size() + 1;
    const qsizetype columns = got->size() + 1;
    std::vector<int> cost(std::size_t(rows * columns));
    const auto at
        = [&](qsizetype i, qsizetype j) -> int & { return cost[std::size_t(i * columns + j)]; };
    for (qsizetype i = 0; i < rows; ++i)
        at(i, 0) = int(i);
    for (qsizetype j = 0; j < columns; ++j)
        at(0, j) = int(j);
    for (qsizetype i = 1; i < rows; ++i) {
        for (qsizetype j = 1; j < columns; ++j) {
            const bool same = want->at(i - 1).id == got->at(j - 1).id;
            at(i, j) = std::min(
                { at(i - 1, j - 1) + (same ? 0 : 1), at(i - 1, j) + 1, at(i, j - 1) + 1 });
        }
    }

    // One minimal script, read back from the end: a kept letter first, then a substitution.
    AnswerDifference difference;
    qsizetype i = rows - 1;
    qsizetype j = columns - 1;
    while (i > 0 || j > 0) {
        const bool diagonal = i > 0 && j > 0;
        if (diagonal && want->at(i - 1).id == got->at(j - 1).id && at(i, j) == at(i - 1, j - 1)) {
            --i;
            --j;
        } else if (diagonal && at(i, j) == at(i - 1, j - 1) + 1) {
            difference.expected.append(letterAt(*want, --i));
            difference.typed.append(letterAt(*got, --j));
        } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            difference.expected.append(letterAt(*want, --i));
        } else {
            difference.typed.append(letterAt(*got, --j));
        }
    }
    std::reverse(difference.expected.begin(), difference.expected.end());
    std::reverse(difference.typed.begin(), difference.typed.end());
    difference.kind = kindOf(joined(*want), joined(*got));
    return difference;
}
