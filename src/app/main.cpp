// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtuiservices.h"
#include "tform1.h"

#include <QApplication>
#include <QRandomGenerator>
#include <array>
#include <chrono>

namespace {

// Seeded once per run, from the clock.
QRandomGenerator clockSeededGenerator()
{
    const auto ticks = quint64(std::chrono::system_clock::now().time_since_epoch().count());
    const std::array<quint32, 2> seed { quint32(ticks), quint32(ticks >> 32) };
    return QRandomGenerator(seed.data(), qsizetype(seed.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The display name stays unset: Qt would append it to the window caption.
    QApplication::setApplicationName(applicationTitle());

    QtUiServices ui;
    TForm1 form(ui, clockSeededGenerator());
    form.show();
    return QApplication::exec();
}
