// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/tform1.h"
#include "control.h"
#include "fakeuiservices.h"
#include "windowstate.h"
#include "workingfolder.h"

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
    constexpr int lineCount = 1'000'000;
    QByteArray bytes;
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

    control<QPushButton>(form, "Button8")->click();
    QCoreApplication::processEvents();
    list->viewport()->repaint();

    QCOMPARE(list->model()->rowCount(), lineCount);
    QVERIFY(list->verticalScrollBar()->maximum() > lineCount / 2); // laid out, not pending
    QCOMPARE(shownLines(form).count(), lineCount);
    QCOMPARE(shownLines(form).line(lineCount - 1), u"Wort %1"_s.arg(lineCount / 2 - 1));

    control<QToolButton>(form, "SpeedButton7")->click();
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    QCOMPARE(shownLines(form).line(0), u"Wort 0"_s);

    // Typing into the list searches no rows, so the current row stays where it was, though
    // rows further down begin with the letter typed.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_W);
    QCOMPARE(list->currentIndex().row(), 0);
}

QTEST_MAIN(TestLoadTime)
#include "tst_loadtime.moc"
