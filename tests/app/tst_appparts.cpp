// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"
#include "datafolder.h"
#include "dictionarymodel.h"
#include "displaytext.h"
#include "iconbytes.h"
#include "memolines.h"
#include "mnemonic.h"
#include "windowicon.h"
#include "writefile.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Checks the application's small helpers one at a time: finding its files, preparing text for
// display, drawing and loading pictures, serving dictionary lines to a view and rewriting lines of
// a memo. Where a slot has a partner ending in _data, QTest calls the partner first and then runs
// the slot once for each row, which QFETCH reads by column name. The class holds no fields, so
// nothing passes from one slot or row to the next. Tests that need real files make them in a
// temporary folder of their own.
class TestAppParts : public QObject
{
    Q_OBJECT

private slots:
    void escapesMnemonics_data();
    void escapesMnemonics();
    void cutsOverlongDisplayText_data();
    void cutsOverlongDisplayText();
    void drawsStartPicture_data();
    void drawsStartPicture();
    void readsWindowIcon();
    void refusesWindowIcon_data();
    void refusesWindowIcon();
    void refusesIconWithoutPixmaps();
    void modelServesDictionaryLines();
    void setsMemoLines_data();
    void setsMemoLines();
    void findsInstalledDataFolder_data();
    void findsInstalledDataFolder();
    void locatesFixedFiles_data();
    void locatesFixedFiles();
};

// The folder follows from the path's text: a last component "bin" is replaced by share/glosso
// beside it, and any other ending gives an empty string. The test creates none of these folders.
void TestAppParts::findsInstalledDataFolder_data()
{
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("/usr") << u"/usr/bin"_s << u"/usr/share/glosso"_s;
    QTest::newRow("/usr/local") << u"/usr/local/bin"_s << u"/usr/local/share/glosso"_s;
    QTest::newRow("trailing slash") << u"/opt/glosso/bin/"_s << u"/opt/glosso/share/glosso"_s;
    // A build tree is no prefix: it keeps to its working folder.
    QTest::newRow("build tree") << u"/work/build/src/app"_s << QString();
    // The last component must be "bin" as a whole; a name that merely begins with those letters
    // does not count.
    QTest::newRow("binary folder") << u"/home/me/binaries"_s << QString();
    QTest::newRow("unknown") << QString() << QString();
}

void TestAppParts::findsInstalledDataFolder()
{
    QFETCH(QString, executableDir);
    QFETCH(QString, dataFolder);
    QCOMPARE(installedDataFolder(executableDir), dataFolder);
}

void TestAppParts::locatesFixedFiles_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("located");

    // The fixed name Res/dic.dct is joined to each folder, with /home/me as the working folder,
    // which gives the two candidates below.
    const QString data = u"/usr/share/glosso"_s;
    const QString inWork = u"/home/me/Res/dic.dct"_s;
    const QString inData = u"/usr/share/glosso/Res/dic.dct"_s;
    QTest::newRow("working folder first") << data << QStringList { inWork, inData } << inWork;
    QTest::newRow("working folder only") << data << QStringList { inWork } << inWork;
    QTest::newRow("data folder when the working folder lacks it")
        << data << QStringList { inData } << inData;
    // The failure then names the file in the working folder, as it always did.
    QTest::newRow("neither") << data << QStringList() << inWork;
    // An empty data folder rules out the second candidate: although the installed file is listed
    // as existing, the result stays the working folder's path.
    QTest::newRow("not installed") << QString() << QStringList { inData } << inWork;
}

void TestAppParts::locatesFixedFiles()
{
    QFETCH(QString, dataFolder);
    QFETCH(QStringList, existing);
    QFETCH(QString, located);
    // Stands in for the file system, so the rows decide which paths exist and no file is touched.
    // It captures by reference, which holds because it is used only within the next call.
    const auto exists = [&existing](const QString &path) { return existing.contains(path); };
    QCOMPARE(locateFixedFile(u"Res/dic.dct"_s, u"/home/me"_s, dataFolder, exists), located);
}

void TestAppParts::cutsOverlongDisplayText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QString full(maxDisplayLength, u'x');
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("short") << u"Katze"_s << u"Katze"_s;
    QTest::newRow("as long as shown") << full << full;
    // The limit counts the text without its ellipsis, so a cut text comes out one code unit longer
    // than maxDisplayLength.
    QTest::newRow("one more") << full + u'y' << full + ellipsis;
    QTest::newRow("megabytes") << QString(3'000'000, u'z')
                               << QString(maxDisplayLength, u'z') + ellipsis;
    // The emoji takes two UTF-16 code units, and the limit falls between them. The cut has to move
    // back by one, leaving maxDisplayLength - 1 letters before the ellipsis instead of half a
    // surrogate pair.
    const QString beforeEmoji(maxDisplayLength - 1, u'x');
    QTest::newRow("no half character")
        << beforeEmoji + u"\U0001F600tail"_s << beforeEmoji + ellipsis;
}

void TestAppParts::cutsOverlongDisplayText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(displayText(text), shown);
}

void TestAppParts::escapesMnemonics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << u"Hund"_s << u"Hund"_s;
    QTest::newRow("one ampersand") << u"rock & roll"_s << u"rock && roll"_s;
    // Each ampersand is doubled on its own, even beside another or at the end: three in the text
    // become six. Qt shows a doubled one as a literal ampersand and takes a single one as a
    // shortcut marker.
    QTest::newRow("doubled and trailing") << u"a&&b&"_s << u"a&&&&b&&"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestAppParts::escapesMnemonics()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QCOMPARE(escapeMnemonic(text), caption);
}

void TestAppParts::drawsStartPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void TestAppParts::drawsStartPicture()
{
    QFETCH(qreal, ratio);
    const QPixmap picture = startPicture(ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(61, 25));
    // The ratio changes the pixels and not the size on screen: at 2x the picture has 122 by 50
    // pixels but still measures 61 by 25.
    QCOMPARE(picture.size(), QSize(61, 25) * ratio);

    const QImage image = picture.toImage();
    // The corner pixel stands for the field's colour. The bounds ask for a clear green and leave
    // the exact shade open.
    const QColor field = image.pixelColor(0, 0);
    QVERIFY2(field.green() > 150 && field.red() < 100 && field.blue() < 100,
             qPrintable(field.name()));
    // The lettering: enough white pixels to read as a word, all within the field.
    qsizetype white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            white += image.pixelColor(x, y) == Qt::white;
    // A twentieth of the area: more than 76 of 1525 pixels at 1x, more than 305 of 6100 at 2x.
    // Only pure white counts, so blended edges of the letters add nothing.
    QVERIFY2(white > image.width() * image.height() / 20, qPrintable(QString::number(white)));
}

void TestAppParts::readsWindowIcon()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath(u"blue.ico"_s), iconBytes(Qt::blue));

    const WindowIconResult result = readWindowIcon(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

void TestAppParts::refusesWindowIcon_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << u"missing"_s << u"No such file or directory"_s;
    QTest::newRow("not an icon") << u"text"_s << u"is not a valid icon"_s;
    // The content decides, not the suffix: a readable picture in another format is refused like
    // plain text.
    QTest::newRow("a PNG named .ico") << u"png"_s << u"is not a valid icon"_s;
    QTest::newRow("folder") << u"folder"_s << u"It is a folder"_s;
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the refusal
    // must not depend on such an open.
    QTest::newRow("FIFO") << u"fifo"_s << u"not a regular file"_s;
}

// Each kind puts something different at the same path; "missing" matches no branch and leaves the
// path unused. Every refusal must give a null icon and an error with both the quoted path and the
// reason.
void TestAppParts::refusesWindowIcon()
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
        // The format is named because the .ico suffix would otherwise choose it.
        QVERIFY(image.save(path, "png"));
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(u"Glosso.ico"_s));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    const WindowIconResult result = readWindowIcon(path);
    QVERIFY(result.icon.isNull());
    QVERIFY2(result.error.contains(u'"' + path + u'"'), qPrintable(result.error));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
}

void TestAppParts::refusesIconWithoutPixmaps()
{
    const QString path = u"/somewhere/Glosso.ico"_s;
    // Covers images that were handed over but yield no pixmap, here a single null one. The test
    // creates no file at the path, which serves for the message.
    const WindowIconResult result = windowIconFromImages({ path, { QImage() }, QString() });
    QVERIFY(result.icon.isNull());
    QVERIFY2(result.error.contains(u'"' + path + u'"'), qPrintable(result.error));
    QVERIFY2(result.error.contains(u"is not a valid icon"_s), qPrintable(result.error));
}

void TestAppParts::modelServesDictionaryLines()
{
    DictionaryModel model;
    // The tester watches the model from before the first setList, so it checks the model's
    // consistency through both resets and reports violations as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // Five lines become five rows: the empty one keeps its row, outer blanks stay, and ampersand
    // and tags come back as plain characters.
    model.setList(DictionaryList::fromText(u"dog\nHund\n\n rock & roll \n<b>x</b>"_s));
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 5);
    const QStringList expected { u"dog"_s, u"Hund"_s, QString(), u" rock & roll "_s,
                                 u"<b>x</b>"_s };
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row)).toString(), expected.at(row));
    QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());
    // The rows run from 0 to 4, so 5 is the first index outside the list and must give an invalid
    // value.
    QVERIFY(!model.data(model.index(5)).isValid());
    // A row has no children; a list model that answered 5 here would look like an endless tree.
    QCOMPARE(model.rowCount(model.index(0)), 0);

    model.setList(DictionaryList());
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void TestAppParts::setsMemoLines_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("other lines stay")
        << u"a\nb\nc"_s << 1 << u"Wrong: 1"_s << QStringList { u"a"_s, u"Wrong: 1"_s, u"c"_s };
    // An index past the end adds the lines before it: an empty memo has one line, so index 3 grows
    // it to four, the first three empty.
    QTest::newRow("emptied memo") << QString() << 3 << u"Word: dog"_s
                                  << QStringList { {}, {}, {}, u"Word: dog"_s };
    QTest::newRow("an empty text") << u"a\nb"_s << 0 << QString() << QStringList { {}, u"b"_s };
    // U+2029 would start a new block and push later lines down, so it is stored as U+2028, which
    // breaks the line on screen but stays in the block. The memo keeps two lines.
    QTest::newRow("a paragraph separator stays within its line")
        << u"a\nb"_s << 0 << u"x\u2029y"_s << QStringList { u"x\u2028y"_s, u"b"_s };
}

void TestAppParts::setsMemoLines()
{
    QFETCH(QString, before);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QPlainTextEdit memo(before);
    setMemoLine(&memo, index, text);
    QStringList lines;
    // Walking the blocks keeps a U+2028 visible inside its line; toPlainText would turn it into a
    // newline, and the line would look like two.
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    QCOMPARE(lines, after);
}

// Pixmaps and the memo widget need the application object that this macro creates.
QTEST_MAIN(TestAppParts)
#include "tst_appparts.moc"
