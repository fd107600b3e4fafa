// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the window figures: the program's own control tree, built by the same
// buildForm1Controls() and fitted to the same outer size, with no behaviour at all. It reads no
// dictionary, icon or login name, gives no keys and connects nothing. With --load it shows a
// dictionary the plain way: one QString per line in a QStringListModel; with --lines it shows a
// file so from the start, as the program's window shows its default dictionary at its first
// paint: a floor for what the window adds beyond painting those rows.

#include "app/widgets/dictionarylistview.h"
#include "app/window/form1controls.h"
#include "windowprobe.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int settleMilliseconds = 200;

class BareWindow : public QWidget
{
public:
    Form1Controls controls = buildForm1Controls(this);
    // The list stays the program's own uniform-row view, so that both windows lay out and paint
    // the same list; only the model under it is the plain one the floor stands for.
    QStringListModel *model = new QStringListModel(this);

    BareWindow() { controls.listView->setModel(model); }

protected:
    // Shown once, at the size the program's window takes.
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        fitDesignedOuterSize(this);
    }
};

// The plain way: the whole file, decoded, one QString per line.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    const ProbeClock::time_point start = ProbeClock::now();
    const double startCpu = ProcessCpuMilliseconds();
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);

    const QString loadPath = LoadPathArgument();

    BareWindow bare;
    if (const QString shownPath = ArgumentAfter(QStringLiteral("--lines")); !shownPath.isEmpty())
        bare.model->setStringList(readLines(shownPath));
    long long rssBefore = 0;
    bool peakReset = false;
    ProbeClock::time_point loadStart;
    double loadStartCpu = 0;
    auto listPainted = [&] {
        PrintFigure("load_ms", MillisecondsSince(loadStart));
        PrintFigure("load_cpu_ms", ProcessCpuMilliseconds() - loadStartCpu);
        const long long peak = ProcessStatusKilobytes("VmHWM");
        PrintFigure("load_rss_before_kb", double(rssBefore));
        PrintFigure("load_peak_kb", double(peak));
        PrintFigure("load_growth_kb", double(peak - rssBefore));
        PrintFigure("load_peak_reset", peakReset ? 1 : 0);
        PrintFigure("load_rows", bare.model->rowCount());
        PrintFigure("load_scroll_maximum", bare.controls.listView->verticalScrollBar()->maximum());
        QCoreApplication::quit();
    };
    auto startLoad = [&] {
        rssBefore = ProcessStatusKilobytes("VmRSS");
        peakReset = ResetPeakMemory();
        new FirstPaintProbe(bare.controls.listView->viewport(), listPainted);
        loadStart = ProbeClock::now();
        loadStartCpu = ProcessCpuMilliseconds();
        bare.model->setStringList(readLines(loadPath));
    };
    new FirstPaintProbe(&bare, [&] {
        PrintFigure("first_paint_ms", MillisecondsSince(start));
        PrintFigure("first_paint_cpu_ms", ProcessCpuMilliseconds() - startCpu);
        PrintFigure("peak_kb", double(ProcessStatusKilobytes("VmHWM")));
        if (loadPath.isEmpty())
            QCoreApplication::quit();
        else
            QTimer::singleShot(settleMilliseconds, startLoad);
    });
    bare.show();
    return QApplication::exec();
}
