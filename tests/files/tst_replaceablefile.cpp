// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/replaceablefile.h"
#include "files/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Whether a save may replace a file in place, judged through links as the save writes, and
// agreeing with what the save then does.
class TestReplaceableFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, so each one starts from a fresh tree that no earlier save has changed.
    void init();
    void cleanup();
    void judgedAsTheSaveMeetsIt_data();
    void judgedAsTheSaveMeetsIt();

private:
    QByteArray contents(const QString &path) const;

    std::optional<QTemporaryDir> m_dir;
};

namespace {

// The right to enter the folder stays, since without it the files inside could not be reached even
// for reading; only adding, removing and renaming entries is barred.
constexpr QFileDevice::Permissions readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
const QByteArray oldBytes = "old\n";

} // namespace

void TestReplaceableFile::init()
{
    // Root passes every permission, so a read-only folder would prove nothing.
    if (geteuid() == 0)
        QSKIP("Run as root, whom file permissions do not bind; CTest runs this test as the "
              "user nobody where setpriv can make it so.");
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(u"rw"_s));
    QVERIFY(dir.mkdir(u"ro"_s));
    for (const QString &name : { u"rw/file"_s, u"ro/file"_s, u"rw/readonly"_s }) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(oldBytes), oldBytes.size());
    }
    QVERIFY(QFile::setPermissions(dir.filePath(u"rw/readonly"_s), QFileDevice::ReadOwner));
    const QList<std::pair<QString, QString>> links {
        { u"ro/link"_s, u"../rw/file"_s },
        { u"rw/link"_s, u"../ro/file"_s },
        // Chains: the folder of each link between is passed over too.
        { u"ro/first"_s, u"second"_s },
        { u"ro/second"_s, dir.filePath(u"rw/file"_s) },
        { u"rw/first"_s, u"second"_s },
        { u"rw/second"_s, u"../ro/file"_s },
        { u"rw/dangling"_s, u"absent"_s },
    };
    // A relative target is resolved from the folder that holds the link: "../rw/file" in ro leads
    // to rw/file.
    for (const auto &[link, target] : links)
        QVERIFY(QFile::link(target, dir.filePath(link)));
    // Comes last, as the file and the links in ro could not be created once it is read-only.
    QVERIFY(QFile::setPermissions(dir.filePath(u"ro"_s), readOnlyFolder));
}

void TestReplaceableFile::cleanup()
{
    // There is no folder if init() skipped the test. Otherwise ro must be writable again, or the
    // temporary folder could not remove what is in it.
    if (m_dir)
        QFile::setPermissions(m_dir->filePath(u"ro"_s), readOnlyFolder | QFileDevice::WriteOwner);
    m_dir.reset();
}

// Gives an empty array for a file that is missing or cannot be opened, as for rw/absent before the
// save.
QByteArray TestReplaceableFile::contents(const QString &path) const
{
    QFile file(m_dir->filePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestReplaceableFile::judgedAsTheSaveMeetsIt_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("written"); // the file the save writes
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("a file in a writable folder") << u"rw/file"_s << u"rw/file"_s << true;
    QTest::newRow("a file in a read-only folder") << u"ro/file"_s << u"ro/file"_s << false;
    // The folder alone would let a new file be renamed over this one; the file's own permission is
    // what rules it out.
    QTest::newRow("a read-only file in a writable folder")
        << u"rw/readonly"_s << u"rw/readonly"_s << false;
    // The save leaves the link as it is and writes its target, so only the target's folder has to
    // be writable.
    QTest::newRow("a link in a read-only folder to a file in a writable one")
        << u"ro/link"_s << u"rw/file"_s << true;
    QTest::newRow("a link in a writable folder to a file in a read-only one")
        << u"rw/link"_s << u"ro/file"_s << false;
    QTest::newRow("a chain of links through a read-only folder to a writable one")
        << u"ro/first"_s << u"rw/file"_s << true;
    QTest::newRow("a chain of links through a writable folder to a read-only one")
        << u"rw/first"_s << u"ro/file"_s << false;
    // The target need not exist: the save creates rw/absent, and the link then leads to it.
    QTest::newRow("a link to no file yet, in a writable folder")
        << u"rw/dangling"_s << u"rw/absent"_s << true;
    QTest::newRow("a folder") << u"rw"_s << u"rw"_s << false;
    QTest::newRow("a folder that is gone") << u"gone/file"_s << u"gone/file"_s << false;
}

void TestReplaceableFile::judgedAsTheSaveMeetsIt()
{
    QFETCH(QString, saved);
    QFETCH(QString, written);
    QFETCH(bool, inPlace);
    const QString path = m_dir->filePath(saved);
    // Taken before the save, which could otherwise put a plain file in the place of the link
    // unnoticed; the last check compares the two.
    const bool wasLink = QFileInfo(path).isSymLink();
    const QByteArray before = contents(written);

    QCOMPARE(replacedFile(path), m_dir->filePath(written));
    const QString refusal = whyNotReplaceable(path);
    QCOMPARE(refusal.isEmpty(), inPlace);
    // A refusal names the path that was asked for, even when the obstacle lies at the link's
    // target.
    QVERIFY2(inPlace || refusal.contains(path), qPrintable(refusal));

    // The save does what was foretold: it replaces the target, or fails and leaves it.
    const QString error = saveFileSafely(path, "new\n");
    QVERIFY2(error.isEmpty() == inPlace, qPrintable(error));
    // A failed save must leave the old bytes whole, not cut short or half written.
    QCOMPARE(contents(written), inPlace ? QByteArray("new\n") : before);
    QCOMPARE(QFileInfo(path).isSymLink(), wasLink);
}

QTEST_GUILESS_MAIN(TestReplaceableFile)
#include "tst_replaceablefile.moc"
