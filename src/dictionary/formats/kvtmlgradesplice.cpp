// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/formats/kvtmlgradesplice.h"

#include "dictionary/formats/kvtmlgrade.h"

bool KvtmlGradeSplice::splice(QByteArrayView entry, const KvtmlEntryLayout &layout,
                              const std::array<std::optional<Grade>, 2> &grades, QByteArray &out,
                              KvtmlEntryLayout &spliced)
{
    out.resize(0); // keeps its room for the next entry
    spliced = layout;
    qsizetype copied = 0;
    // The translations in the entry's order: each grade read is written over, or one is added
    // after the last child.
    for (int position = 0; position < 2; ++position) {
        if (!grades.at(position))
            continue;
        const KvtmlEntryLayout::Translation &translation = layout.translations.at(position);
        const bool over
            = translation.gradeStart >= 0 && translation.gradeEnd > translation.gradeStart;
        const qsizetype from = over ? translation.gradeStart : translation.contentEnd;
        const qsizetype to = over ? translation.gradeEnd : from;
        if (from < copied || to < 1 || to > entry.size() || (over && entry.at(from) != '<')
            || entry.at(to - 1) != '>')
            return false;
        const bool indented = translation.indentStart >= 0
            && translation.indentEnd >= translation.indentStart
            && translation.indentEnd <= entry.size();
        const QByteArrayView indent = indented
            ? entry.sliced(translation.indentStart, translation.indentEnd - translation.indentStart)
            : QByteArrayView();
        out.append(entry.sliced(copied, from - copied));
        const qint32 at = qint32(out.size()); // where from now stands
        if (!over)
            out.append(indent);
        const qint32 gradeStart = qint32(out.size());
        KvtmlGrade::appendXml(out, *grades.at(position), indent);
        const qint32 gradeEnd = qint32(out.size());
        copied = to;

        // What follows moves by what the grade put in or took out.
        const qint32 added = gradeEnd - at - qint32(to - from);
        spliced.shift(at + qint32(to - from), added);
        KvtmlEntryLayout::Translation &now = spliced.translations[position];
        now.gradeStart = gradeStart;
        now.gradeEnd = gradeEnd;
        if (!over) {
            now.contentEnd = gradeEnd;
            // The indent put in is the first white space, unless there was one before.
            if (translation.indentStart < 0 || translation.indentStart >= from) {
                now.indentStart = indent.isEmpty() ? -1 : at;
                now.indentEnd = indent.isEmpty() ? -1 : gradeStart;
            }
        }
    }
    out.append(entry.sliced(copied));
    return true;
}
