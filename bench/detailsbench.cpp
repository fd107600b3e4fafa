// SPDX-FileCopyrightText: 2026 The Glosso developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the entry's details after an answer, with a 4,000 x 3,000 photo, in the write test's
// statistics at the designed size: the time from the new details to the panel painted, and the
// process's peak memory. Prints details_ms=<median> details_peak_kb=<VmHWM>.
#include "app/widgets/entrydetailsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // Two photos, so that each answer shows a picture not read before.
    for (const char *name : { "a.jpg", "b.jpg" }) {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        photo.fill(name[0] == 'a' ? Qt::darkGreen : Qt::darkBlue);
        photo.save(folder.filePath(QLatin1String(name)), "JPG", 80);
    }
    QPlainTextEdit statistics(QStringLiteral("Right: 1\nWrong: 0\nTotal: 1\nWord: Baum\n"
                                             "Right Translation: tree\n"));
    statistics.resize(667, 170);
    statistics.show();
    EntryDetailsView view(&statistics);
    QList<qint64> times;
    for (int i = 0; i < 21; ++i) {
        PairRiches details;
        details.folder = folder.path();
        details.answer.image = i % 2 ? QStringLiteral("a.jpg") : QStringLiteral("b.jpg");
        details.answer.comment = QStringLiteral("a plant");
        QElapsedTimer timer;
        timer.start();
        view.setDetails(details);
        view.repaint();
        times.append(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("details_ms=%.2f details_peak_kb=%lld pictures=%d\n",
                double(times.at(times.size() / 2)) / 1e6, peakKilobytes(), view.pictureCount());
    return 0;
}
