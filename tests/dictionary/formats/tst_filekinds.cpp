// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of file kinds against what reads and writes them: a file Save As writes opens again
// as the kind it was written as, and every filter names what recognition reads.
#include "dictionary/dictionarylist.h"
#include "dictionary/editing/pairrows.h"
#include "dictionary/formats/dictionaryencoding.h"
#include "dictionary/formats/dictionaryimport.h"
#include "dictionary/formats/filekinds.h"
#include "dictionary/formats/kvtmlwriter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray written(const FileKind &kind, const PairRows &rows)
{
    if (kind.writing == KindWriting::Back)
        return KvtmlWriter::writeNew({ u"Deutsch"_s, u"de"_s, u"English"_s, u"en"_s }, rows)
            .document.bytes;
    return encodePairs(rows, plainFormat(kind.kind)).bytes;
}

// The extensions a filter text such as "Comma-separated values (*.csv)" names.
QStringList filterSuffixes(const QString &filter)
{
    QStringList suffixes;
    const QString patterns = filter.section(u'(', -1).chopped(1);
    for (const QString &pattern : patterns.split(u' ', Qt::SkipEmptyParts))
        suffixes.append(pattern.mid(2));
    return suffixes;
}

} // namespace

class TestFileKinds : public QObject
{
    Q_OBJECT

private slots:
    void saveAsWritesWhatOpensAsItsKind_data();
    void saveAsWritesWhatOpensAsItsKind();
    void loadFiltersNameEverySuffixRead();
    void everyRowHoldsTogether();
};

void TestFileKinds::saveAsWritesWhatOpensAsItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix"); // typed in Save As
    for (const FileKind *kind : saveAsKinds()) {
        for (const QString &suffix : QString::fromLatin1(kind->suffixes).split(u' '))
            QTest::newRow(qPrintable(suffix)) << int(kind->kind) << suffix;
    }
}

void TestFileKinds::saveAsWritesWhatOpensAsItsKind()
{
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    const FileKind &row = fileKind(DictionaryKind(kind));
    // Texts that could pass for another kind's: a comma, a tab's place, markup.
    const PairRows rows(DictionaryList::fromText(u"Haus, Hof\nhouse\n<?xml kvtml\n\"quoted\"\n"_s));
    const QByteArray bytes = written(row, rows);
    QVERIFY(!bytes.isEmpty());
    // The name typed decides the kind written, which Load then reads it as.
    QCOMPARE(saveAsKindOf(suffix), &row);
    QCOMPARE(int(DictionaryImport::kindOf(u"/nowhere/saved."_s + suffix, bytes)), kind);
    // Save As offers this kind first for a dictionary read from it.
    QCOMPARE(int(row.savedAs), kind);
}

void TestFileKinds::loadFiltersNameEverySuffixRead()
{
    const QStringList filters = loadFilters();
    const QStringList every = filterSuffixes(filters.constFirst());
    for (const FileKind &kind : fileKinds()) {
        const QStringList own = filterSuffixes(QString::fromLatin1(kind.loadFilter));
        for (const QString &suffix :
             QString::fromLatin1(kind.suffixes).split(u' ', Qt::SkipEmptyParts)) {
            QVERIFY2(own.contains(suffix), kind.loadFilter);
            QVERIFY2(every.contains(suffix), qPrintable(suffix));
        }
        // A kind Save As writes saves to one of the extensions it is read by.
        if (kind.saveAsSuffix)
            QVERIFY2(QString::fromLatin1(kind.suffixes)
                         .split(u' ')
                         .contains(QLatin1String(kind.saveAsSuffix)),
                     kind.saveAsSuffix);
    }
}

void TestFileKinds::everyRowHoldsTogether()
{
    QList<int> kinds;
    for (const FileKind &kind : fileKinds()) {
        QVERIFY(!kinds.contains(int(kind.kind)));
        kinds.append(int(kind.kind));
        // A kind never written in place says why, and Save As offers one it writes instead.
        QCOMPARE(kind.writing == KindWriting::Never, kind.neverWrittenReason != nullptr);
        QVERIFY(fileKind(kind.savedAs).saveAsFilter);
    }
}

QTEST_APPLESS_MAIN(TestFileKinds)
#include "tst_filekinds.moc"
