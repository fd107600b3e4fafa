// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

// Where the parts of one entry of a UTF-8 KVTML document lie, in bytes from the entry's '<',
// noted while it is read, so that a save copies the entry or splices grades into it without
// reading it again. -1 where a part is missing.
struct KvtmlEntryLayout
{
    // One of the entry's first two translations.
    struct Translation
    {
        qint32 contentStart = -1; // just after its start tag
        qint32 contentEnd = -1; // just after its last child that is not white space
        // Its first white space between children: the indent a grade added gets.
        qint32 indentStart = -1;
        qint32 indentEnd = -1;
        // The characters of its only <text> when they are the text as it reads: no markup,
        // reference or line break in them, nothing cleaning would change.
        qint32 textStart = -1;
        qint32 textEnd = -1;
        // Its first <grade>, tags included.
        qint32 gradeStart = -1;
        qint32 gradeEnd = -1;

        bool hasPlainText() const { return textStart >= 0 && textEnd >= textStart; }
        friend bool operator==(const Translation &, const Translation &) = default;
    };

    qint64 start = 0; // in the document
    qint32 length = 0;
    qint32 id = -1; // -1: it has none that is a number
    std::array<Translation, 2> translations;

    // Every offset from at on moved by delta, as when bytes are put in or taken out there.
    void shift(qint32 at, qint32 delta);
    friend bool operator==(const KvtmlEntryLayout &, const KvtmlEntryLayout &) = default;
};
