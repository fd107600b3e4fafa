// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

// Measures time, processor use and memory of the running process for the benchmarks, and prints
// the results. The clock and processor helpers return milliseconds to be subtracted from an
// earlier reading. The memory helpers work through text files under /proc/self and report failure
// by their return value. A FirstPaintProbe tells the benchmark when a widget has painted, by
// watching its events until the first match.
double MillisecondsSince(ProbeClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(ProbeClock::now() - start).count();
}

double ProcessCpuMilliseconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long long ProcessStatusKilobytes(const char *field)
{
    // Read with stdio: QFile would allocate through Qt and this is called while measuring.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        // The colon test rejects a longer field name that merely starts with this one. For "VmRSS:
        // 5120 kB", atoll skips the blanks and stops before the unit, giving 5120.
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atoll(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return value;
}

bool ResetPeakMemory()
{
    // "5" resets the peak resident set size of the process (Linux 4.0 and later).
    std::FILE *refs = std::fopen("/proc/self/clear_refs", "w");
    if (!refs)
        return false;
    const bool written = std::fputs("5", refs) >= 0;
    // The write is buffered, so a refusal by the kernel may show only when fclose flushes it.
    return std::fclose(refs) == 0 && written;
}

void UseOffscreenPlatformByDefault()
{
    // Has effect only before the QApplication is constructed, which is when Qt picks its platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

FirstPaintProbe::FirstPaintProbe(QWidget *widget, std::function<void()> painted)
    : QObject(widget)
    , m_widget(widget)
    , m_painted(std::move(painted))
{
    widget->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget
        && (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)) {
        // Removing the filter at the first match is what limits the callback to one call.
        m_widget->removeEventFilter(this);
        QMetaObject::invokeMethod(this, m_painted, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void PrintFigure(const char *key, double value)
{
    std::printf("%s=%.3f\n", key, value);
    std::fflush(stdout);
}

QString LoadPathArgument()
{
    return ArgumentAfter(QStringLiteral("--load"));
}

QString ArgumentAfter(const QString &option)
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(option);
    // Index 0 is the program name and -1 means not found; an option that comes last has no value
    // and gives an empty string.
    return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}
