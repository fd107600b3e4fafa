// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"
#include "fakeuiservices.h"
#include "tform1.h"
#include "windowstate.h"
#include "workingfolder.h"

#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Load of a million-line dictionary in a shown window, until the list has been painted.
class TestLoadTime : public QObject
{
    Q_OBJECT

private slots:
    void loadsAMillionLines();
};

void TestLoadTime::loadsAMillionLines()
{
    // Two lines make a pair, so this is half a million pairs, numbered 0 to 499999.
    constexpr int lineCount = 1'000'000;
    QByteArray bytes;
    // The longest line, "word 499999" with its line end, has 12 bytes, so the array does not have
    // to grow in the loop.
    bytes.reserve(lineCount * 12);
    for (int i = 0; i < lineCount; ++i)
        bytes += (i % 2 ? "Wort " : "word ") + QByteArray::number(i / 2) + '\n';
    const WorkingFolder folder;
    const QString path = folder.writeFile(u"million.dct"_s, bytes);

    FakeUiServices ui;
    TForm1 form(ui, QRandomGenerator(1), folder.startup());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *list = control<QListView>(form, "ListBox1");
    ui.fileAnswers.append(path);

    QElapsedTimer timer;
    timer.start();
    control<QPushButton>(form, "Button8")->click();
    QCoreApplication::processEvents();
    // repaint draws at once, while update would only queue the drawing; thus the measured time
    // includes it.
    list->viewport()->repaint();
    const qint64 elapsed = timer.elapsed();
    qInfo("Load of %d lines, shown: %lld ms", lineCount, elapsed);

    QCOMPARE(list->model()->rowCount(), lineCount);
    QVERIFY(list->verticalScrollBar()->maximum() > lineCount / 2); // laid out, not pending
    QCOMPARE(shownLines(form).count(), lineCount);
    // The last line has the odd index 999999 and so reads "Wort 499999".
    QCOMPARE(shownLines(form).line(lineCount - 1), u"Wort %1"_s.arg(lineCount / 2 - 1));
#if defined(QT_NO_DEBUG) && !defined(__SANITIZE_ADDRESS__)
    // The limit of 1000 ms holds for optimized builds without the address sanitizer; in others the
    // time is just printed.
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
#endif

    timer.restart();
    control<QToolButton>(form, "SpeedButton7")->click();
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    qInfo("Inverse of %d lines, shown: %lld ms", lineCount, timer.elapsed());
    // The first pair was "word 0" and "Wort 0", so after the swap its answer stands first.
    QCOMPARE(shownLines(form).line(0), u"Wort 0"_s);

    // Typing into the list would search every row from the current one.
    list->setFocus();
    timer.restart();
    // No line starts with z, so a search would find no early match and go through the whole list.
    QTest::keyClick(list, Qt::Key_Z);
    qInfo("A keystroke in the list: %lld ms", timer.elapsed());
}

QTEST_MAIN(TestLoadTime)
#include "tst_loadtime.moc"
