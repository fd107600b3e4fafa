// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlgradesplice.h"

#include "dictionary/formats/kvtmlgrade.h"
#include "dictionary/formats/utf8offsets.h"

#include <QList>
#include <algorithm>

void KvtmlGradeSplice::begin()
{
    *this = KvtmlGradeSplice();
}

void KvtmlGradeSplice::note(const QXmlStreamReader &in, QXmlStreamReader::TokenType token,
                            qint64 before, qsizetype depth, int position)
{
    const qint64 after = in.characterOffset();
    // The text, read whole, comes back at depth 2 too.
    if (token == QXmlStreamReader::StartElement && depth == 2 && in.name() == u"translation") {
        m_inTranslation = position >= 0 && position < 2;
        if (m_inTranslation)
            m_translations[position].contentEnd = after; // its own start tag
        return;
    }
    if (!m_inTranslation)
        return;
    Translation &translation = m_translations[position];
    if (depth < 2) {
        m_inTranslation = false;
    } else if (token == QXmlStreamReader::StartElement && depth == 3) {
        if (in.name() == u"grade" && translation.gradeStart < 0) {
            translation.gradeStart = before;
            m_inGrade = true;
        }
    } else if (depth == 2 && in.isWhitespace()) {
        if (!translation.indentSeen) {
            translation.childIndent = in.text().toLatin1(); // white space is ASCII
            translation.indentSeen = true;
        }
    } else if (depth == 2) {
        // A child's end (the text's, read whole, or the grade's), text or a comment.
        translation.contentEnd = after;
        if (m_inGrade && token == QXmlStreamReader::EndElement) {
            translation.gradeEnd = after;
            m_inGrade = false;
        }
    }
}

bool KvtmlGradeSplice::splice(QByteArrayView entry, qint64 firstUnit,
                              const std::array<std::optional<Grade>, 2> &grades,
                              QByteArray &out) const
{
    out.resize(0); // keeps its room for the next entry
    // The reader's offsets count UTF-16 units from the document's start.
    Utf8Offsets offsets(entry);
    qsizetype copied = 0;
    // The translations in the entry's order: each grade read is written over, or one is added
    // after the last child.
    for (int position = 0; position < 2; ++position) {
        if (!grades.at(position))
            continue;
        const Translation &translation = m_translations.at(position);
        const bool over
            = translation.gradeStart >= 0 && translation.gradeEnd > translation.gradeStart;
        if (!over && translation.contentEnd <= firstUnit)
            return false;
        qsizetype from
            = offsets.byteAt((over ? translation.gradeStart : translation.contentEnd) - firstUnit);
        // The white space before a tag takes the tag's '<' with it.
        if (over && from > 0 && from < entry.size() && entry.at(from) != '<'
            && entry.at(from - 1) == '<')
            --from;
        const qsizetype to = over ? offsets.byteAt(translation.gradeEnd - firstUnit) : from;
        if (from < copied || to < 1 || to > entry.size() || (over && entry.at(from) != '<')
            || entry.at(to - 1) != '>')
            return false;
        out.append(entry.sliced(copied, from - copied));
        if (!over)
            out.append(translation.childIndent);
        KvtmlGrade::appendXml(out, *grades.at(position), translation.childIndent);
        copied = to;
    }
    out.append(entry.sliced(copied));
    return true;
}
