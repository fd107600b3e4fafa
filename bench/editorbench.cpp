// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary editor through the real window on a big dictionary: opening it, an edit, an
// insert, a delete of 1,000 selected rows, an undo, a find, Save and closing with changes, each
// from the user's key to the repaint that shows it. Prints key=value figures.
//
//   glosso_editorbench --load DICTIONARY

#include "app/window/tform1.h"
#include "scripteduiservices.h"
#include "windowprobe.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr quint32 seed = 1234;
constexpr int settleMilliseconds = 30;
constexpr int paintTimeoutMilliseconds = 10000;

// Nothing may block: the file dialog confirms the given path, the editor runs the script.
// Works in the editor once it opens, then closes it.
class BenchUiServices final : public ScriptedUiServices
{
public:
    using ScriptedUiServices::ScriptedUiServices;

    std::function<void(QDialog *)> inEditor;

    void runDialog(QDialog *dialog) override
    {
        if (inEditor)
            inEditor(dialog);
        dialog->reject();
    }
};

void settle()
{
    QTest::qWait(settleMilliseconds);
}

// Runs the event loop until the widget's next paint; the time since start, or NaN.
double untilPainted(QWidget *widget, ProbeClock::time_point start)
{
    QEventLoop loop;
    double ms = qQNaN();
    const FirstPaintProbe probe(widget, [&] {
        ms = MillisecondsSince(start);
        loop.quit();
    });
    QTimer::singleShot(paintTimeoutMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return ms;
}

// The key to the table's repaint.
void timeKey(const char *key, QTableView *table, QWidget *target, Qt::Key pressed,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const ProbeClock::time_point start = ProbeClock::now();
    QTest::keyClick(target, pressed, modifiers);
    PrintFigure(key, untilPainted(table->viewport(), start));
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    const QString source = LoadPathArgument();
    if (source.isEmpty()) {
        std::fprintf(stderr, "usage: glosso_editorbench --load DICTIONARY\n");
        return 2;
    }
    // Save writes over a copy.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pairs.dct"));
    if (!QFile::copy(source, path))
        qFatal("cannot copy %s", qPrintable(source));

    BenchUiServices ui(path);
    // Started in the current folder, as main starts it.
    StartupRequest startup;
    startup.workingFolder = QDir::currentPath();
    TForm1 form(ui, QRandomGenerator(seed), startup);
    auto *list = control<QListView>(form, "ListBox1");
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was never exposed");
    settle();
    const long long before = ProcessStatusKilobytes("VmRSS");
    QTest::mouseClick(control<QPushButton>(form, "Button8"), Qt::LeftButton);
    settle();
    const long long loaded = ProcessStatusKilobytes("VmRSS");
    PrintFigure("rows", list->model()->rowCount());
    PrintFigure("dictionary_kb", double(loaded - before));

    ProbeClock::time_point start;
    ProbeClock::time_point closing;
    ui.inEditor = [&](QDialog *dialog) {
        dialog->show();
        PrintFigure("open_ms", untilPainted(dialog, start));
        settle();
        auto *table = control<QTableView>(*dialog, "pairTable");
        auto *find = control<QLineEdit>(*dialog, "findEdit");
        QAbstractItemModel *model = table->model();
        PrintFigure("pairs", model->rowCount() - 1);
        table->setFocus();
        table->setCurrentIndex(model->index(10, 0));
        settle();

        start = ProbeClock::now();
        model->setData(model->index(10, 0), QStringLiteral("edited"));
        PrintFigure("edit_ms", untilPainted(table->viewport(), start));
        settle();
        timeKey("insert_ms", table, table, Qt::Key_Insert);
        table->selectionModel()->select(QItemSelection(model->index(100, 0), model->index(1099, 1)),
                                        QItemSelectionModel::ClearAndSelect);
        settle();
        timeKey("delete_1000_ms", table, table, Qt::Key_Delete, Qt::ControlModifier);
        timeKey("undo_ms", table, table, Qt::Key_Z, Qt::ControlModifier);

        // The text is applied once typing pauses; the figure includes that pause.
        find->setFocus();
        settle();
        start = ProbeClock::now();
        QTest::keyClick(find, Qt::Key_7);
        if (!QTest::qWaitFor([&] { return table->model() != model; }, paintTimeoutMilliseconds))
            qFatal("the find never filtered the table");
        PrintFigure("find_ms", untilPainted(table->viewport(), start));
        PrintFigure("found", table->model()->rowCount() - 1);
        QTest::keyClick(find, Qt::Key_Escape);
        table->setFocus();
        settle();

        start = ProbeClock::now();
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
        PrintFigure("save_ms", MillisecondsSince(start));
        settle();
        model->setData(model->index(20, 1), QStringLiteral("changed after saving"));
        settle();
        PrintFigure("editing_growth_kb", double(ProcessStatusKilobytes("VmRSS") - loaded));
        closing = ProbeClock::now();
    };
    // The key opens the editor, which runs the script above before the key returns.
    start = ProbeClock::now();
    QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
    PrintFigure("close_ms", untilPainted(list->viewport(), closing));
    if (!ui.boxes.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(ui.boxes.join(u'\n')));
        return 1;
    }
    return 0;
}
