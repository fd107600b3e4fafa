// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dictionary/grade.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>
#include <array>
#include <optional>

// Where an entry's first two translations keep their grades, noted while the entry is read
// once, so that the grades answered since are spliced into the entry's own bytes: a save with
// every entry answered then copies as much as one with none, instead of writing each entry
// again token by token.
class KvtmlGradeSplice
{
public:
    // Forgets the last entry, as the next one is read.
    void begin();
    // Notes the token just read inside the entry: before is the reader's offset before it,
    // depth the entry's depth after it (1: the entry's children), position the translation it
    // belongs to (-1 before the first).
    void note(const QXmlStreamReader &in, QXmlStreamReader::TokenType token, qint64 before,
              qsizetype depth, int position);
    // The entry's bytes, whose first byte is the reader's offset firstUnit, with grades written
    // over those of the first two translations that have one, in place of the grade read or after
    // their other children, as a rewrite of the entry would have put them; nothing when the entry's
    // form leaves no place to splice (false: then it is rewritten).
    // The bytes go to out, emptied first.
    bool splice(QByteArrayView entry, qint64 firstUnit,
                const std::array<std::optional<Grade>, 2> &grades, QByteArray &out) const;

private:
    struct Translation
    {
        qint64 gradeStart = -1; // where the first <grade> begins
        qint64 gradeEnd = -1; // just after its end tag
        qint64 contentEnd = -1; // just after the last child that is not white space
        QByteArray childIndent; // the white space before the first child
        bool indentSeen = false;
    };

    std::array<Translation, 2> m_translations;
    bool m_inTranslation = false; // one of the first two
    bool m_inGrade = false;
};
