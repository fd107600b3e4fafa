// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// How a text is folded before answers are compared under the rules.
struct Folding
{
    bool caseFold = false;
    bool accents = false; // dropped where they are accents
    bool punctuation = false; // punctuation and white space dropped
};

// The text in canonical decomposition with what the folding ignores taken out, so that two
// texts the folding makes alike give the same string. Linear in the text's length.
QString foldedText(QStringView text, const Folding &folding);
