// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "helptext.h"

// Builds the help as a list with one entry for each displayed line, top to bottom, and returns a
// new list on each call. The texts are plain literals that do not pass through tr(), so installed
// translators leave them as they are. The version in the first entry and the year in the last are
// literals too, and change only by editing them here.
QStringList helpLines()
{
    // An empty QString() makes a blank line between sections. Literals that follow each other
    // without a comma are joined by the compiler into one entry, so a comma dropped or added
    // between them merges or splits lines. Some sentences run on over two or three entries, the
    // earlier ones ending in a space, so reword those entries together.
    return {
        QStringLiteral("Glosso v. 0.4"),
        QString(),
        QStringLiteral("This is a free software that will help you to learn words and their "
                       "translations."),
        QString(),
        QStringLiteral("1. Modi"),
        QStringLiteral("a)Write test"),
        QStringLiteral("- you should write the right translation of the word"),
        QStringLiteral("b)Multiple choice test"),
        QStringLiteral("- you should choose the right translation from given four"),
        QString(),
        QStringLiteral("2. Dictionary lists"),
        QStringLiteral("2.1. Automatic list"),
        QStringLiteral("The programm will autumatically load default dicionary file \"Dic.dct\" "
                       "wich is located in the Res folder. You "),
        QStringLiteral("can edit this file but don't delete it."),
        QStringLiteral("2.2. Creating new lists"),
        QStringLiteral("To create your own vocabulary list just create a file with .dct "
                       "extension."),
        QStringLiteral("Each dictionary file has the following structure:"),
        QStringLiteral(" <Line n> Language1"),
        QStringLiteral(" <Line n+1> Language 2"),
        QString(),
        QStringLiteral("<Line n> is interpreted as a word to ask while <Line n+1> (i.e. the "
                       "following line) is the answer "),
        QStringLiteral("(translation)"),
        QString(),
        QStringLiteral("To reach the best effectivity you should create lists with no more than "
                       "40 lines."),
        QStringLiteral("80 lines are acceptable but to put more lines is not reccomended because "
                       "the probability that a specific "),
        QStringLiteral("word appears is "),
        QStringLiteral("very small."),
        QString(),
        QStringLiteral("3. Descriptions of buttons"),
        QStringLiteral("3.1. Page \"Options\""),
        QStringLiteral("Load - you can load your own dictionary list"),
        QStringLiteral("3.2. Page \"Write Test\""),
        QStringLiteral("Check - checks the translation (you can also press Enter instead of "
                       "clicking this button)"),
        QStringLiteral("W??D - shows the number of the letters in the word"),
        QStringLiteral("?ORD - shows the first letter of the word"),
        QStringLiteral("Next - goes to the next question"),
        QString(),
        QStringLiteral("4. Hints"),
        QStringLiteral("Right Click on the Panel with the question and a little panel near the "
                       "mouse cursor will show the answer"),
        QString(),
        QStringLiteral("Questions & Wishes --> glosso@example.org"),
        QString(),
        QStringLiteral("2026"),
    };
}
