// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/settingsstore.h"
#include "unprivilegedfileaccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks what SettingsStore reads, writes and reports, on real files in temporary folders. After
// each step value() or flag() shows the setting in force, problem() whether there is something to
// tell the user, and the disk what was kept. A setting has to keep working in memory even when its
// file cannot be read or written. The permission tests hold an UnprivilegedFileAccess while the
// store works and skip where permissions do not bind, as for root.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void rememberedAcrossStarts();
    void writesNothingUntilChanged();
    void unreadableFileGivesDefaults_data();
    void unreadableFileGivesDefaults();
    void unwritableFileKeepsGoing_data();
    void unwritableFileKeepsGoing();
    void readsStrictlyAndKeepsWhatItCannotWriteBack_data();
    void readsStrictlyAndKeepsWhatItCannotWriteBack();
};

// Two stores on one path, one after the other, stand for two runs of the program.
void TestSettingsStore::rememberedAcrossStarts()
{
    QTemporaryDir folder;
    // The glosso folder does not exist yet, so the store has to create it when it first writes.
    const QString path = folder.filePath(u"glosso/glosso.conf"_s);
    {
        SettingsStore first(path);
        QCOMPARE(first.value(u"answerRules/ignoreCase"_s, false).toBool(), false);
        first.setValue(u"answerRules/ignoreCase"_s, true);
        QVERIFY(first.problem().isEmpty());
    }
    const SettingsStore second(path);
    // The default passed is false, so true can only have come from the file.
    QCOMPARE(second.value(u"answerRules/ignoreCase"_s, false).toBool(), true);
    QCOMPARE(second.value(u"answerRules/ignoreAccents"_s, false).toBool(), false);
    QVERIFY(second.problem().isEmpty());
}

// Reading a setting with its default must leave no trace on disk, not even the glosso folder.
void TestSettingsStore::writesNothingUntilChanged()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"glosso/glosso.conf"_s);
    {
        const SettingsStore store(path);
        QCOMPARE(store.value(u"speech/eachQuestion"_s, false).toBool(), false);
    }
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestSettingsStore::unreadableFileGivesDefaults_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("no permission to read") << false;
    QTest::newRow("a folder in its place") << true;
}

// Neither a file without read permission nor a folder under the file's name may stop the store: it
// falls back to the defaults and notes the problem.
void TestSettingsStore::unreadableFileGivesDefaults()
{
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir folder;
    QVERIFY(UnprivilegedFileAccess::openFolder(folder.path()));
    const QString path = folder.filePath(u"glosso.conf"_s);
    if (folderInItsPlace) {
        QVERIFY(QDir(folder.path()).mkdir(u"glosso.conf"_s));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[answerRules]\nignoreCase=true\n");
        file.close();
        // Write permission alone remains, so opening the file for reading fails although it
        // exists.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    const UnprivilegedFileAccess unprivileged;
    // Where permissions are not enforced the file would be readable after all and the checks below
    // would fail, so the row is skipped.
    if (!unprivileged.binds())
        QSKIP("file permissions do not bind here");
    SettingsStore store(path);
    // The unreadable file says true; getting false shows that the default was used.
    QCOMPARE(store.value(u"answerRules/ignoreCase"_s, false).toBool(), false);
    QVERIFY(store.problem().contains(QDir::toNativeSeparators(path)));
    // Changing an option neither fails nor replaces the file it could not read.
    store.setValue(u"answerRules/ignoreAccents"_s, true);
    QVERIFY(!store.problem().isEmpty());
    QCOMPARE(QFileInfo(path).isDir(), folderInItsPlace);
}

void TestSettingsStore::unwritableFileKeepsGoing_data()
{
    QTest::addColumn<bool>("fileInFolderPlace");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("a file where its folder should be") << true;
}

// The store starts without a file, fails to write one, and must recover without being created
// again once the folder is usable.
void TestSettingsStore::unwritableFileKeepsGoing()
{
    QFETCH(bool, fileInFolderPlace);
    QTemporaryDir folder;
    QVERIFY(UnprivilegedFileAccess::openFolder(folder.path()));
    const QString glosso = folder.filePath(u"glosso"_s);
    if (fileInFolderPlace) {
        QFile file(glosso);
        // Opening for writing creates an empty file called glosso, so no folder of that name can
        // be made.
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(glosso));
        // The folder can be listed and entered, but without write permission no file can be
        // created in it.
        QVERIFY(QFile::setPermissions(glosso,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    const QString path = glosso + u"/glosso.conf"_s;
    SettingsStore store(path);
    {
        // The rights are limited in this block only; the repair below needs them back.
        const UnprivilegedFileAccess unprivileged;
        if (!unprivileged.binds())
            QSKIP("file permissions do not bind here");
        // A file that does not exist yet is no problem; only the failed write below is one.
        QVERIFY(store.problem().isEmpty());
        store.setValue(u"answerRules/ignoreCase"_s, true);
        QVERIFY(store.problem().contains(QDir::toNativeSeparators(path)));
        QVERIFY(!QFileInfo::exists(path));
    }
    // Once the folder takes the file again, the next change is saved and the note goes.
    if (fileInFolderPlace) {
        QVERIFY(QFile::remove(glosso));
        QVERIFY(QDir().mkpath(glosso));
    } else {
        QVERIFY(QFile::setPermissions(
            glosso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // A change has to follow the repair, because it is setValue that tries the write again. The
    // value equals the default used elsewhere, yet the file must appear.
    store.setValue(u"answerRules/ignoreCase"_s, false);
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    QVERIFY(QFileInfo::exists(path));
}

// Just "true" and "false" in lower case count as values. A bad value is noted and gives the
// default, but the file can still be written anew; a file that would lose content by that must
// stay untouched.
void TestSettingsStore::readsStrictlyAndKeepsWhatItCannotWriteBack_data()
{
    QTest::addColumn<QByteArray>("file"); // null: none
    QTest::addColumn<bool>("ignoreCase"); // as read, false by default
    QTest::addColumn<bool>("notedOnReading");
    QTest::addColumn<bool>("rewritten"); // when another option changes
    const QByteArray section = "[answerRules]\n";
    QTest::newRow("no file") << QByteArray() << false << false << true;
    QTest::newRow("true") << section + "ignoreCase=true\n" << true << false << true;
    QTest::newRow("false") << section + "ignoreCase=false\n" << false << false << true;
    QTest::newRow("spaces around the value") << section + "ignoreCase = true\r\n"
                                             << true << false << true;
    // The note made on reading goes once the other option is saved, since the file is then in
    // order.
    QTest::newRow("a word") << section + "ignoreCase=banana\n" << false << true << true;
    QTest::newRow("a capital") << section + "ignoreCase=True\n" << false << true << true;
    QTest::newRow("a number") << section + "ignoreCase=1\n" << false << true << true;
    QTest::newRow("an unclosed section")
        << "[answerRules\nignoreCase=true\n"_ba << false << true << false;
    // The length is given because the data holds zero bytes, where a constructor without it would
    // stop.
    QTest::newRow("bytes that are no text")
        << QByteArray("\x7f\x45\x4c\x46\x02\x01\x00\x00\xff=\xfe\n\x80\x81", 15) << false << false
        << false;
    // The value is read without a note. The problem first shows when a change would have to drop
    // the comment.
    QTest::newRow("a comment, which writing anew drops") << "; mine\n"_ba + section
            + "ignoreCase=true\n" << true << false << false;
}

// Reads one option, then changes another, which makes the store either write the whole file anew
// or leave it alone.
void TestSettingsStore::readsStrictlyAndKeepsWhatItCannotWriteBack()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, ignoreCase);
    QFETCH(bool, notedOnReading);
    QFETCH(bool, rewritten);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"glosso.conf"_s);
    // A null array means that no file is made, which is different from an empty file.
    if (!file.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), file.size());
    }
    SettingsStore store(path);
    QCOMPARE(store.flag(u"answerRules/ignoreCase"_s, false), ignoreCase);
    QCOMPARE(store.flag(u"answerRules/ignoreAccents"_s, false), false);
    QCOMPARE(!store.problem().isEmpty(), notedOnReading);
    if (notedOnReading)
        QVERIFY2(store.problem().contains(QDir::toNativeSeparators(path)),
                 qPrintable(store.problem()));

    store.setValue(u"answerRules/ignoreAccents"_s, true);
    // The change holds either way; only a file written back whole is written.
    QCOMPARE(store.flag(u"answerRules/ignoreAccents"_s, false), true);
    // For the banana row an existing note must go; for the comment row a note must appear that was
    // not there on reading.
    QCOMPARE(store.problem().isEmpty(), rewritten);
    QFile in(path);
    const QByteArray after = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    if (rewritten) {
        QVERIFY(after.contains("ignoreAccents=true"));
        // A fresh store must read the same value from the new file: true stays true, and banana
        // still gives false.
        QCOMPARE(SettingsStore(path).flag(u"answerRules/ignoreCase"_s, false), ignoreCase);
    } else {
        // A file that is not rewritten must be the same byte for byte.
        QCOMPARE(after, file);
    }
}

// Nothing here needs a window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
