// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/windowicon.h"
#include "iconbytes.h"
#include "writefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Reading the window icon, and refusing what is no icon.
class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void readsWindowIcon();
    void refusesWindowIcon_data();
    void refusesWindowIcon();
    void refusesIconWithoutPixmaps();
};

void TestWindowIcon::readsWindowIcon()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath(u"blue.ico"_s), iconBytes(Qt::blue));

    const WindowIconResult result = readWindowIcon(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // Pixel (8, 8) lies in the middle of the 16 by 16 image, away from any edge.
    QCOMPARE(result.icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

// Each kind picks what refusesWindowIcon puts at the path. "missing" matches no branch there, so
// nothing is created.
void TestWindowIcon::refusesWindowIcon_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << u"missing"_s << u"No such file or directory"_s;
    QTest::newRow("not an icon") << u"text"_s << u"is not a valid icon"_s;
    QTest::newRow("a PNG named .ico") << u"png"_s << u"is not a valid icon"_s;
    QTest::newRow("folder") << u"folder"_s << u"It is a folder"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
}

void TestWindowIcon::refusesWindowIcon()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Glosso.ico"_s);
    if (kind == u"text") {
        writeFile(path, "this is no icon\n");
    } else if (kind == u"png") {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The format is named explicitly, so PNG data ends up under an .ico name. The content has
        // to decide, not the suffix.
        QVERIFY(image.save(path, "png"));
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(u"Glosso.ico"_s));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The
        // reader has to refuse it without waiting.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    const WindowIconResult result = readWindowIcon(path);
    QVERIFY(result.icon.isNull());
    // The message must name the file in quotes as well as give the reason.
    QVERIFY2(result.error.contains(u'"' + path + u'"'), qPrintable(result.error));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
}

// Starts after the reading step, with a single null image as the result. No file is created; the
// path is there for the message.
void TestWindowIcon::refusesIconWithoutPixmaps()
{
    const QString path = u"/somewhere/Glosso.ico"_s;
    const WindowIconResult result = windowIconFromImages({ path, { QImage() }, QString() });
    QVERIFY(result.icon.isNull());
    QVERIFY2(result.error.contains(u'"' + path + u'"'), qPrintable(result.error));
    QVERIFY2(result.error.contains(u"is not a valid icon"_s), qPrintable(result.error));
}

// Icons and pixmaps need a GUI application, which this main creates.
QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
