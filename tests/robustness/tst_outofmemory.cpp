// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every place that meets an exhausted memory: each refuses with its own box and leaves what
// it was working on as it was.
#include "app/window/tform1.h"
#include "control.h"
#include "dictionary/dictionary.h"
#include "dictionary/formats/dictionaryfile.h"
#include "failingallocations.h"
#include "fakeuiservices.h"
#include "iconbytes.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;
constexpr int bigPairCount = 200'000;

// Each pair's lines differ, so that nothing is shared between them.
QByteArray bigDictionaryBytes()
{
    QByteArray bytes;
    for (int pair = 0; pair < bigPairCount; ++pair)
        bytes += "word" + QByteArray::number(pair) + "\nWort" + QByteArray::number(pair) + '\n';
    return bytes;
}

} // namespace

class TestOutOfMemory : public QObject
{
    Q_OBJECT

private slots:
    void indexingKeepsTheDictionary();
    void readingRefusesTheFile();
    void beginningKeepsTheRunningTest();
    void savingKeepsTheFile();
};

void TestOutOfMemory::indexingKeepsTheDictionary()
{
    Dictionary dictionary;
    DictionaryReadResult small;
    small.list = DictionaryList::fromText(u"dog\nHund\ncat\nKatze"_s);
    QCOMPARE(dictionary.loadDictionary(u"/small.dct"_s, small).error, QString());

    DictionaryReadResult big;
    big.list = DictionaryList::fromText(QString::fromLatin1(bigDictionaryBytes()));
    DictionaryUpdate update;
    {
        // The two indexes take 8 bytes a pair each, 1.6 MB here.
        const FailingAllocations failing(mebibyte);
        update = dictionary.loadDictionary(u"/big.dct"_s, big);
        QVERIFY(failing.failures() > 0);
    }
    QCOMPARE(update.error, u"There is not enough memory to index the dictionary's 200000 pairs."_s);
    QVERIFY(!update.rowsChanged);
    QCOMPARE(dictionary.list().lines(),
             (QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s }));
    QCOMPARE(dictionary.pairs().size(), 2);
}

void TestOutOfMemory::readingRefusesTheFile()
{
    const WorkingFolder folder;
    const QString path = folder.writeFile(u"big.dct"_s, bigDictionaryBytes());
    DictionaryReadResult read;
    {
        // The file's 3.4 MB fit, the text decoded from them does not.
        const FailingAllocations failing(mebibyte);
        read = readDictionaryFile(path);
        QVERIFY(failing.failures() > 0);
    }
    QVERIFY(!read.error.isEmpty());
    QVERIFY(read.list.isEmpty());
    QCOMPARE(read.error,
             u"Cannot read file \"%1\". There is not enough memory to read it."_s.arg(path));
}

void TestOutOfMemory::beginningKeepsTheRunningTest()
{
    QFile icon(QStringLiteral(GLOSSO_DATA_DIR "/Glosso.ico"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    const WorkingFolder folder(QStringList { u"dog"_s, u"Hund"_s, u"cat"_s, u"Katze"_s },
                               icon.readAll());
    FakeUiServices ui;
    const auto form = std::make_unique<TForm1>(ui, QRandomGenerator(1), folder.startup());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    control<QToolButton>(*form, "SpeedButton1")->click();
    ui.fileAnswers.append(folder.writeFile(u"big.dct"_s, bigDictionaryBytes()));
    control<QPushButton>(*form, "Button8")->click();
    const WindowState running = WindowState::of(*form);
    QCOMPARE(running.rowCount, 2 * bigPairCount);
    QVERIFY(!running.writeQuestion.isEmpty());

    {
        // A test over 200,000 pairs keeps a bit for each, 25 kB.
        const FailingAllocations failing(16 * 1024);
        control<QToolButton>(*form, "SpeedButton1")->click();
        QVERIFY(failing.failures() > 0);
    }
    QCOMPARE(ui.errors, QStringList { u"There is not enough memory to begin the test."_s });
    QCOMPARE(WindowState::of(*form), running);
}

// The new file is written in memory first: when that fails, the box says why and the file on
// disk stays as it was, whatever the save had yet to do.
void TestOutOfMemory::savingKeepsTheFile()
{
    QByteArray kvtml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC "
                       "\"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml "
                       "version=\"2.0\">\n  <identifiers><identifier id=\"0\"><name>English</name>"
                       "</identifier><identifier id=\"1\"><name>German</name></identifier>"
                       "</identifiers>\n  <entries>\n";
    for (int pair = 0; pair < 20'000; ++pair) {
        const QByteArray number = QByteArray::number(pair);
        kvtml += "    <entry id=\"" + number + "\"><translation id=\"0\"><text>word" + number
            + "</text></translation><translation id=\"1\"><text>Wort" + number
            + "</text></translation></entry>\n";
    }
    kvtml += "  </entries>\n</kvtml>\n";
    const WorkingFolder folder(QStringList { u"dog"_s, u"Hund"_s }, iconBytes(Qt::darkGreen));
    const QString path = folder.writeFile(u"big.kvtml"_s, kvtml);
    FakeUiServices ui;
    const auto form = std::make_unique<TForm1>(ui, QRandomGenerator(1), folder.startup());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    ui.fileAnswers.append(path);
    control<QPushButton>(*form, "Button8")->click();
    QVERIFY2(ui.errors.isEmpty(), qPrintable(ui.errors.join(u'\n')));
    control<QToolButton>(*form, "SpeedButton1")->click();
    auto *entry = control<QLineEdit>(*form, "Edit1");
    QTest::keyClicks(entry, u"wrong"_s);
    QTest::keyClick(entry, Qt::Key_Return);

    {
        // The file fits, the new one written beside it in memory does not.
        const FailingAllocations failing(std::size_t(kvtml.size() + kvtml.size() / 16));
        control<QAction>(*form, "saveDictionaryAction")->trigger();
        QVERIFY(failing.failures() > 0);
    }
    QCOMPARE(ui.errors.size(), 1);
    QVERIFY2(ui.errors.constFirst().contains(u"not enough memory"_s),
             qPrintable(ui.errors.constFirst()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kvtml);
}

QTEST_MAIN(TestOutOfMemory)
#include "tst_outofmemory.moc"
