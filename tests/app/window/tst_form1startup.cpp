// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/mnemonic.h"
#include "iconbytes.h"
#include "startedwindow.h"
#include "systemloginname.h"
#include "windowstate.h"

#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The state of the icon file in the window's folder. Missing and Invalid both fail, but with
// different reasons in the error box.
enum class IconFile { Missing, Valid, Invalid };

// Goes into the valid icon's bytes and is looked for again in the window's icon, which tells the
// file's icon from any other.
const QColor iconColour(Qt::blue);

// The bytes of the icon file, none when it is missing.
std::optional<QByteArray> iconFile(IconFile icon)
{
    if (icon == IconFile::Invalid)
        return "not an icon"_ba;
    if (icon == IconFile::Missing)
        return std::nullopt;
    return iconBytes(iconColour);
}

} // namespace

// What the window starts with from its folder: the default dictionary, the icon, the user's
// name, and one box for whatever failed.
class TestForm1Startup : public QObject
{
    Q_OBJECT

private slots:
    void startsUp_data();
    void startsUp();
    void startsWithShippedData();
    void dictionaryTextIsPlain();

private:
    // A window started with the given default dictionary (none: no Res folder) and icon.
    static std::unique_ptr<StartedWindow> start(const std::optional<QByteArray> &dictionary,
                                                IconFile icon)
    {
        return std::make_unique<StartedWindow>(dictionary, 1, iconFile(icon));
    }
};

void TestForm1Startup::startsUp_data()
{
    QTest::addColumn<std::optional<QByteArray>>("dictionary");
    QTest::addColumn<IconFile>("icon");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pairs");
    // One line in the error box per failing file: the file and the reason.
    QTest::addColumn<QList<QStringList>>("failures");

    // Windows line ends, none after the last word, and an odd count: Maus has no partner, so 5
    // rows make 2 pairs.
    const QByteArray fiveLines = "dog\r\nHund\r\ncat\r\nKatze\r\nMaus"_ba;
    const QStringList noDictionary { u"Res/dic.dct"_s, u"No such file or directory"_s };
    const QStringList noIcon { u"Glosso.ico"_s, u"No such file or directory"_s };
    const QStringList badIcon { u"Glosso.ico"_s, u"is not a valid icon"_s };

    QTest::newRow("no Res folder") << std::optional<QByteArray>() << IconFile::Valid << 0 << 0
                                   << QList<QStringList> { noDictionary };
    QTest::newRow("Res without icon")
        << std::optional(fiveLines) << IconFile::Missing << 5 << 2 << QList<QStringList> { noIcon };
    QTest::newRow("both present") << std::optional(fiveLines) << IconFile::Valid << 5 << 2
                                  << QList<QStringList>();
    QTest::newRow("invalid icon") << std::optional(fiveLines) << IconFile::Invalid << 5 << 2
                                  << QList<QStringList> { badIcon };
    // The dictionary comes before the icon, because startsUp() matches the lines of the box by
    // index.
    QTest::newRow("neither") << std::optional<QByteArray>() << IconFile::Missing << 0 << 0
                             << QList<QStringList> { noDictionary, noIcon };
}

void TestForm1Startup::startsUp()
{
    QFETCH(std::optional<QByteArray>, dictionary);
    QFETCH(IconFile, icon);
    QFETCH(int, rows);
    QFETCH(int, pairs);
    QFETCH(QList<QStringList>, failures);

    const auto started = start(dictionary, icon);
    const TForm1 &form = started->form();

    QCOMPARE(control<QListView>(form, "ListBox1")->model()->rowCount(), rows);
    QCOMPARE(shownLines(form).count() / 2, pairs);
    // The second pair shows that line ends are cut off whole, since a carriage return left on a
    // word would fail the comparison. Without pairs there are no such lines to read.
    if (pairs > 0) {
        QCOMPARE(shownLines(form).line(2), u"cat"_s);
        QCOMPARE(shownLines(form).line(3), u"Katze"_s);
    }
    // Expected in every row, even where the dictionary could not be read.
    QCOMPARE(control<QStatusBar>(form, "StatusBar1")->currentMessage(), u"Default Dictionary"_s);

    // Every step ran: the names are there whatever failed before.
    const QString name = escapeMnemonic(systemLoginName());
    // Without this, an empty name and empty buttons would compare equal and prove nothing.
    QVERIFY(!name.isEmpty());
    QCOMPARE(control<QToolButton>(form, "SpeedButton3")->text(), name);
    QCOMPARE(control<QToolButton>(form, "SpeedButton6")->text(), name);

    const QColor shownIcon = form.windowIcon().pixmap(16).toImage().pixelColor(8, 8);
    QVERIFY(!form.windowIcon().isNull());
    // Compares two conditions: the colour has to show with a valid file and must not show with the
    // others, where the window still has an icon.
    QCOMPARE(shownIcon == iconColour, icon == IconFile::Valid);

    // Success means no box at all. Returning here also keeps constFirst() below from being called
    // on an empty list.
    if (failures.isEmpty()) {
        QCOMPARE(started->startupErrors(), QStringList());
        return;
    }
    QCOMPARE(started->startupErrors().size(), 1);
    const QStringList lines = started->startupErrors().constFirst().split(u'\n');
    QCOMPARE(lines.size(), failures.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The quotes looked for around the full path make sure that it is named whole, not as part
        // of a longer one.
        const QString fullPath = started->folder().filePath(failures.at(i).at(0));
        QVERIFY2(lines.at(i).contains(u'"' + fullPath + u'"'), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).contains(failures.at(i).at(1)), qPrintable(lines.at(i)));
    }
}

void TestForm1Startup::startsWithShippedData()
{
    FakeUiServices ui;
    // Built without StartedWindow, on the folder that the build names in GLOSSO_DATA_DIR. The
    // services are declared first, so they are destroyed after the form that uses them.
    const TForm1 form(ui, QRandomGenerator(1), startupIn(QStringLiteral(GLOSSO_DATA_DIR)));
    QCOMPARE(ui.errors, QStringList());
    const qsizetype rows = control<QListView>(form, "ListBox1")->model()->rowCount();
    // A lower bound of 20 pairs lets the shipped dictionary grow without breaking the test; the
    // even count rules out a word without a partner.
    QVERIFY(rows >= 40);
    QCOMPARE(rows % 2, 0);
    QCOMPARE(shownLines(form).count(), rows);
    QCOMPARE(shownLines(form).line(1), u"Hund"_s);
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(64, 64)));
}

// Words that look like markup or hold an ampersand have to reach the list and the shown lines
// unchanged. By default a QLabel guesses the format from its text and could render the first line
// here as a bold x, hence the check of each label's format.
void TestForm1Startup::dictionaryTextIsPlain()
{
    const auto started = start("<b>x</b>\nrock & roll\n"_ba, IconFile::Valid);
    const TForm1 &form = started->form();
    const QAbstractItemModel *model = control<QListView>(form, "ListBox1")->model();
    QCOMPARE(model->data(model->index(0, 0)).toString(), u"<b>x</b>"_s);
    QCOMPARE(model->data(model->index(1, 0)).toString(), u"rock & roll"_s);
    QCOMPARE(shownLines(form).line(0), u"<b>x</b>"_s);
    QCOMPARE(shownLines(form).line(1), u"rock & roll"_s);
    // Every label of the window may come to show a dictionary word.
    for (const QLabel *label : form.findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
}

QTEST_MAIN(TestForm1Startup)
#include "tst_form1startup.moc"
