// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "importfixture.h"

#include "dictionary/formats/dictionaryfile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

QByteArray utf16(const QString &text)
{
    // With the byte order named, the encoder writes the mark only because the flag asks for it.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// The parts are put in as they are, without escaping, so a caller passes finished markup. The rest
// lands inside the kvtml element, after the entries.
QByteArray kvtml2(const QByteArray &identifiers, const QByteArray &entries, const QByteArray &rest)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
           "<information><title>t</title></information>\n<identifiers>"
        + identifiers + "</identifiers>\n<entries>" + entries + "</entries>" + rest + "</kvtml>\n";
}

QByteArray identifier(int id, const QByteArray &name, const QByteArray &locale)
{
    return "<identifier id=\"" + QByteArray::number(id) + "\"><name>" + name + "</name><locale>"
        + locale + "</locale></identifier>";
}

// Being const, it can be used from other files only through the extern declaration in the header.
// It is built at program start, so another file's static objects cannot count on it being ready.
const QByteArray twoLanguages = identifier(0, "English", "en") + identifier(1, "German", "de");

QByteArray entry(int id, const QByteArray &question, const QByteArray &answer)
{
    return "<entry id=\"" + QByteArray::number(id) + "\"><translation id=\"0\"><text>" + question
        + "</text></translation><translation id=\"1\"><text>" + answer
        + "</text></translation></entry>";
}

const QStringList dogCat { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s };

QString ImportFixture::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A write that stores fewer bytes than given counts as a failure too. The file is closed on
    // return, so its bytes are flushed before the caller opens the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A data function calls this before adding its rows, and checkRead() fetches the columns by these
// names and types.
void ImportFixture::addColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<DictionaryKind>("kind");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<bool>("holdsMore");
}

// Call it from a test function whose table has these columns. A failed comparison returns from
// here only, not from the calling test.
void ImportFixture::checkRead() const
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(DictionaryKind, kind);
    QFETCH(int, leftOut);
    QFETCH(bool, holdsMore);

    const DictionaryReadResult read = readDictionaryFile(write(name, bytes));
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.list.lines(), lines);
    // Inverse works on the list as on a dictionary's.
    QStringList swapped;
    // Swaps the lines two by two: dog, Hund, cat, Katze becomes Hund, dog, Katze, cat. The bound
    // keeps the loop from reading past an odd last line.
    for (qsizetype row = 0; row + 1 < lines.size(); row += 2)
        swapped << lines.at(row + 1) << lines.at(row);
    QCOMPARE(read.list.inverted().lines(), swapped);
    QCOMPARE(read.format.kind, kind);
    QCOMPARE(read.format.leftOut, leftOut);
    QCOMPARE(read.format.holdsMore, holdsMore);
}
