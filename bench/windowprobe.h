// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QWidget;

using ProbeClock = std::chrono::steady_clock;

double MillisecondsSince(ProbeClock::time_point start);

// User plus system CPU time of the process so far: steadier than wall time on a busy machine.
double ProcessCpuMilliseconds();

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1 when it cannot be read.
long long ProcessStatusKilobytes(const char *field);

// Lowers VmHWM to the current VmRSS, so that a later peak is the peak of what follows.
bool ResetPeakMemory();

// Offscreen unless the caller chose a platform: the figures must not depend on a display.
void UseOffscreenPlatformByDefault();

// The file named after --load on the command line; empty without one.
QString LoadPathArgument();
// The argument after option on the command line; empty without one.
QString ArgumentAfter(const QString &option);

// Calls back once, after the widget's first paint has been delivered in full: the callback is
// queued while the paint (or the update request that paints it) is running, so it runs only
// once the whole window has been painted and flushed.
class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe(QWidget *widget, std::function<void()> painted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    std::function<void()> m_painted;
};

// One "key=value" line per figure on stdout, the form scripts/bench reads.
void PrintFigure(const char *key, double value);

// The parent's child of the type and objectName, at any depth; the run ends without it.
template<typename T> T *control(QObject &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}
