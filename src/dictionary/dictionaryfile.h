#pragma once

#include "dictionarylist.h"

#include <QByteArrayView>
#include <QString>

struct DictionaryReadResult
{
    bool ok = false;
    DictionaryList list; // the file's lines when ok
    QString error; // names the full path and the reason when not ok
    QString encoding; // the text encoding the bytes were read as
};

// Decodes a dictionary's bytes to text: a NUL ends the text, a UTF-8 byte-order mark is
// dropped, valid UTF-8 is taken as it is and anything else is read as Windows-1252.
QString DecodeDictionaryBytes(QByteArrayView bytes, QString *encoding = nullptr);

// Decodes and splits into lines; the file reader goes through here too.
DictionaryList ParseDictionaryBytes(QByteArrayView bytes, QString *encoding = nullptr);

// Reads a whole dictionary file without ever writing to it. Anything but a regular file
// is refused before it is opened, so a FIFO cannot block the program.
DictionaryReadResult ReadDictionaryFile(const QString &path);
