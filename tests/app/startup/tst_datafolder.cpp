// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/datafolder.h"
#include "writefile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The installed data folder and the fixed files found in it or in the working folder.
class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void findsInstalledDataFolder_data();
    void findsInstalledDataFolder();
    void locatesFixedFiles_data();
    void locatesFixedFiles();
};

void TestDataFolder::findsInstalledDataFolder_data()
{
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("/usr") << u"/usr/bin"_s << u"/usr/share/glosso"_s;
    QTest::newRow("/usr/local") << u"/usr/local/bin"_s << u"/usr/local/share/glosso"_s;
    QTest::newRow("trailing slash") << u"/opt/glosso/bin/"_s << u"/opt/glosso/share/glosso"_s;
    // A build tree is no prefix: it keeps to its working folder.
    QTest::newRow("build tree") << u"/work/build/src/app"_s << QString();
    QTest::newRow("binary folder") << u"/home/me/binaries"_s << QString();
    QTest::newRow("unknown") << QString() << QString();
}

void TestDataFolder::findsInstalledDataFolder()
{
    QFETCH(QString, executableDir);
    QFETCH(QString, dataFolder);
    QCOMPARE(installedDataFolder(executableDir), dataFolder);
}

void TestDataFolder::locatesFixedFiles_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("located");

    const QString data = u"/usr/share/glosso"_s;
    const QString inWork = u"/home/me/Res/dic.dct"_s;
    const QString inData = u"/usr/share/glosso/Res/dic.dct"_s;
    QTest::newRow("working folder first") << data << QStringList { inWork, inData } << inWork;
    QTest::newRow("working folder only") << data << QStringList { inWork } << inWork;
    QTest::newRow("data folder when the working folder lacks it")
        << data << QStringList { inData } << inData;
    // The failure then names the file in the working folder, as it always did.
    QTest::newRow("neither") << data << QStringList() << inWork;
    QTest::newRow("not installed") << QString() << QStringList { inData } << inWork;
}

void TestDataFolder::locatesFixedFiles()
{
    QFETCH(QString, dataFolder);
    QFETCH(QStringList, existing);
    QFETCH(QString, located);
    const auto exists = [&existing](const QString &path) { return existing.contains(path); };
    QCOMPARE(locateFixedFile(u"Res/dic.dct"_s, u"/home/me"_s, dataFolder, exists), located);
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
