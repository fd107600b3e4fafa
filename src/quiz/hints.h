#pragma once

#include <QString>

// The write test's hints. Characters are counted as a reader sees them (grapheme clusters), so
// a letter with a combining accent or a character outside the BMP counts once.
QString LengthHint(const QString &answer);
QString FirstLetterHint(const QString &answer);
