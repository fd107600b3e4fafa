// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real window until its first paint, and optionally a Load through the dialog
// seam until the list shows the new dictionary. Prints key=value figures.

#include "app/platform/qtuiservices.h"
#include "app/startup/translations.h"
#include "app/window/tform1.h"
#include "scripteduiservices.h"
#include "windowprobe.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr quint32 seed = 1234;
constexpr int settleMilliseconds = 200;

// The real services, except that the file dialog confirms a given path at once and notes when.
// Notes when Load's dialog confirmed, ends the run at any error box, and shows the real
// message boxes and menus.
class BenchUiServices final : public ScriptedUiServices
{
public:
    using ScriptedUiServices::ScriptedUiServices;

    ProbeClock::time_point confirmedAt;
    double confirmedCpu = 0;

    void showError(QWidget *, const QString &text) override
    {
        // A modal box would block the benchmark for ever.
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
        std::exit(1);
    }
    void showMessage(const QString &text) override { m_real.showMessage(text); }
    void popupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        m_real.popupMenu(menu, globalPos);
    }
    std::optional<QString> getOpenFileName(QWidget *, const OpenFileRequest &) override
    {
        confirmedAt = ProbeClock::now();
        confirmedCpu = ProcessCpuMilliseconds();
        return m_path;
    }

private:
    QtUiServices m_real;
};

} // namespace

int main(int argc, char *argv[])
{
    const ProbeClock::time_point start = ProbeClock::now();
    const double startCpu = ProcessCpuMilliseconds();
    UseOffscreenPlatformByDefault();
    QApplication::setApplicationName(applicationTitle());
    // The language is chosen as the program chooses it, from the environment.
    Translations translations(Translations::systemLanguage());
    QApplication app(argc, argv);
    translations.install(app);

    const QString loadPath = LoadPathArgument();

    BenchUiServices ui(loadPath);
    // Started in the current folder, as main starts it.
    StartupRequest startup;
    startup.workingFolder = QDir::currentPath();
    TForm1 form(ui, QRandomGenerator(seed), startup);
    auto *list = form.findChild<QListView *>(QStringLiteral("ListBox1"));
    auto *load = form.findChild<QPushButton *>(QStringLiteral("Button8"));
    if (!list || !load)
        qFatal("the window has no ListBox1 or Button8");

    long long rssBefore = 0;
    bool peakReset = false;
    auto listPainted = [&] {
        PrintFigure("load_ms", MillisecondsSince(ui.confirmedAt));
        PrintFigure("load_cpu_ms", ProcessCpuMilliseconds() - ui.confirmedCpu);
        const long long peak = ProcessStatusKilobytes("VmHWM");
        PrintFigure("load_rss_before_kb", double(rssBefore));
        PrintFigure("load_peak_kb", double(peak));
        PrintFigure("load_growth_kb", double(peak - rssBefore));
        PrintFigure("load_peak_reset", peakReset ? 1 : 0);
        PrintFigure("load_rows", list->model()->rowCount());
        PrintFigure("load_scroll_maximum", list->verticalScrollBar()->maximum());
        QCoreApplication::quit();
    };
    auto startLoad = [&] {
        rssBefore = ProcessStatusKilobytes("VmRSS");
        peakReset = ResetPeakMemory();
        new FirstPaintProbe(list->viewport(), listPainted);
        load->click();
    };
    new FirstPaintProbe(&form, [&] {
        PrintFigure("first_paint_ms", MillisecondsSince(start));
        PrintFigure("first_paint_cpu_ms", ProcessCpuMilliseconds() - startCpu);
        PrintFigure("peak_kb", double(ProcessStatusKilobytes("VmHWM")));
        if (loadPath.isEmpty())
            QCoreApplication::quit();
        else
            // Lets start-up work that was posted finish, so that it is not counted as Load.
            QTimer::singleShot(settleMilliseconds, startLoad);
    });
    form.show();
    return QApplication::exec();
}
