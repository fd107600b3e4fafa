#pragma once

#include <QByteArray>

// A dictionary of lineCount lines, question and answer in turn, each ten characters long.
QByteArray MakeDictionaryBytes(int lineCount);
